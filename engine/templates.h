#pragma once
// Templates: functions that build a subtree under a parent and return its root.
#include <functional>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

using Template = std::function<Object&(Object* parent)>;

// Builds `tmpl` under `parent`; the new objects wake together when the builder returns (those
// that are shown), in creation order, and run their first frame at the start of the next frame.
Object& instantiate(const Template& tmpl, Object* parent = nullptr);
// Same, then places the new root at `worldPos` (no rotation).
Object& instantiateAt(const Template& tmpl, Vec3 worldPos, Object* parent = nullptr);

}  // namespace engine
