#pragma once
// A rounded rectangle: background of windows, bars and cards.
#include "engine/ui_graphic.h"

namespace engine {

class Panel : public Graphic {
 public:
  Color fill = Color::hex(0xfff4e6);
  Color stroke{0, 0, 0, 0};
  float strokeWidth = 0;  // canvas units
  float radius = 16;      // canvas units
  void draw(DrawList& out, Rect rect) const override;
};

}  // namespace engine
