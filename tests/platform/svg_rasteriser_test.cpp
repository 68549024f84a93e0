#include "engine/platform/svg_rasteriser.h"

#include <gtest/gtest.h>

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
      {"halves.svg", 400, 200, 400, 400},  // shown wide: drawn by its width
      {"halves.svg", 100, 300, 300, 300},
      {"wide.svg", 400, 100, 400, 100},
      {"wide.svg", 200, 100, 400, 100},
      {"wide.svg", 100, 100, 400, 100},  // four times the pixels: still covered
      {"wide.svg", 100, 200, 100, 25},   // eight times: merely fitted
      // Shown at its own aspect in a rounded-up size: the fitted raster covers what is shown.
      {"wide.svg", 400, 104, 400, 100, 400, 100},
      {"halves.svg", 208, 200, 200, 200, 200, 200},
      // Rounded up but shown stretched: still drawn again to cover.
      {"halves.svg", 208, 200, 208, 208, 204, 200},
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
