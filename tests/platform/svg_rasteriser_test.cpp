#include "engine/platform/svg_rasteriser.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "engine/platform/shape_painter.h"

namespace engine::platform {
namespace {

const std::string kFixtures = (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();

TEST(SvgRasteriser, RasterCoversTheShownSizeWhateverTheAspect) {
  const struct {
    const char* file;  // halves.svg is square, wide.svg is 4:1
    int w, h;
    int expectW, expectH;
    int coverW = -1, coverH = -1;  // what is shown, when the size was rounded up
  } cases[] = {
      {"halves.svg", 64, 64, 64, 64},
      // Shown stretched: drawn to cover, then resampled to exactly the size asked for.
      {"halves.svg", 400, 200, 400, 200},
      {"halves.svg", 100, 300, 100, 300},
      {"wide.svg", 400, 100, 400, 100},
      {"wide.svg", 200, 100, 200, 100},
      {"wide.svg", 100, 100, 100, 100},  // four times the pixels: still covered
      {"wide.svg", 100, 200, 100, 25},   // eight times: merely fitted
      // Shown at its own aspect in a rounded-up size: the fitted raster covers what is shown.
      {"wide.svg", 400, 104, 400, 100, 400, 100},
      {"halves.svg", 208, 200, 200, 200, 200, 200},
      // Rounded up but shown stretched: drawn again to cover, at the rounded size.
      {"halves.svg", 208, 200, 208, 200, 204, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.w) + "x" + std::to_string(c.h) +
                 " covering " + std::to_string(c.coverW) + "x" + std::to_string(c.coverH));
    SurfacePtr surface = loadPictureFile(kFixtures + "/" + c.file, c.w, c.h, c.coverW, c.coverH);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, c.expectW);
    EXPECT_EQ(surface->h, c.expectH);
  }
}

TEST(SvgRasteriser, AStretchedPictureKeepsItsDrawingAcrossTheWholeRaster) {
  // The red and blue halves, stretched to twice their width, stay halves of the raster.
  SurfacePtr surface = loadPictureFile(kFixtures + "/halves.svg", 400, 200);
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(surface->format->BytesPerPixel, 4);
  auto colourAt = [&](int x, int y) {
    Uint32 pixel = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
    return std::array<int, 3>{r, g, b};
  };
  EXPECT_EQ(colourAt(20, 100), (std::array<int, 3>{0xe0, 0x40, 0x40}));
  EXPECT_EQ(colourAt(180, 100), (std::array<int, 3>{0xe0, 0x40, 0x40}));
  EXPECT_EQ(colourAt(220, 100), (std::array<int, 3>{0x40, 0x60, 0xe0}));
  EXPECT_EQ(colourAt(380, 100), (std::array<int, 3>{0x40, 0x60, 0xe0}));
}

TEST(SvgRasteriser, UnreadableInputGivesNothing) {
  EXPECT_EQ(loadPictureFile(kFixtures + "/missing.svg", 10, 10), nullptr);
  EXPECT_EQ(loadPictureFile(kFixtures + "/missing.png", 10, 10), nullptr);
  EXPECT_EQ(rasteriseSvg("not an svg", 10, 10), nullptr);
}

TEST(SvgRasteriser, RoundedRectangleDocumentRastersAtItsPixelSize) {
  std::string svg = roundedRectSvg(120, 40, 12, 3, Color::hex(0xfff1d6), Color::hex(0x6b432c));
  SurfacePtr surface = rasteriseSvg(svg, 120, 40);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->w, 120);
  EXPECT_EQ(surface->h, 40);
}

}  // namespace
}  // namespace engine::platform
