/*
 * Sets every ring on each late update, so the mark follows the window without being notified.
 */
#include "planning/viewed_choice_mark.h"

#include "engine/object.h"
#include "planning/assignment_window.h"

void ViewedChoiceMark::lateUpdate() {
  const int viewed = idx(window->curViewChar());
  for (int i = 0; i < static_cast<int>(rings.size()); ++i) rings[i]->setActive(i == viewed);
}
