/*
 * Adds child objects to the world, bare or with a picture; worldSprite places its child through
 * marker and returns the renderer, so a caller can pass it on to still.
 */
#include "widgets/world_sprite.h"

#include "widgets/world_scale.h"

engine::SpriteRenderer& worldSprite(engine::Object& parent, const std::string& name,
                                    const std::string& picture, engine::Vec3 pos,
                                    engine::Vec2 canvasSize, engine::Vec2 pivot, int order,
                                    bool ySort) {
  engine::Object& o = marker(parent, name, pos);
  auto& s = o.add<engine::SpriteRenderer>();
  s.picture = picture;
  // Divides by 120: a 240 by 60 canvas size becomes 2 by 0.5 world units.
  s.size = {worldscale::units(canvasSize.x), worldscale::units(canvasSize.y)};
  s.pivot = pivot;
  s.sortingOrder = order;
  s.ySort = ySort;
  return s;
}

engine::Object& marker(engine::Object& parent, const std::string& name, engine::Vec3 pos) {
  engine::Object& o = parent.addChild(name);
  o.position = pos;
  return o;
}
