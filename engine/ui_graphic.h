#pragma once
// Base of UI behaviours that draw. Drawing only reads state.
#include "engine/behaviour.h"
#include "engine/draw_list.h"
#include "engine/math.h"

namespace engine {

class Graphic : public Behaviour {
 public:
  // Appends this element's look for the rectangle `rect` (canvas units).
  virtual void draw(DrawList& out, Rect rect) const = 0;

  const Graphic* asGraphic() const override { return this; }
};

}  // namespace engine
