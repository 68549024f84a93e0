#pragma once
// Where an object appears on the canvas, for the script runner's taps.
#include <optional>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

// A UI element's screenRect; else the bounds of a world object's collider, else of its
// sprite, projected by the main camera. nullopt when it has none of these.
std::optional<Rect> screenRectOf(const Object& object);

}  // namespace engine
