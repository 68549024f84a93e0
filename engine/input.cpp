/*
 * Tests an action's key, alternate and pad button in turn, skipping those it lacks.
 */
#include "engine/input.h"

namespace engine {

bool Input::actionPressed(Action a) const {
  if (keyPressed(bindings_.key(a))) return true;
  if (auto alt = KeyBindings::fixedAlternate(a); alt && keyPressed(*alt)) return true;
  auto pad = padButtonFor(a);
  return pad && padPressed(*pad);
}

}  // namespace engine
