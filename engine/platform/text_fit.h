#pragma once
// Whether a text fits its box: laid out as the renderer lays it out, at canvas size. A text
// fits when its lines stay inside the box without shrinking below a given part of its size
// and without a Latin word broken between its letters.
#include "engine/draw_list.h"
#include "engine/platform/text_layout.h"

namespace engine::platform {

struct TextFit {
  bool fits = true;
  float sizeFactor = 1;         // how far shrink-to-fit had to scale the size down
  float width = 0, height = 0;  // of the laid-out text, canvas units
  bool brokenWord = false;      // a word wider than its line was broken between letters
};

TextFit fitText(const DrawText& text, TextMeasure& measure, float smallestFactor);

}  // namespace engine::platform
