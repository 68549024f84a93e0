#include "engine/platform/picture_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/platform/sdl_session.h"
#include "tests/save_folder.h"

namespace engine::platform {
namespace {

TEST(PicturePainter, RasterSizeCoversTheShownSizeCloselyAndInSteps) {
  for (float shown : {1.0f, 3.5f, 17.0f, 64.0f, 100.0f, 199.5f, 480.0f, 1080.0f, 3840.0f}) {
    SCOPED_TRACE(shown);
    int raster = rasterSize(shown);
    EXPECT_GE(raster, shown);
    EXPECT_LE(raster, std::max(shown * 1.0625f + 1, shown + 4));  // sharp: at most ~6 % larger
  }
  // A sprite pulsing between 200 and 210 pixels needs only a few rasters.
  std::set<int> sizes;
  for (float shown = 200; shown <= 210; shown += 0.25f) sizes.insert(rasterSize(shown));
  EXPECT_LE(sizes.size(), 3u);
}

TEST(PicturePainter, PixelRectRoundsTheCornerAndTheSizeSoAMovingPictureKeepsItsSize) {
  struct Case {
    Rect shown;
    SDL_Rect expected;
  };
  for (const Case& c : {
           Case{{10, 20, 30, 40}, {10, 20, 30, 40}},
           Case{{10.4f, 20.6f, 66.67f, 113.33f}, {10, 21, 67, 113}},
           Case{{10.5f, 20.6f, 66.67f, 113.33f}, {11, 21, 67, 113}},  // moved on: the same size
           Case{{0.5f, 0.5f, 0.2f, 0.2f}, {1, 1, 1, 1}},  // a sliver still covers a pixel
       }) {
    const SDL_Rect r = pixelRect(c.shown);
    EXPECT_TRUE(SDL_RectEquals(&r, &c.expected))
        << c.shown.x << "," << c.shown.y << " " << c.shown.w << "x" << c.shown.h << " -> " << r.x
        << "," << r.y << " " << r.w << "x" << r.h;
  }
}

// At a window scale that leaves every size fractional, an upright picture is still copied pixel
// for pixel, and a mirrored one shows the same pixels mirrored: drawn afresh, and read back from
// the rasters kept on disk by an earlier run (which mirroring leaves as they were).
TEST(PicturePainter, UprightPicturesAreCopiedPixelForPixelAtAnyScaleMirroredToo) {
  SdlSession session(SDL_INIT_VIDEO);
  const std::string fixtures =
      (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
  SaveFolder rasters{"cc_painter_rasters_"};
  const Letterbox box = Letterbox::fit(1280, 720);  // two thirds of the canvas
  DrawPicture facingRight;
  facingRight.picture = "halves.svg";
  facingRight.dst = {100, 100, 100, 170};
  DrawPicture facingLeft = facingRight;
  facingLeft.dst.x = 700;
  facingLeft.flipX = true;

  for (const char* run : {"drawn", "read back", "read back again"}) {
    SCOPED_TRACE(run);
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    TextureCache cache(renderer.get());
    PicturePainter painter(renderer.get(), cache, fixtures, rasters.dataDir().string());
    EXPECT_FALSE(painter.copiedPixelForPixel(facingRight, box));  // not rasterised yet
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    painter.draw(facingRight, box);
    painter.draw(facingLeft, box);
    SDL_RenderFlush(renderer.get());
    EXPECT_TRUE(painter.copiedPixelForPixel(facingRight, box));
    EXPECT_TRUE(painter.copiedPixelForPixel(facingLeft, box));

    const SDL_Rect right = pixelRect(box.toWindow(facingRight.dst));
    const SDL_Rect left = pixelRect(box.toWindow(facingLeft.dst));
    ASSERT_EQ(right.w, left.w);
    ASSERT_EQ(right.h, left.h);
    auto pixel = [&](int x, int y) {
      return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    };
    for (int y = 0; y < right.h; ++y)
      for (int x = 0; x < right.w; ++x)
        ASSERT_EQ(pixel(right.x + x, right.y + y), pixel(left.x + left.w - 1 - x, left.y + y))
            << "at " << x << "," << y;
    // Nothing spills past the rounded edges.
    EXPECT_EQ(pixel(right.x - 1, right.y + 5) & 0xffffff, 0u);
    EXPECT_EQ(pixel(right.x + right.w, right.y + 5) & 0xffffff, 0u);
  }
}

}  // namespace
}  // namespace engine::platform
