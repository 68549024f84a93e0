/*
 * Renders frames on the headless platform and judges them by the pixels of the saved screenshot.
 * Each drawing test builds a DrawList and passes it to shoot, which renders, saves, reloads and
 * keeps the image in shot_; the colour checks then read single pixels from it, or count those that
 * stand out from the background. Nothing can be read before shoot has succeeded, so the tests
 * assert on it first. The last test draws nothing and looks at the platform's clock mode and audio
 * device instead.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/null_audio_device.h"
#include "engine/platform/backends.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Rgb {
  int r, g, b;
};

// A headless platform drawing pictures from the fixtures folder, and a way to look at what
// its screenshot holds.
class HeadlessRender : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformOptions options;
    // The fixtures are found beside this source file, so the source tree must still be at its
    // compile-time path when the tests run.
    options.artDir = (fs::path(__FILE__).parent_path() / "fixtures").string();
    platform_ = makeHeadlessPlatform(options);
  }

  // Draws the frame and loads its screenshot into shot_.
  [[nodiscard]] testing::AssertionResult shoot(const DrawList& frame) {
    // saveScreenshot takes no frame, so the frame has to be rendered first.
    platform_->render(frame);
    // Test name and process id together keep tests that run at the same time in separate processes
    // from overwriting each other's file.
    fs::path file = fs::temp_directory_path() /
                    (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                     "_" + std::to_string(::getpid()) + ".png");
    if (!platform_->saveScreenshot(file.string()))
      return testing::AssertionFailure() << "no screenshot saved as " << file;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    // Removed before the load is checked, so an unreadable screenshot leaves no file behind
    // either.
    fs::remove(file);
    if (!loaded) return testing::AssertionFailure() << "unreadable screenshot: " << IMG_GetError();
    // One fixed 32-bit format, whatever the PNG decoded to, lets at() take pixels apart with
    // constant shifts.
    shot_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_FreeSurface(loaded);
    return testing::AssertionSuccess();
  }

  Rgb at(int x, int y) const {
    // The pitch is in bytes and may include padding, so a row is pitch / 4 pixels apart, not the
    // width. There is no bounds check: x and y must lie inside the image.
    Uint32 p = static_cast<const Uint32*>(shot_->pixels)[y * (shot_->pitch / 4) + x];
    return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
            static_cast<int>(p & 0xff)};
  }

  // Pixels in the rectangle that differ clearly from `background`.
  int inkIn(int x0, int y0, int w, int h, Rgb background) const {
    // A pixel counts when its three channel differences add up to more than 60, which passes over
    // faint edge smoothing. White on kBackground gives 196 + 213 + 223 = 632.
    int count = 0;
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) {
        Rgb p = at(x, y);
        if (std::abs(p.r - background.r) + std::abs(p.g - background.g) +
                std::abs(p.b - background.b) >
            60)
          ++count;
      }
    }
    return count;
  }

  std::unique_ptr<Platform> platform_;
  // The deleter is a plain function pointer, so it has to be given here; reset() then frees the
  // previous shot with it.
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot_{nullptr, SDL_FreeSurface};
};

void expectNear(Rgb actual, Rgb wanted, int tolerance = 12) {
  EXPECT_NEAR(actual.r, wanted.r, tolerance);
  EXPECT_NEAR(actual.g, wanted.g, tolerance);
  EXPECT_NEAR(actual.b, wanted.b, tolerance);
}

const Rgb kBackground{0x3b, 0x2a, 0x20};
// The left and right halves of halves.svg as drawn without a flip.
const Rgb kRed{0xe0, 0x40, 0x40}, kBlue{0x40, 0x60, 0xe0};

TEST_F(HeadlessRender, ScreenshotIsTheCanvasSize) {
  ASSERT_TRUE(shoot(DrawList{}));
  EXPECT_EQ(shot_->w, 1920);
  EXPECT_EQ(shot_->h, 1080);
  expectNear(at(0, 0), kBackground, 1);
  expectNear(at(1919, 1079), kBackground, 1);
}

TEST_F(HeadlessRender, DrawsPicturesStretchedTintedAndMirrored) {
  DrawList frame;
  frame.items.push_back(DrawPicture{"halves.svg", {100, 100, 400, 200}, {}});
  frame.items.push_back(DrawPicture{"halves.svg", {100, 400, 400, 200}, {}, true});
  // Over the background the red half should come to about (224 + 59) / 2 = 141 in red, 53 in green
  // and 48 in blue.
  frame.items.push_back(
      DrawPicture{"halves.svg", {100, 700, 400, 200}, Color::hex(0xffffff, 0.5f)});
  frame.items.push_back(DrawPicture{"wide.svg", {600, 100, 200, 200}, {}, false, 90});
  ASSERT_TRUE(shoot(frame));
  expectNear(at(150, 200), kRed);
  expectNear(at(450, 200), kBlue);
  expectNear(at(150, 500), kBlue);  // mirrored
  expectNear(at(450, 500), kRed);
  // Half transparent over the background.
  expectNear(at(150, 800), {(0xe0 + 0x3b) / 2, (0x40 + 0x2a) / 2, (0x40 + 0x20) / 2});
  // The wide green bar, squeezed into a square and turned a quarter: still square.
  expectNear(at(700, 200), {0x40, 0xc0, 0x40});
  // One pixel inside the corner: a turn applied before the squeeze would leave this spot bare. The
  // wider tolerance allows for a softened edge.
  expectNear(at(601, 101), {0x40, 0xc0, 0x40}, 40);
}

TEST_F(HeadlessRender, MissingPictureDrawsNothingAndTheRestStill) {
  DrawList frame;
  // The missing picture would cover the whole canvas, so the bare background at (1000, 600) shows
  // that nothing was drawn in its place.
  frame.items.push_back(DrawPicture{"no/such.svg", {0, 0, 1920, 1080}, {}});
  frame.items.push_back(DrawPicture{"halves.svg", {100, 100, 400, 200}, {}});
  platform_->render(frame);  // reported once, then skipped
  ASSERT_TRUE(shoot(frame));
  expectNear(at(1000, 600), kBackground, 1);
  expectNear(at(150, 200), kRed);
}

TEST_F(HeadlessRender, DrawsRoundedShapesWithOutline) {
  const Rgb cream{0xff, 0xf1, 0xd6}, brown{0x6b, 0x43, 0x2c};
  DrawList frame;
  frame.items.push_back(
      DrawShape{{200, 200, 400, 200}, Color::hex(0xfff1d6), Color::hex(0x6b432c), 8, 60});
  frame.items.push_back(DrawShape{{800, 200, 100, 100}, Color::hex(0xfff1d6)});
  ASSERT_TRUE(shoot(frame));
  expectNear(at(400, 300), cream);           // inside
  expectNear(at(400, 203), brown, 30);       // on the outline along the top edge
  // With radius 60 the corner's arc is centred on (260, 260); this pixel is about 81 away from it,
  // so outside the shape.
  expectNear(at(203, 203), kBackground, 4);  // the corner is cut round
  expectNear(at(800, 200), cream, 1);        // a plain rectangle keeps its corner
  expectNear(at(899, 299), cream, 1);
  // The right and bottom edges are exclusive: 800 + 100 = 900 is the first column outside.
  expectNear(at(900, 300), kBackground, 1);
}

TEST_F(HeadlessRender, DrawsChineseTextInsideItsBox) {
  DrawList frame;
  DrawText label;
  label.text = "蛋糕咖啡馆";
  label.box = {200, 200, 800, 200};
  label.size = 96;
  label.color = Color::hex(0xffffff);
  frame.items.push_back(label);
  ASSERT_TRUE(shoot(frame));
  int ink = inkIn(200, 200, 800, 200, kBackground);
  EXPECT_GT(ink, 5000);  // five large ideographs leave plenty of white pixels
  EXPECT_EQ(inkIn(0, 0, 1920, 190, kBackground), 0);  // nothing above the box
  // Centred: the ink is balanced left and right of the box's middle.
  int left = inkIn(200, 200, 400, 200, kBackground), right = inkIn(600, 200, 400, 200, kBackground);
  // The halves meet at x = 600, the middle of the box. The glyphs are not symmetrical, so a fifth
  // of the ink is allowed as difference.
  EXPECT_NEAR(left, right, ink / 5);
}

TEST_F(HeadlessRender, TextOutlineAndColourTagsShow) {
  DrawList frame;
  DrawText label;
  label.text = "<color=#ff0000>红</color>";
  label.box = {100, 100, 300, 300};
  label.size = 200;
  label.color = Color::hex(0xffffff);
  // The tag should recolour only the fill, so the outline must stay green while the label's own
  // white gives way to red.
  label.outline = Color::hex(0x00ff00);
  label.outlineWidth = 6;
  frame.items.push_back(label);
  ASSERT_TRUE(shoot(frame));
  int red = 0, green = 0;
  for (int y = 100; y < 400; ++y) {
    for (int x = 100; x < 400; ++x) {
      Rgb p = at(x, y);
      // Both conditions are strict enough to leave out blended edge pixels, and white fails each
      // of them.
      if (p.r > 200 && p.g < 60) ++red;
      if (p.g > 200 && p.r < 60) ++green;
    }
  }
  EXPECT_GT(red, 1000);
  EXPECT_GT(green, 1000);
}

TEST(HeadlessPlatform, IsNotRealtimeAndRecordsAudio) {
  auto platform = makeHeadlessPlatform({});
  EXPECT_FALSE(platform->realtime());
  // The cast yields null for any other device type, so this also checks which device the platform
  // holds. The platform keeps ownership.
  auto* audio = dynamic_cast<NullAudioDevice*>(&platform->audio());
  ASSERT_NE(audio, nullptr);
  audio->playMusic(audio->load("music/cafe.ogg"), true);
  EXPECT_EQ(audio->music(), "music/cafe.ogg");
}

}  // namespace
}  // namespace engine
