/*
 * Checks when two texts share a cache entry. A stored key and a probe, each made from a text and a
 * scale, go through the same equality and hash functions, and the tests change one input at a time
 * from a common sample. Changes to the look must part the keys, while a new position or the sign
 * of a zero must not.
 */
#include "engine/platform/text_cache_key.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace engine::platform {
namespace {

DrawText sample() {
  DrawText t;
  t.text = "开始";
  t.box = {10, 20, 400, 100};
  return t;
}

// The first text goes in as a probe and the second as a stored key, so this tests the comparison
// across the two types.
bool sameKey(const DrawText& a, float scaleA, const DrawText& b, float scaleB) {
  return TextCacheKeyEqual{}(TextCacheProbe{a, scaleA}, TextCacheKey{b, scaleB});
}

std::size_t hashOf(const DrawText& t, float scale) {
  return TextCacheKeyHash{}(TextCacheProbe{t, scale});
}

// Each change that alters the pixels makes another key; a probe and its stored key agree.
TEST(TextCacheKey, EveryFieldThatChangesThePixelsCounts) {
  struct Case {
    const char* what;
    std::function<void(DrawText&)> change;
  };
  const std::vector<Case> cases{
      {"text", [](DrawText& t) { t.text = "继续"; }},
      {"width", [](DrawText& t) { t.box.w = 401; }},
      {"height", [](DrawText& t) { t.box.h = 99; }},
      {"size", [](DrawText& t) { t.size = 40; }},
      {"colour", [](DrawText& t) { t.color.g = 0.5f; }},
      {"alignment", [](DrawText& t) { t.halign = HAlign::left; }},
      {"vertical alignment", [](DrawText& t) { t.valign = VAlign::top; }},
      {"wrap", [](DrawText& t) { t.wrap = false; }},
      {"shrink to fit", [](DrawText& t) { t.shrinkToFit = false; }},
      {"bold", [](DrawText& t) { t.bold = true; }},
      {"outline colour", [](DrawText& t) { t.outline.a = 1; }},
      {"outline width", [](DrawText& t) { t.outlineWidth = 2; }},
      {"sized by", [](DrawText& t) { t.sizeBy = "开始了"; }},
      {"text moved into sized by",
       [](DrawText& t) {
         // Joined, the two strings spell the sample's text again, so a hash that merely ran them
         // together would not notice the change.
         t.text = "开";
         t.sizeBy = "始";
       }},
  };
  const DrawText base = sample();
  EXPECT_TRUE(sameKey(base, 1, base, 1));
  EXPECT_FALSE(sameKey(base, 1, base, 2)) << "scale";
  EXPECT_NE(hashOf(base, 1), hashOf(base, 2)) << "scale";
  for (const Case& c : cases) {
    DrawText changed = base;
    c.change(changed);
    EXPECT_FALSE(sameKey(changed, 1, base, 1)) << c.what;
    // Unequal keys may share a hash in general; demanding different ones here shows that the
    // changed field enters the hash.
    EXPECT_NE(hashOf(changed, 1), hashOf(base, 1)) << c.what;
    // A probe that hashed differently from its stored key would look in the wrong bucket and miss
    // it.
    EXPECT_EQ(hashOf(changed, 1), TextCacheKeyHash{}(TextCacheKey{changed, 1})) << c.what;
  }
}

TEST(TextCacheKey, AMovedOrEquallySizedTextKeepsItsKey) {
  const DrawText base = sample();
  DrawText moved = base;
  moved.box.x = 700;
  moved.box.y = -30;
  EXPECT_TRUE(sameKey(moved, 1, base, 1));
  EXPECT_EQ(hashOf(moved, 1), hashOf(base, 1));
  // The two zeros compare equal but differ in their sign bit, so hashing the raw bytes would give
  // equal keys different hashes.
  DrawText zero = base, negativeZero = base;
  zero.outlineWidth = 0.0f;
  negativeZero.outlineWidth = -0.0f;
  EXPECT_TRUE(sameKey(zero, 1, negativeZero, 1));
  EXPECT_EQ(hashOf(zero, 1), hashOf(negativeZero, 1));
}

}  // namespace
}  // namespace engine::platform
