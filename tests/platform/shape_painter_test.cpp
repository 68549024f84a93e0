#include "engine/platform/shape_painter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "tests/save_folder.h"

namespace engine::platform {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 320, kHeight = 200;
// The raster file's header before its pixels: magic, width, height, pixel format.
constexpr std::streamoff kHeaderBytes = 16;

const DrawShape kButton{{20, 30, 180, 64}, Color::hex(0xfff1d6), Color::hex(0x6b432c), 3, 14};

// One run of the painter: a software renderer on a plain surface, its own texture cache and
// a raster store on `folder` (empty: none kept).
struct PainterRun {
  SurfacePtr surface{
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
  RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  TextureCache cache{renderer.get()};
  RasterStore store;
  ShapePainter painter{renderer.get(), cache, store};

  explicit PainterRun(const std::string& folder) : store(folder) {}

  // The pixels of the shape drawn alone over black, row after row.
  std::vector<Uint32> draw(const DrawShape& shape) {
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    painter.draw(shape, Letterbox::fit(1920, 1080));
    SDL_RenderFlush(renderer.get());
    std::vector<Uint32> pixels(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
      std::memcpy(&pixels[static_cast<size_t>(y) * kWidth],
                  static_cast<const char*>(surface->pixels) + y * surface->pitch, kWidth * 4);
    return pixels;
  }
  Uint32 centreOf(const std::vector<Uint32>& pixels, const DrawShape& shape) const {
    const int x = static_cast<int>(shape.dst.x + shape.dst.w / 2);
    const int y = static_cast<int>(shape.dst.y + shape.dst.h / 2);
    return pixels[static_cast<size_t>(y) * kWidth + x];
  }
};

struct ShapePainterStore : ::testing::Test {
  SaveFolder rasters{"cc_shape_rasters_"};
  std::string folder = rasters.dataDir().string();

  std::vector<fs::path> files() const {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(folder)) found.push_back(e.path());
    return found;
  }
};

TEST_F(ShapePainterStore, AStoredShapeRasterIsShownExactlyAsADrawnOne) {
  const std::vector<Uint32> drawn = PainterRun("").draw(kButton);
  const std::vector<Uint32> first = PainterRun(folder).draw(kButton);
  ASSERT_EQ(files().size(), 1u) << "the shape's raster is kept";
  const std::vector<Uint32> stored = PainterRun(folder).draw(kButton);  // the next start
  EXPECT_EQ(files().size(), 1u);
  EXPECT_EQ(first, drawn);
  EXPECT_EQ(stored, drawn);
}

TEST_F(ShapePainterStore, ALaterStartReadsTheKeptRasterAndAnotherShapeDrawsItsOwn) {
  PainterRun(folder).draw(kButton);
  ASSERT_EQ(files().size(), 1u);
  {  // paint the kept raster white, to tell a read raster from a drawn one
    std::fstream file(files().front(), std::ios::in | std::ios::out | std::ios::binary);
    const auto bytes = static_cast<size_t>(fs::file_size(files().front()) - kHeaderBytes);
    file.seekp(kHeaderBytes);
    file.write(std::string(bytes, '\xff').data(), static_cast<std::streamsize>(bytes));
  }
  PainterRun later(folder);
  EXPECT_EQ(later.centreOf(later.draw(kButton), kButton), 0xffffffffu) << "read, not drawn";

  DrawShape wider = kButton, recoloured = kButton, outlinedOtherwise = kButton;
  wider.dst.w += 40;
  recoloured.fill = Color::hex(0xe0708a);
  outlinedOtherwise.stroke.a = 0.5f;
  size_t kept = 1;
  for (const DrawShape& other : {wider, recoloured, outlinedOtherwise}) {
    const std::vector<Uint32> pixels = later.draw(other);
    EXPECT_EQ(files().size(), ++kept) << "a shape of other numbers keeps its own raster";
    EXPECT_EQ(pixels, PainterRun("").draw(other));
  }
}

}  // namespace
}  // namespace engine::platform
