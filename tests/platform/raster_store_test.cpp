/*
 * Runs a raster store on a temporary folder and counts how often it has to call the drawing
 * function it is given. Each test asks for rasters by SVG text and size label; a raised count
 * means the store drew, an unchanged one that it read the raster back. Opening a second store on
 * the same folder stands for the next run of the program.
 */
#include "engine/platform/raster_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/platform/svg_rasteriser.h"
#include "tests/save_folder.h"

namespace engine::platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20" width="40" height="20">)"
    R"(<rect x="2" y="2" width="30" height="12" fill="#e0708a"/></svg>)";

// Rows are compared one by one because the two pitches may differ, and padding after a row is not
// part of the picture. The byte count takes four bytes per pixel.
bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
  for (int y = 0; y < a->h; ++y) {
    if (std::memcmp(static_cast<char*>(a->pixels) + y * a->pitch,
                    static_cast<char*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
      return false;
  }
  return true;
}

struct RasterStoreTest : ::testing::Test {
  SaveFolder rasters{"cc_rasters_"};
  // This refers into `rasters`, so it must stay declared after it.
  const fs::path& folder = rasters.dataDir();
  int draws = 0;
  SurfacePtr draw(const std::string& svg, int w, int h) {
    ++draws;
    return rasteriseSvg(svg, w, h);
  }
};

TEST_F(RasterStoreTest, AStoredRasterComesBackAsDrawnUntilThePictureOrTheSizeChanges) {
  const std::string svg = kSvg;
  // Declared outside the block because its pixels are still compared after the store that returned
  // it is gone.
  Raster first;
  {
    RasterStore store(folder.string());
    first = store.get(svg, "80x40", [&] { return draw(svg, 80, 40); });
  }
  ASSERT_TRUE(first);
  RasterStore store(folder.string());  // the next run
  Raster again = store.get(svg, "80x40", [&] { return draw(svg, 80, 40); });
  EXPECT_EQ(draws, 1) << "read back, not drawn";
  ASSERT_TRUE(again);
  EXPECT_TRUE(samePixels(first.surface(), again.surface()));

  // Changing a raster read from the disk changes a copy, never the kept file.
  SDL_Surface* changed = again.writable();
  ASSERT_TRUE(changed);
  SDL_FillRect(changed, nullptr, 0);
  Raster third = store.get(svg, "80x40", [&] { return draw(svg, 80, 40); });
  ASSERT_TRUE(third);
  EXPECT_TRUE(samePixels(first.surface(), third.surface()));
  // The black fill shows in `again` alone, which proves that the write took effect.
  EXPECT_FALSE(samePixels(first.surface(), again.surface()));

  store.get(svg, "160x80", [&] { return draw(svg, 160, 80); });
  EXPECT_EQ(draws, 2) << "another size draws";
  std::string edited = svg;
  // The new colour is as long as the old one, so the text's length cannot tell the two pictures
  // apart.
  edited.replace(edited.find("e0708a"), 6, "3070e0");
  Raster recoloured = store.get(edited, "80x40", [&] { return draw(edited, 80, 40); });
  EXPECT_EQ(draws, 3) << "an edited picture draws";
  EXPECT_FALSE(samePixels(first.surface(), recoloured.surface()));
}

TEST_F(RasterStoreTest, ADamagedOrCutRasterIsDrawnAgain) {
  const std::string svg = kSvg;
  RasterStore store(folder.string());
  store.get(svg, "80x40", [&] { return draw(svg, 80, 40); });
  ASSERT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
  const fs::path file = fs::directory_iterator(folder)->path();
  // Both sizes are worked out before the first cut, so the half is that of the intact file.
  for (auto size : {fs::file_size(file) / 2, std::uintmax_t{3}}) {
    fs::resize_file(file, size);
    Raster redrawn = store.get(svg, "80x40", [&] { return draw(svg, 80, 40); });
    ASSERT_TRUE(redrawn);
    EXPECT_EQ(redrawn->w, 80);
  }
  // One draw filled the folder and each of the two cuts forced another.
  EXPECT_EQ(draws, 3);
}

TEST_F(RasterStoreTest, WithoutAFolderEveryRasterIsDrawn) {
  RasterStore store("");
  const std::string svg = kSvg;
  store.get(svg, "80x40", [&] { return draw(svg, 80, 40); });
  store.get(svg, "80x40", [&] { return draw(svg, 80, 40); });
  EXPECT_EQ(draws, 2);
}

}  // namespace
}  // namespace engine::platform
