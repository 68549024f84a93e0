#include "planning/assign_panel_status.h"

#include "engine/object.h"
#include "engine/ui_button.h"
#include "engine/ui_label.h"
#include "planning/assignment_window.h"
#include "state/texts.h"

void AssignPanelStatus::lateUpdate() {
  const int slot = window->curSelectedPos();
  heading->setText(headings[slot]);
  rule->setText(rules[slot]);
  for (int c = 0; c < static_cast<int>(tags.size()); ++c) {
    const bool blocked = !window->pickButtons[c]->interactable();
    tags[c]->setActive(blocked);
    if (!blocked) continue;
    bool placed = false;
    for (int s = 0; s < 6; ++s)
      placed = placed || window->charAtPosition(s) == static_cast<Character>(c);
    tags[c]->child("text")->get<engine::Label>()->setText(
        texts::get(placed ? "assign.placed" : "assign.tooTired"));
  }
}
