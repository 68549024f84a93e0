// The game's own pictures as the rasteriser draws them: the same every time, and the cake
// tiers as solid shapes without spikes or holes in their outline.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/svg_rasteriser.h"

namespace engine::platform {
namespace {

namespace fs = std::filesystem;

const fs::path kArt = CAKECAFE_ART_DIR;

// Leaves freed heap blocks of the sizes a rasteriser's point and edge buffers take, filled
// with `pattern`, so that a drawing which reads memory it never wrote shows it.
void dirtyHeap(float pattern) {
  std::vector<void*> blocks;
  for (std::size_t size : {1024u, 2048u, 4096u, 8192u, 16384u}) {
    for (int k = 0; k < 8; ++k) {
      auto* block = static_cast<float*>(std::malloc(size));
      for (std::size_t i = 0; i < size / sizeof(float); ++i)
        block[i] = pattern * static_cast<float>(i % 7 + 1);
      blocks.push_back(block);
    }
  }
  for (void* block : blocks) std::free(block);
}

std::uint64_t pixelHash(const SDL_Surface& s) {
  std::uint64_t h = 1469598103934665603ull;
  const auto* rows = static_cast<const std::uint8_t*>(s.pixels);
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w * 4; ++x) h = (h ^ rows[y * s.pitch + x]) * 1099511628211ull;
  return h;
}

TEST(ArtPictures, EveryPictureDrawsTheSameWhateverTheMemoryHeldBefore) {
  // A dashed stroke once left its last dash to uninitialised memory: stray lines crossed
  // the empty work slot's ring, different from run to run.
  int pictures = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kArt)) {
    if (entry.path().extension() != ".svg") continue;
    ++pictures;
    SCOPED_TRACE(fs::relative(entry.path(), kArt).string());
    std::vector<std::uint64_t> hashes;
    for (float pattern : {0.0f, -300.0f, 1.0e6f}) {
      dirtyHeap(pattern);
      SurfacePtr surface = loadPictureFile(entry.path().string(), 256, 256);
      ASSERT_NE(surface, nullptr);
      ASSERT_EQ(surface->format->BytesPerPixel, 4);
      hashes.push_back(pixelHash(*surface));
    }
    EXPECT_EQ(hashes[0], hashes[1]);
    EXPECT_EQ(hashes[0], hashes[2]);
  }
  EXPECT_GT(pictures, 100);
}

// How many separate runs of opaque pixels a line of the picture crosses.
int opaqueRuns(const SDL_Surface& s, int start, bool row) {
  const auto* bytes = static_cast<const std::uint8_t*>(s.pixels);
  const int length = row ? s.w : s.h;
  int runs = 0;
  bool inside = false;
  for (int i = 0; i < length; ++i) {
    const int x = row ? i : start, y = row ? start : i;
    Uint32 pixel;
    std::memcpy(&pixel, bytes + y * s.pitch + x * 4, 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, s.format, &r, &g, &b, &a);
    const bool opaque = a > 128;
    if (opaque && !inside) ++runs;
    inside = opaque;
  }
  return runs;
}

TEST(ArtPictures, CakeTiersAreSolidShapesWithoutSpikes) {
  // A tier is a cylinder under its frosting: every row and column crosses it once. The
  // frosting's curve once doubled back at the rim's corners, a spike with a hole beside it.
  const struct {
    const char* file;
    int w, h;
  } tiers[] = {{"cake/tier_top.svg", 260, 130},
               {"cake/tier_middle.svg", 360, 150},
               {"cake/tier_bottom.svg", 460, 170}};
  for (const auto& t : tiers) {
    for (int zoom : {1, 4}) {
      SCOPED_TRACE(std::string(t.file) + " x" + std::to_string(zoom));
      SurfacePtr surface = loadPictureFile((kArt / t.file).string(), t.w * zoom, t.h * zoom);
      ASSERT_NE(surface, nullptr);
      ASSERT_EQ(surface->format->BytesPerPixel, 4);
      int broken = 0;
      for (int y = 0; y < surface->h; ++y) broken += opaqueRuns(*surface, y, true) > 1;
      for (int x = 0; x < surface->w; ++x) broken += opaqueRuns(*surface, x, false) > 1;
      EXPECT_EQ(broken, 0);
    }
  }
}

}  // namespace
}  // namespace engine::platform
