#pragma once
// The Controls page of Settings: every action with its key and its pad button; a press on a key
// waits for the next key and binds it, unless another action has it (refused, with a message);
// Reset gives every action its first key. The keys are kept in settings.json.
#include <array>
#include <optional>

#include "engine/behaviour.h"
#include "engine/key_bindings.h"

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine

class ControlsPage : public engine::Behaviour {
 public:
  ~ControlsPage() override;

  // --- designer-set ---
  std::array<engine::Button*, engine::kActionCount> keyButtons{};  // bKeys0 …, by Action
  std::array<engine::Label*, engine::kActionCount> padLabels{};    // the pad's button per action
  engine::Label* messageLabel = nullptr;                           // what happened, or what to do
  engine::Button* resetButton = nullptr;
  engine::Button* backButton = nullptr;

  void open();
  bool isOpen() const;
  // Esc or B: stops waiting for a key, else closes the page.
  void back();
  // Waiting for the key of this action.
  std::optional<engine::Action> waitingFor() const { return waiting_; }

 protected:
  void start() override;
  void update() override;

 private:
  void startWaiting(engine::Action a);
  void stopWaiting();
  void bind(engine::Key k);
  void reset();
  void save();
  void showKeys();

  std::optional<engine::Action> waiting_;
  bool armed_ = false;  // the press that began the wait is spent; the next key binds
  engine::InputDevice shownDevice_ = engine::InputDevice::keyboard;  // whose buttons are shown
};
