#pragma once
// Draws DrawShape items. Plain rectangles are filled directly; rounded or outlined ones are
// rasterised from a small SVG at their pixel size, cached in memory by their numbers and kept
// on disk between runs (found there by their SVG and size), so a later start reads them.
#include <string>

#include "engine/draw_list.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/raster_store.h"
#include "engine/platform/texture_cache.h"

namespace engine::platform {

// An SVG document of `width` x `height` pixels holding one rounded rectangle; the outline
// lies inside the rectangle so that the shape never grows past its bounds.
std::string roundedRectSvg(int width, int height, float radius, float strokeWidth,
                           const Color& fill, const Color& stroke);

class ShapePainter {
 public:
  ShapePainter(SDL_Renderer* renderer, TextureCache& cache, RasterStore& store);
  void draw(const DrawShape& shape, const Letterbox& box);

 private:
  SDL_Renderer* renderer_;
  TextureCache& cache_;
  RasterStore& store_;
  std::string key_;  // reused, so a drawn frame makes no text for its shapes
};

}  // namespace engine::platform
