#include "engine/platform/frame_renderer.h"

#include <gtest/gtest.h>

#include "engine/platform/sdl_session.h"
#include "tests/platform/software_output.h"

namespace engine::platform {
namespace {

using testing_output::firstRowThatDiffers;
using testing_output::openSoftwareOutput;
using testing_output::picture;
using testing_output::SoftwareOutput;

// Two software renderers on plain surfaces: one draws frames as given, with their still
// pictures from the cached backdrop, the other draws the same frames with nothing still.
// Whatever the backdrop does, the pixels must come out the same.
class BackdropFrames : public ::testing::Test {
 protected:
  BackdropFrames() : session_(SDL_INIT_VIDEO) {}

  // Draws `frame` both ways into the top-left `w` x `h` pixels, and then again, as the
  // backdrop is painted on one frame and reused on the next; fails at the first row that
  // differs.
  [[nodiscard]] testing::AssertionResult sameBothWays(const DrawList& frame, int w = 1920,
                                                      int h = 1080) {
    DrawList nothingStill = frame;
    for (DrawItem& item : nothingStill.items)
      if (auto* p = std::get_if<DrawPicture>(&item)) p->still = false;
    for (int pass = 0; pass < 2; ++pass) {
      cached_.frames->draw(frame, w, h);
      plain_.frames->draw(nothingStill, w, h);
      if (const int y = firstRowThatDiffers(cached_, plain_, w, h); y >= 0)
        return testing::AssertionFailure()
               << "frame " << frames_ << ", pass " << pass << ", row " << y << " differs";
    }
    ++frames_;
    return testing::AssertionSuccess();
  }

  SdlSession session_;
  SoftwareOutput cached_ = openSoftwareOutput(1920, 1080);
  SoftwareOutput plain_ = openSoftwareOutput(1920, 1080);
  int frames_ = 0;
};

TEST_F(BackdropFrames, LookTheSameAsFramesDrawnPictureByPicture) {
  DrawShape panel;
  panel.dst = {40, 40, 300, 90};
  panel.fill = Color::hex(0xfff4e0, 0.9f);
  panel.radius = 20;
  DrawList frame;
  frame.items = {picture("wide.svg", {0, 0, 1920, 480}, true),
                 picture("disc.svg", {530, 260, 300, 200}, true),
                 picture("halves.svg", {600, 300, 120, 120}, false),  // a car under the window
                 picture("disc.svg", {520, 250, 400, 220}, true, Color::hex(0xffffff, 0.6f)),
                 picture("wide.svg", {0, 480, 1920, 600}, true, Color::hex(0xc08040)),
                 picture("halves.svg", {900, 700, 100, 170}, false),  // a figure
                 picture("disc.svg", {950, 760, 200, 150}, true),     // a table in front of it
                 panel,
                 picture("disc.svg", {60, 50, 70, 70}, true)};
  ASSERT_TRUE(sameBothWays(frame));

  auto& car = std::get<DrawPicture>(frame.items[2]);
  car.dst.x += 37.5f;
  ASSERT_TRUE(sameBothWays(frame));

  car.tint.a = 0;  // the car has gone; the window joins the layer again
  ASSERT_TRUE(sameBothWays(frame));
  ASSERT_TRUE(sameBothWays(frame));

  std::get<DrawPicture>(frame.items[3]).tint = Color::hex(0x80ff80, 0.6f);  // the sign switches
  ASSERT_TRUE(sameBothWays(frame));
  ASSERT_TRUE(sameBothWays(frame));

  // The figure walks away from the table, which joins the layer, and back behind it, which
  // takes it out again: each time the layer is painted again around the table only.
  for (int size : {1920, 1000}) {
    SCOPED_TRACE(size);
    auto& figure = std::get<DrawPicture>(frame.items[5]);
    for (float x : {400.0f, 900.0f, 1210.5f, 1000.0f}) {
      figure.dst.x = x;
      ASSERT_TRUE(sameBothWays(frame, size, size * 1080 / 1920));
    }
  }

  ASSERT_TRUE(sameBothWays(frame, 1000, 1000));  // letterboxed, with bars above and below
  frame.clear = Color::hex(0x102030);
  ASSERT_TRUE(sameBothWays(frame, 1000, 1000));
}

// A screen drawn over everything hides what is behind it: only what follows it is seen, so
// what moves behind it neither costs drawing nor makes the frame differ.
TEST_F(BackdropFrames, WhatAWholeCanvasCoverHidesIsNotPartOfTheVisibleFrame) {
  const DrawItem behind = DrawShape{{100, 100, 50, 50}, Color::hex(0xff0000)};
  const DrawItem cover = DrawShape{{0, 0, 1920, 1080}, Color::hex(0x203040)};
  DrawText label;
  label.text = "x";
  label.box = {10, 10, 100, 50};
  const DrawItem front = label;
  DrawList frame;
  frame.items = {behind, cover, front};
  EXPECT_EQ(cached_.frames->hiddenItems(frame, 1920, 1080), 1u);  // the cover and after are seen

  const DrawItem rounded = DrawShape{{0, 0, 1920, 1080}, Color::hex(0x203040), {}, 0, 12};
  const DrawItem seeThrough = DrawShape{{0, 0, 1920, 1080}, Color{0.1f, 0.2f, 0.3f, 0.5f}};
  for (const DrawItem& notACover : {rounded, seeThrough}) {
    frame.items = {behind, notACover, front};
    EXPECT_EQ(cached_.frames->hiddenItems(frame, 1920, 1080), 0u);
  }

  // An opaque picture counts once its raster is known to have no see-through pixel.
  DrawPicture wide{"wide.svg", {0, 0, 1920, 1080}, Color::hex(0xffffff)};
  frame.items = {behind, wide, front};
  EXPECT_EQ(cached_.frames->hiddenItems(frame, 1920, 1080), 0u);
  cached_.frames->draw(frame, 1920, 1080);
  EXPECT_EQ(cached_.frames->hiddenItems(frame, 1920, 1080), 1u);
  DrawPicture faded = wide;
  faded.tint.a = 0.5f;
  frame.items = {behind, faded, front};
  EXPECT_EQ(cached_.frames->hiddenItems(frame, 1920, 1080), 0u);
}

}  // namespace
}  // namespace engine::platform
