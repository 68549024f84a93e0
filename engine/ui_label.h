#pragma once
// Text in its element's rectangle. The text may hold <b>, <color=#rrggbb> and <size=N> tags,
// passed to the renderer.
#include <string>

#include "engine/draw_list.h"
#include "engine/ui_graphic.h"

namespace engine {

class Label : public Graphic {
 public:
  std::string text;
  float fontSize = 36;  // canvas units
  Color color = Color::hex(0x4a3426);
  HAlign halign = HAlign::center;
  VAlign valign = VAlign::middle;
  bool wrap = true;
  bool bold = false;
  bool shrinkToFit = true;
  std::string sizeBy;  // see DrawText::sizeBy
  Color outline{0, 0, 0, 0};
  float outlineWidth = 0;

  void setText(std::string t) { text = std::move(t); }
  // The size drawn: fontSize times the text scale of the whole game.
  float drawnSize() const;
  void draw(DrawList& out, Rect rect) const override;
};

// Every label's size is multiplied by this (default 1; larger text for players who need it).
void setTextScale(float scale);
float textScale();

}  // namespace engine
