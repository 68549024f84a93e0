#pragma once
// A picture stretched over its element (or fitted, keeping its aspect). With no picture it
// draws a plain rectangle in its colour (backdrops, bars). setEnabled(false) hides it.
#include <string>

#include "engine/ui_graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  std::string picture;          // path under the art folder
  Color color;                  // tint; alpha fades
  bool preserveAspect = false;  // fit inside the rect keeping the picture's aspect
  float aspect = 1;             // width / height of the picture, used by preserveAspect
  bool flipX = false;

  // Set by a Button on the same object to show its state; multiplied with `color`, and the
  // picture, when not empty, replaces `picture`.
  Color stateTint;
  std::string statePicture;

  void draw(DrawList& out, Rect rect) const override;
};

}  // namespace engine
