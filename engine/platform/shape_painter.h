#pragma once
// Draws DrawShape items. Plain rectangles are filled directly; rounded or outlined ones are
// rasterised from a small SVG at their pixel size and cached by their parameters.
#include <string>

#include "engine/draw_list.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/texture_cache.h"

namespace engine::platform {

// An SVG document of `width` x `height` pixels holding one rounded rectangle; the outline
// lies inside the rectangle so that the shape never grows past its bounds.
std::string roundedRectSvg(int width, int height, float radius, float strokeWidth,
                           const Color& fill, const Color& stroke);

class ShapePainter {
 public:
  ShapePainter(SDL_Renderer* renderer, TextureCache& cache);
  void draw(const DrawShape& shape, const Letterbox& box);

 private:
  SDL_Renderer* renderer_;
  TextureCache& cache_;
};

}  // namespace engine::platform
