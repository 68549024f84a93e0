#pragma once
// Pictures placed in the shop's world: sizes are given in canvas units as the art is drawn
// (widgets/world_scale.h), positions in world units.
#include <string>

#include "engine/object.h"
#include "engine/sprite.h"

namespace pivot {
inline constexpr engine::Vec2 bottomCentre{0.5f, 0}, centre{0.5f, 0.5f}, topLeft{0, 1};
}  // namespace pivot

// A child object `name` of `parent` at the local position `pos` carrying one picture.
engine::SpriteRenderer& worldSprite(engine::Object& parent, const std::string& name,
                                    const std::string& picture, engine::Vec3 pos,
                                    engine::Vec2 canvasSize, engine::Vec2 pivot, int order,
                                    bool ySort = false);

// Marks a picture that rarely changes (the room, its fittings, the floor marks): it is drawn
// into the cached backdrop rather than anew each frame.
inline engine::SpriteRenderer& still(engine::SpriteRenderer& sprite) {
  sprite.still = true;
  return sprite;
}

// A child object `name` at `pos` with nothing on it: a position marker.
engine::Object& marker(engine::Object& parent, const std::string& name, engine::Vec3 pos);
