#pragma once
// Draws DrawPicture items: the file rasterised at its on-screen size, tinted, mirrored,
// turned. A picture that cannot be read is reported once and then skipped.
#include <string>
#include <unordered_set>

#include "engine/draw_list.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/raster_store.h"
#include "engine/platform/texture_cache.h"

namespace engine::platform {

// The pixel size a turned picture of `pixels` is rasterised at: rounded up to steps of
// 1/32 .. 1/16 of the size (at least 4 px), so a sprite that spins and pulses is not
// re-rasterised every frame, while the stretch from raster to screen stays below ~6 %.
int rasterSize(float pixels);

// The window pixels an upright picture covers: its corner and its size each rounded to whole
// pixels, so a picture that moves keeps its size, and one raster. It is rasterised at that
// size and copied pixel for pixel, sharp at any window size, and a clip may cut it anywhere.
SDL_Rect pixelRect(const Rect& windowDst);

class PicturePainter {
 public:
  // `rasterFolder` keeps the rasters between runs (empty: none kept).
  PicturePainter(SDL_Renderer* renderer, TextureCache& cache, std::string artDir,
                 const std::string& rasterFolder = {});
  void draw(const DrawPicture& picture, const Letterbox& box);
  // The picture hides the whole canvas: shown upright at full strength over all of it, and
  // drawn before from a raster without a see-through pixel.
  bool coversTheCanvas(const DrawPicture& picture, const Letterbox& box);
  // The picture is copied pixel for pixel from its raster (upright, and a raster of its shown
  // size could be made): a clip may cut it anywhere and the pixels inside stay those of the
  // whole picture.
  bool copiedPixelForPixel(const DrawPicture& picture, const Letterbox& box);
  // The rasters kept between runs, shared with the other painters that rasterise.
  RasterStore& store() { return store_; }

 private:
  // The raster of the picture as it is shown at `dst` (window pixels): at that size and
  // mirrored when it is, for an upright one; null when the file cannot be read.
  const CachedTexture* raster(const DrawPicture& picture, const Rect& dst);
  // Fills key_ with the cache key of that raster.
  void makeKey(const DrawPicture& picture, int width, int height, bool mirrored);
  // The file the picture comes from.
  std::string pathOf(const DrawPicture& picture) const;

  SDL_Renderer* renderer_;
  TextureCache& cache_;
  std::string artDir_;
  RasterStore store_;
  std::unordered_set<std::string> missing_;
  // Reused from picture to picture, so a drawn frame builds no new strings.
  std::string key_;
};

// Sets colour and alpha modulation from a 0..1 colour.
void setTint(SDL_Texture* texture, const Color& tint);

}  // namespace engine::platform
