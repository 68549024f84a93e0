#include "engine/platform/text_fit.h"

#include <gtest/gtest.h>

#include "fake_measure.h"

namespace engine::platform {
namespace {

DrawText text(std::string s, float w, float h, bool wrap = true) {
  DrawText t;
  t.text = std::move(s);
  t.box = {0, 0, w, h};
  t.size = 10;  // the fake font: CJK 10 wide, Latin 5 wide, lines 12.5 high
  t.wrap = wrap;
  return t;
}

TEST(TextFit, TellsTextsThatFitFromThoseThatOverflowOrShrinkTooFar) {
  const struct {
    DrawText text;
    bool fits;
    bool brokenWord;
  } cases[] = {
      {text("你好世界", 40, 13), true, false},
      {text("你好世界", 38, 13), true, false},     // shrinks to 95 %: still above 80 %
      {text("你好世界", 30, 13), false, false},    // would need two lines or 75 %
      {text("hello world", 30, 26), true, false},  // two lines, broken at the space
      {text("hello world", 30, 12), false, false},
      {text("abcdefghij", 25, 40), false, true},  // no space to break at: a broken word
      {text("Stamina 6/6", 100, 13, false), true, false},
      {text("Stamina 6/6", 40, 13, false), false, false},
  };
  FakeMeasure measure;
  for (const auto& c : cases) {
    const TextFit fit = fitText(c.text, measure, 0.8f);
    EXPECT_EQ(fit.fits, c.fits) << c.text.text << " in " << c.text.box.w << "x" << c.text.box.h;
    EXPECT_EQ(fit.brokenWord, c.brokenWord) << c.text.text;
  }
}

}  // namespace
}  // namespace engine::platform
