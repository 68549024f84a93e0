#pragma once
// Rings the character choice that the assignment panel is showing, so the player sees whom
// the info panel is about.
#include <array>

#include "engine/behaviour.h"

namespace engine {
class Object;
}
class AssignmentWindow;

class ViewedChoiceMark : public engine::Behaviour {
 public:
  AssignmentWindow* window = nullptr;
  std::array<engine::Object*, 7> rings{};  // by Character; entry 6 is the nobody choice

 protected:
  void lateUpdate() override;
};
