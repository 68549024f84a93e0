/*
 * Checks how the 1920 x 1080 canvas is scaled and centred in a window, and how points map between
 * the two.
 */
#include "engine/platform/letterbox.h"

#include <gtest/gtest.h>

namespace engine::platform {
namespace {

TEST(Letterbox, FitsTheCanvasKeepingItsAspect) {
  // The scale is the smaller of w / 1920 and h / 1080, and the offset is half of what remains: 960
  // x 1080 gives 0.5, a canvas 540 high and bars of 270.
  const struct {
    float w, h;
    float scale, offsetX, offsetY;
  } cases[] = {
      {1920, 1080, 1, 0, 0},     {1280, 720, 2.0f / 3, 0, 0},
      {1920, 1440, 1, 0, 180},  // 4:3: bars above and below
      {2400, 1080, 1, 240, 0},  // wide phone: bars left and right
      {960, 1080, 0.5f, 0, 270},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Letterbox box = Letterbox::fit(c.w, c.h);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_FLOAT_EQ(box.offset.x, c.offsetX);
    EXPECT_FLOAT_EQ(box.offset.y, c.offsetY);
  }
}

TEST(Letterbox, MapsWindowPointsBackToTheCanvas) {
  Letterbox box = Letterbox::fit(2400, 1080);
  EXPECT_EQ(box.toCanvas({240, 0}), (Vec2{0, 0}));
  EXPECT_EQ(box.toCanvas({1200, 540}), (Vec2{960, 540}));
  // 100 − 240 = −140: points in a bar are not clamped to the canvas edge.
  EXPECT_LT(box.toCanvas({100, 0}).x, 0);  // in the bar: outside the canvas
  Rect r = box.toWindow({10, 20, 30, 40});
  EXPECT_EQ(box.toCanvas({r.x, r.y}), (Vec2{10, 20}));
}

TEST(Letterbox, MinimisedWindowStaysFinite) {
  // A plain fit would give scale 0 here, and mapping back divides by the scale.
  Letterbox box = Letterbox::fit(0, 0);
  Vec2 p = box.toCanvas({5, 5});
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
}  // namespace engine::platform
