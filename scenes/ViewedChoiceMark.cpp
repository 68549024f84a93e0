/*
 * Every late update lights the ring whose index matches the viewed character and turns the others
 * off.
 */
#include "scenes/ViewedChoiceMark.h"

#include "engine/object.h"
#include "planning/wInitWnd.h"

void ViewedChoiceMark::lateUpdate() {
  const int viewed = idx(window->CurViewChar());
  for (int i = 0; i < static_cast<int>(rings.size()); ++i) rings[i]->setActive(i == viewed);
}
