#pragma once
// A picture in the world. setEnabled(false) hides it. Its object's world scale sizes it and a
// negative x scale mirrors it.
#include <string>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

class SpriteRenderer : public Behaviour {
 public:
  std::string picture;   // path under the art folder; empty draws nothing
  Color color;           // tint; alpha fades
  int sortingOrder = 0;  // higher draws in front
  Vec2 size{1, 1};       // world units at scale 1
  Vec2 pivot{0.5f, 0};   // point of the picture at the object's position; bottom centre
  bool ySort = false;    // within the same order, lower on screen draws in front
  bool still = false;    // rarely changes (a wall, the floor): drawn into the cached backdrop

  // Rectangle covered in world units: x, y of the lower-left corner, w, h.
  Rect worldRect() const;

  const SpriteRenderer* asSprite() const override { return this; }
};

}  // namespace engine
