#pragma once
// The small mark-up that labels use: <b>…</b>, <color=#rrggbb>…</color>, <size=N>…</size>.
// Tags nest; a tag that is not one of these (or closes nothing) stays in the text as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine::platform {

struct TextStyle {
  float size = 32;  // font size; canvas units until the renderer scales it to pixels
  Color color;
  bool bold = false;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A stretch of text in one style. '\n' stays inside the text.
struct TextRun {
  std::string text;
  TextStyle style;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits `text` into runs; untagged text takes `base`. Adjacent runs always differ in style.
std::vector<TextRun> parseRichText(std::string_view text, const TextStyle& base);

}  // namespace engine::platform
