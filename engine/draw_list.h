#pragma once
// What one frame shows, in drawing order (first item at the back), in canvas units
// (1920 x 1080, y down). The engine fills it; a platform renderer draws it.
#include <string>
#include <variant>
#include <vector>

#include "engine/math.h"

namespace engine {

// A picture file under the art folder, e.g. "chars/me_front.svg", stretched to `dst`.
struct DrawPicture {
  std::string picture;
  Rect dst;
  Color tint;          // multiplied with the picture; alpha fades it
  bool flipX = false;  // mirrored left-right (a figure facing left)
  float rotation = 0;  // degrees, clockwise, about the centre
  bool still = false;  // part of the backdrop, which rarely changes: may come from a cached layer
  friend bool operator==(const DrawPicture&, const DrawPicture&) = default;
};

// A filled rectangle with rounded corners and an optional outline (panels, buttons, gauges).
struct DrawShape {
  Rect dst;
  Color fill;
  Color stroke{0, 0, 0, 0};
  float strokeWidth = 0;  // canvas units
  float radius = 0;       // corner radius, canvas units
  friend bool operator==(const DrawShape&, const DrawShape&) = default;
};

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

// Text laid out inside `box`. `text` may hold <b>, <color=#rrggbb> and <size=N> tags.
struct DrawText {
  std::string text;
  Rect box;
  float size = 32;  // font size in canvas units
  Color color;
  HAlign halign = HAlign::center;
  VAlign valign = VAlign::middle;
  bool wrap = true;         // break lines to fit the box width
  bool shrinkToFit = true;  // scale the font down until the text fits the box
  // When set, shrink-to-fit picks the size at which this text fits, and the text is drawn at
  // that size: a text being typed keeps the size of its whole from the first letter.
  std::string sizeBy;
  bool bold = false;
  Color outline{0, 0, 0, 0};  // drawn around the glyphs when alpha > 0
  float outlineWidth = 0;
  friend bool operator==(const DrawText&, const DrawText&) = default;
};

using DrawItem = std::variant<DrawPicture, DrawShape, DrawText>;

struct DrawList {
  Color clear = Color::hex(0x3b2a20);  // letterbox and background
  std::vector<DrawItem> items;
  // Equal lists draw the same picture, so a window need not draw the second again.
  friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace engine
