#pragma once
// The Assists page of Settings, each assist off by default: the game speed of the shop day
// (100, 80 or 60 %) and queued orders. Kept in settings.json.
#include <array>

#include "engine/behaviour.h"

namespace engine {
class Button;
}

class AssistsPage : public engine::Behaviour {
 public:
  // --- designer-set ---
  std::array<engine::Button*, 3> speedButtons{};  // by kGameSpeeds: 100, 80, 60 %
  engine::Button* queuedOrdersButton = nullptr;
  engine::Button* backButton = nullptr;

  void open();
  bool isOpen() const;
  void close();

 protected:
  void start() override;

 private:
  void onSpeedClick(int speed);
  void onQueuedOrdersClick();
  // The chosen speed is lit, the switch reads On or Off.
  void show();
};
