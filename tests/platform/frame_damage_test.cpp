#include "engine/platform/frame_damage.h"

#include <gtest/gtest.h>

#include "engine/platform/frame_renderer.h"
#include "engine/platform/sdl_session.h"
#include "tests/platform/software_output.h"

namespace engine::platform {
namespace {

using testing_output::firstRowThatDiffers;
using testing_output::openSoftwareOutput;
using testing_output::picture;
using testing_output::SoftwareOutput;

DrawItem box(float x, float y = 0) {
  return DrawShape{{x, y, 10, 10}, Color::hex(0x808080)};
}

TEST(CompareFrames, MarksWhatLeftAndWhatCameOrMovedInTheOrder) {
  const DrawItem a = box(0), b = box(20), c = box(40), d = box(60), moved = box(20, 30);
  struct Case {
    const char* what;
    std::vector<DrawItem> before, after;
    std::vector<size_t> gone, added;
  };
  const Case cases[] = {
      {"the same", {a, b, c}, {a, b, c}, {}, {}},
      {"one moved", {a, b, c}, {a, moved, c}, {1}, {1}},
      {"one added in front", {a, b}, {a, b, d}, {}, {2}},
      {"one added at the back", {a, b}, {d, a, b}, {}, {0}},
      {"one removed", {a, b, c}, {a, c}, {1}, {}},
      {"two swapped in the order", {a, b, c}, {a, c, b}, {1}, {2}},
      {"all new", {a, b}, {c, d}, {0, 1}, {0, 1}},
      {"from nothing", {}, {a}, {}, {0}},
      {"to nothing", {a}, {}, {0}, {}},
  };
  for (const Case& one : cases) {
    const FrameChange change = compareFrames(one.before, one.after);
    EXPECT_EQ(change.gone, one.gone) << one.what;
    EXPECT_EQ(change.added, one.added) << one.what;
  }
}

TEST(SettleDamage, GrowsOverTheItemsItCutsAndMergesWhatMeets) {
  const SDL_Rect bounds{0, 0, 1000, 1000};
  // A small change under a large item takes the whole item; that reaches a second change.
  const std::vector<SDL_Rect> items{{100, 100, 200, 200}, {500, 500, 50, 50}};
  std::vector<SDL_Rect> settled =
      settleDamage({{150, 150, 10, 10}, {290, 120, 30, 5}}, items, bounds);
  ASSERT_EQ(settled.size(), 1u);
  const SDL_Rect both{100, 100, 220, 200};
  EXPECT_TRUE(SDL_RectEquals(&settled[0], &both)) << settled[0].x << "," << settled[0].w;

  // Changes apart stay apart; what lies outside the bounds is cut off.
  settled = settleDamage({{10, 10, 5, 5}, {990, 990, 40, 40}, {2000, 0, 5, 5}}, items, bounds);
  ASSERT_EQ(settled.size(), 2u);
  EXPECT_EQ(settled[1].w, 10);

  // An item sticking out of the bounds is held up to them.
  settled = settleDamage({{5, 5, 2, 2}}, {{-50, -50, 100, 100}}, bounds);
  ASSERT_EQ(settled.size(), 1u);
  const SDL_Rect held{0, 0, 50, 50};
  EXPECT_TRUE(SDL_RectEquals(&settled[0], &held));
}

// Two software renderers on plain surfaces: one draws each frame over the one before, only
// where it changed; the other draws every frame whole. The pixels must come out the same.
class ChangedFrames : public ::testing::Test {
 protected:
  ChangedFrames() : session_(SDL_INIT_VIDEO) {}

  // Draws `frame` both ways; returns how many pixels the changed-only way drew into.
  [[nodiscard]] testing::AssertionResult same(const DrawList& frame, long* drawnPixels = nullptr) {
    const std::vector<SDL_Rect> rects =
        changed_.frames->drawChanged(previous_, frame, 1280, 720, previous_.items.empty());
    whole_.frames->draw(frame, 1280, 720);
    previous_ = frame;
    long area = 0;
    for (const SDL_Rect& r : rects) area += static_cast<long>(r.w) * r.h;
    if (drawnPixels) *drawnPixels = area;
    if (const int y = firstRowThatDiffers(changed_, whole_, 1280, 720); y >= 0)
      return testing::AssertionFailure() << "frame " << ++frames_ << ", row " << y << " differs";
    ++frames_;
    return testing::AssertionSuccess();
  }

  SdlSession session_;
  SoftwareOutput changed_ = openSoftwareOutput(1280, 720);
  SoftwareOutput whole_ = openSoftwareOutput(1280, 720);
  DrawList previous_;
  int frames_ = 0;
};

TEST_F(ChangedFrames, LookTheSameAsWholeFramesAndDrawOnlyAroundTheChange) {
  DrawShape panel;
  panel.dst = {40, 40, 300, 90};
  panel.fill = Color::hex(0xfff4e0, 0.9f);
  panel.radius = 20;
  DrawText clock;
  clock.text = "9:00";
  clock.box = {1600, 20, 200, 80};
  DrawList frame;
  frame.items = {picture("wide.svg", {0, 0, 1920, 480}, true),
                 picture("wide.svg", {0, 480, 1920, 600}, true, Color::hex(0xc08040)),
                 picture("disc.svg", {530, 260, 300, 200}, true),
                 picture("halves.svg", {600, 300, 123, 117}, false),  // a walker, scaled
                 picture("disc.svg", {560, 380, 200, 150}, true),     // a table in front of it
                 picture("halves.svg", {1200, 700, 100, 170}, false), panel, clock,
                 // Shown at its raster's size (80 x 80 pixels), under a moving scaled walker.
                 picture("halves.svg", {1000.4f, 200.3f, 120, 120}, true),
                 picture("halves.svg", {1050, 230, 123, 117}, false)};
  ASSERT_TRUE(same(frame));
  ASSERT_TRUE(same(frame));  // the backdrop settles

  long drawn = 0;
  auto& walker = std::get<DrawPicture>(frame.items[3]);
  for (int step = 0; step < 4; ++step) {
    walker.dst.x += 13.3f;
    walker.dst.y += 2.7f;
    ASSERT_TRUE(same(frame, &drawn));
    EXPECT_LT(drawn, 1280L * 720 / 8) << "step " << step;
  }
  for (int step = 0; step < 3; ++step) {
    std::get<DrawPicture>(frame.items[9]).dst.x += 9.1f;
    ASSERT_TRUE(same(frame));
  }
  std::get<DrawText>(frame.items[7]).text = "9:01";
  ASSERT_TRUE(same(frame, &drawn));
  EXPECT_LT(drawn, 1280L * 720 / 50);

  auto& other = std::get<DrawPicture>(frame.items[5]);
  other.flipX = true;
  other.rotation = 12;
  std::swap(frame.items[3], frame.items[5]);  // and the two walkers change places in the order
  ASSERT_TRUE(same(frame));

  frame.items.erase(frame.items.begin() + 6);  // the panel closes
  ASSERT_TRUE(same(frame));
  std::get<DrawPicture>(frame.items[2]).tint = Color::hex(0x80ff80);  // the backdrop changes
  ASSERT_TRUE(same(frame));
  ASSERT_TRUE(same(frame));

  // Nothing seen changed: nothing drawn.
  std::get<DrawPicture>(frame.items[3]).tint.a = 0;
  ASSERT_TRUE(same(frame));
  std::get<DrawPicture>(frame.items[3]).dst.x += 40;
  ASSERT_TRUE(same(frame, &drawn));
  EXPECT_EQ(drawn, 0);

  frame.clear = Color::hex(0x102030);
  ASSERT_TRUE(same(frame, &drawn));
  EXPECT_EQ(drawn, 1280L * 720);
}

// Without still pictures there is no backdrop layer: the changed parts are cleared by hand.
TEST_F(ChangedFrames, WithoutABackdropClearTheChangedParts) {
  DrawList frame;
  frame.items = {DrawShape{{100, 100, 300, 300}, Color::hex(0x406080)},
                 picture("halves.svg", {200, 200, 150, 150}, false, Color::hex(0xffffff, 0.5f))};
  ASSERT_TRUE(same(frame));
  for (int step = 0; step < 3; ++step) {
    std::get<DrawPicture>(frame.items[1]).dst.x += 70;
    ASSERT_TRUE(same(frame));
  }
}

}  // namespace
}  // namespace engine::platform
