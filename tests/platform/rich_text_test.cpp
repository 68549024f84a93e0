/*
 * A table pairs markup with the styled runs that parseRichText should split it into, given a base
 * style that applies wherever no tag does. Accepted tags vanish from the text and change the style
 * until they close, while rejected ones stay in it as plain characters. A second test covers the
 * alpha, which the table's plain RGB values leave at its default.
 */
#include "engine/platform/rich_text.h"

#include <gtest/gtest.h>

namespace engine::platform {
namespace {

struct Expected {
  std::string text;
  float size;
  bool bold;
  unsigned rgb;
};

struct Case {
  std::string markup;
  std::vector<Expected> runs;
};

TEST(RichText, SplitsMarkupIntoStyledRuns) {
  // Base style: size 32, white, regular.
  const unsigned white = 0xffffff;
  // Closing a tag restores only what it changed: in the a, b, c case, b is size 20, bold and
  // 0x102030, while c is back to size 32 and white but still bold. Tags with nothing between them
  // yield no run at all.
  const std::vector<Case> cases = {
      {"你好", {{"你好", 32, false, white}}},
      {"<b>粗</b>体", {{"粗", 32, true, white}, {"体", 32, false, white}}},
      {"金币 <color=#ff8800>+10</color>!",
       {{"金币 ", 32, false, white}, {"+10", 32, false, 0xff8800}, {"!", 32, false, white}}},
      {"<size=48>大</size>小", {{"大", 48, false, white}, {"小", 32, false, white}}},
      {"<b><color=#102030>a<size=20>b</size></color>c</b>",
       {{"a", 32, true, 0x102030}, {"b", 20, true, 0x102030}, {"c", 32, true, white}}},
      // Nested colours return to the outer one.
      {"<color=#ff0000>r<color=#00ff00>g</color>r</color>",
       {{"r", 32, false, 0xff0000}, {"g", 32, false, 0x00ff00}, {"r", 32, false, 0xff0000}}},
      // Not ours, malformed or unopened: kept as text.
      {"a<i>b</i>", {{"a<i>b</i>", 32, false, white}}},
      {"<color=red>x</color>", {{"<color=red>x</color>", 32, false, white}}},
      {"<size=-3>x", {{"<size=-3>x", 32, false, white}}},
      {"1 < 2 </b>", {{"1 < 2 </b>", 32, false, white}}},
      {"<b>open", {{"open", 32, true, white}}},
      {"tail<", {{"tail<", 32, false, white}}},
      {"<b></b>", {}},
      {"第一行\n<b>第二行</b>", {{"第一行\n", 32, false, white}, {"第二行", 32, true, white}}},
  };
  const TextStyle base{32, Color::hex(white), false};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    std::vector<TextRun> runs = parseRichText(c.markup, base);
    // The counts must match before the loop below indexes the expected runs by the same i.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text);
      EXPECT_EQ(runs[i].style.size, c.runs[i].size);
      EXPECT_EQ(runs[i].style.bold, c.runs[i].bold);
      EXPECT_EQ(runs[i].style.color, Color::hex(c.runs[i].rgb));
    }
  }
}

TEST(RichText, TagColoursKeepTheBaseAlpha) {
  // The base is half transparent and the tag names only RGB, so the run should be red at alpha
  // 0.5.
  auto runs = parseRichText("<color=#ff0000>淡</color>", {32, Color::hex(0xffffff, 0.5f), false});
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].style.color, Color::hex(0xff0000, 0.5f));
}

}  // namespace
}  // namespace engine::platform
