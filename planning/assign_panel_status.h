#pragma once
// Tells the player what the open assignment panel is for and why a choice is greyed out: the
// heading names the slot being filled, a line under the choices gives its stamina rule, and
// each friend who cannot take the slot wears a tag, "已安排" (placed) or "体力不足" (too tired).
#include <array>
#include <string>

#include "engine/behaviour.h"

namespace engine {
class Label;
class Object;
}  // namespace engine
class AssignmentWindow;

class AssignPanelStatus : public engine::Behaviour {
 public:
  AssignmentWindow* window = nullptr;
  engine::Label* heading = nullptr;
  engine::Label* rule = nullptr;
  std::array<std::string, 6> headings;    // by slot
  std::array<std::string, 6> rules;       // by slot
  std::array<engine::Object*, 6> tags{};  // by Character; each has a child label "text"

 protected:
  void lateUpdate() override;
};
