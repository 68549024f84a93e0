#pragma once
// Lays styled runs out inside a box: explicit '\n' breaks, wrapping by width (Chinese and
// Japanese text between any two characters, Latin text at spaces), shrink-to-fit and
// alignment. Pure: the font is reached through TextMeasure, so tests need no window.
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"
#include "engine/platform/rich_text.h"

namespace engine::platform {

struct FontMetrics {
  float ascent = 0;      // baseline below the top of the line
  float lineHeight = 0;  // distance from one baseline to the next
};

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual float width(std::string_view utf8, const TextStyle& style) = 0;
  virtual FontMetrics metrics(const TextStyle& style) = 0;
};

// A run placed in the box: (x, y) is the top-left of its line box at its own ascent.
struct PlacedRun {
  std::string text;
  TextStyle style;
  float x = 0, y = 0, width = 0;
};

struct TextLine {
  std::vector<PlacedRun> runs;  // x relative to the start of the line until aligned
  float width = 0, ascent = 0, height = 0;
  std::string text() const;
};

struct TextBlock {
  std::vector<TextLine> lines;  // runs placed relative to the box's top-left corner
  float width = 0, height = 0;  // of the widest line, of all lines
  float sizeFactor = 1;         // how far shrink-to-fit scaled the sizes down (0.5 .. 1)
};

struct TextBox {
  float width = 0, height = 0;
  HAlign halign = HAlign::center;
  VAlign valign = VAlign::middle;
  bool wrap = true;
  bool shrinkToFit = true;
};

// Breaks `runs` into lines no wider than `maxWidth` (no limit when maxWidth <= 0). A word
// wider than a whole line is broken between characters.
std::vector<TextLine> breakLines(const std::vector<TextRun>& runs, float maxWidth,
                                 TextMeasure& measure);

// Breaks, shrinks (in steps of 5 %, never below half size) until the text fits the box when
// asked to, and aligns the lines in the box.
TextBlock layoutText(const std::vector<TextRun>& runs, const TextBox& box, TextMeasure& measure);

// As layoutText, with shrink-to-fit choosing the size at which `sizeBy` fits the box (when it
// is not empty) and laying `runs` out at that size.
TextBlock layoutTextSizedBy(const std::vector<TextRun>& runs, const std::vector<TextRun>& sizeBy,
                            const TextBox& box, TextMeasure& measure);

}  // namespace engine::platform
