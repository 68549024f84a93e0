#include "engine/platform/text_layout.h"

#include <gtest/gtest.h>

#include "fake_measure.h"

namespace engine::platform {
namespace {

std::vector<std::string> lineTexts(const std::vector<TextLine>& lines) {
  std::vector<std::string> out;
  for (const TextLine& line : lines) out.push_back(line.text());
  return out;
}

struct BreakCase {
  std::string markup;
  float maxWidth;  // the fake font: CJK 10 wide, Latin 5 wide at size 10
  std::vector<std::string> lines;
};

TEST(TextLayout, BreaksLinesByWidthAndNewlines) {
  const std::vector<BreakCase> cases = {
      {"你好世界", 0, {"你好世界"}},
      {"你好世界", 40, {"你好世界"}},
      {"你好世界", 30, {"你好世", "界"}},
      {"你好世界", 20, {"你好", "世界"}},
      {"hello world", 60, {"hello world"}},
      {"hello world", 40, {"hello", "world"}},
      {"one two three", 40, {"one two", "three"}},
      {"hello  world", 40, {"hello", "world"}},
      // A word longer than the line is broken between letters.
      {"abcdefghij", 25, {"abcde", "fghij"}},
      // Chinese closing punctuation never begins a line, opening never ends one.
      {"你好，世界", 20, {"你", "好，", "世界"}},
      {"说「好」", 30, {"说", "「好」"}},
      // Latin next to Chinese may break between them, but not before its punctuation.
      {"金币100枚", 30, {"金币", "100枚"}},
      {"你好!", 20, {"你", "好!"}},
      {"第一行\n第二行", 0, {"第一行", "第二行"}},
      {"a\n\nb", 0, {"a", "", "b"}},
      {"结尾\n", 0, {"结尾", ""}},
      {"", 0, {""}},
      // A style change inside a word does not open a break.
      {"ab<b>cd</b>ef gh", 35, {"abcdef", "gh"}},
      {"ab<b>cd</b>ef gh", 45, {"abcdef gh"}},
  };
  FakeMeasure measure;
  for (const BreakCase& c : cases) {
    SCOPED_TRACE(c.markup + " @" + std::to_string(c.maxWidth));
    auto runs = parseRichText(c.markup, {10, {}, false});
    EXPECT_EQ(lineTexts(breakLines(runs, c.maxWidth, measure)), c.lines);
  }
}

TEST(TextLayout, LinesKeepTheirRunsAndMeasureThem) {
  FakeMeasure measure;
  auto runs = parseRichText("ab<size=20>大</size>", {10, {}, false});
  auto lines = breakLines(runs, 0, measure);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].runs.size(), 2u);
  EXPECT_FLOAT_EQ(lines[0].runs[1].x, 10);
  EXPECT_FLOAT_EQ(lines[0].width, 30);
  EXPECT_FLOAT_EQ(lines[0].ascent, 15);  // the tallest run sets the line
  EXPECT_FLOAT_EQ(lines[0].height, 25);
}

struct FitCase {
  std::string text;
  TextBox box;
  float factor;  // expected sizeFactor
};

TEST(TextLayout, ShrinksToFitButNeverBelowHalf) {
  const std::vector<FitCase> cases = {
      {"你好", {40, 20, HAlign::center, VAlign::middle, true, true}, 1.0f},
      // Four characters of 10 in a box 30 wide and one line high: shrink until one line.
      {"你好世界", {30, 12.5f, HAlign::center, VAlign::middle, true, true}, 0.75f},
      {"你好世界", {30, 12.5f, HAlign::center, VAlign::middle, false, true}, 0.75f},
      {"你好世界你好世界", {10, 10, HAlign::center, VAlign::middle, true, true}, 0.5f},
      {"你好世界", {30, 12.5f, HAlign::center, VAlign::middle, true, false}, 1.0f},
  };
  FakeMeasure measure;
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.text);
    TextBlock block = layoutText(parseRichText(c.text, {10, {}, false}), c.box, measure);
    EXPECT_NEAR(block.sizeFactor, c.factor, 1e-4);
    if (c.factor > 0.5f && c.box.shrinkToFit) {
      EXPECT_LE(block.width, c.box.width + 0.5f);
      EXPECT_LE(block.height, c.box.height + 0.5f);
    }
  }
}

struct AlignCase {
  HAlign h;
  VAlign v;
  float x, y;  // of the single run, box 100 x 50, text 20 wide and 12.5 high
};

TEST(TextLayout, AlignsLinesInTheBox) {
  const std::vector<AlignCase> cases = {
      {HAlign::left, VAlign::top, 0, 0},
      {HAlign::center, VAlign::middle, 40, 18.75f},
      {HAlign::right, VAlign::bottom, 80, 37.5f},
  };
  FakeMeasure measure;
  for (const AlignCase& c : cases) {
    TextBlock block = layoutText(parseRichText("你好", {10, {}, false}),
                                 {100, 50, c.h, c.v, true, true}, measure);
    ASSERT_EQ(block.lines.size(), 1u);
    EXPECT_FLOAT_EQ(block.lines[0].runs[0].x, c.x);
    EXPECT_FLOAT_EQ(block.lines[0].runs[0].y, c.y);
  }
}

TEST(TextLayout, SmallerRunsShareTheBaseline) {
  FakeMeasure measure;
  TextBlock block = layoutText(parseRichText("<size=20>大</size>小", {10, {}, false}),
                               {100, 100, HAlign::left, VAlign::top, true, false}, measure);
  ASSERT_EQ(block.lines[0].runs.size(), 2u);
  const PlacedRun& big = block.lines[0].runs[0];
  const PlacedRun& small = block.lines[0].runs[1];
  EXPECT_FLOAT_EQ(big.y + 20 * 0.75f, small.y + 10 * 0.75f);
}

}  // namespace
}  // namespace engine::platform
