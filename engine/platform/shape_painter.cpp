/*
 * Paints rectangles in window pixels by one of two routes, chosen from the corner radius and
 * outline width after scaling. The plain route fills at once through the renderer. The other looks
 * in the texture cache first; on a miss it describes the shape as SVG and goes through the raster
 * store to the rasteriser, then copies the texture to whole pixels.
 */
#include "engine/platform/shape_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/platform/colour_channel.h"
#include "engine/platform/picture_painter.h"
#include "engine/platform/svg_rasteriser.h"

namespace engine::platform {
namespace {

std::string paint(const Color& c) {
  // "#rrggbb" and its terminator fill the eight bytes exactly; alpha is left out because the SVG
  // carries it as a separate opacity.
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02x%02x%02x", channelByte(c.r), channelByte(c.g),
                channelByte(c.b));
  return hex;
}

// The numbers a rounded shape's raster is made from, as they are: its key in the texture
// cache, which a frame looks up for every such shape without making any text.
void shapeKey(std::string& key, int width, int height, float radius, float strokeWidth,
              const Color& fill, const Color& stroke) {
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  const float numbers[] = {w,      h,      radius,   strokeWidth, fill.r,   fill.g,
                           fill.b, fill.a, stroke.r, stroke.g,    stroke.b, stroke.a};
  key.assign("s", 1);
  // The length is given because the floats' bytes may include zeros, which would end a C string
  // early.
  key.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
}

}  // namespace

std::string roundedRectSvg(int width, int height, float radius, float strokeWidth,
                           const Color& fill, const Color& stroke) {
  // SVG centres a stroke on the edge, so the rectangle moves in by half of it. A 100 x 40 shape
  // with stroke 4 and radius 10 gives inset 2, a 96 x 36 rectangle and radius 8, so the outline's
  // outer corner keeps radius 10.
  float inset = strokeWidth / 2;
  float w = std::max(0.0f, width - strokeWidth), h = std::max(0.0f, height - strokeWidth);
  // The sizes above stop at zero, so the upper limit is never below the lower one, as std::clamp
  // requires.
  float r = std::clamp(radius - inset, 0.0f, std::min(w, h) / 2);
  char svg[512];
  std::snprintf(svg, sizeof svg,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                "viewBox=\"0 0 %d %d\"><rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" "
                "rx=\"%g\" ry=\"%g\" fill=\"%s\" fill-opacity=\"%g\" stroke=\"%s\" "
                "stroke-opacity=\"%g\" stroke-width=\"%g\"/></svg>",
                width, height, width, height, inset, inset, w, h, r, r, paint(fill).c_str(), fill.a,
                strokeWidth > 0 ? paint(stroke).c_str() : "none", stroke.a, strokeWidth);
  return svg;
}

ShapePainter::ShapePainter(SDL_Renderer* renderer, TextureCache& cache, RasterStore& store)
    : renderer_(renderer), cache_(cache), store_(store) {}

void ShapePainter::draw(const DrawShape& shape, const Letterbox& box) {
  Rect dst = box.toWindow(shape.dst);
  if (dst.w <= 0 || dst.h <= 0) return;
  float radius = shape.radius * box.scale;
  // An invisible outline counts as no width, so it cannot force a square shape through the raster
  // route.
  float stroke = shape.stroke.a > 0 ? shape.strokeWidth * box.scale : 0;
  // Measured after scaling: a radius of 4 at scale 0.1 is 0.4 pixels and is drawn square.
  if (radius < 0.5f && stroke < 0.5f) {
    if (shape.fill.a <= 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, channelByte(shape.fill.r), channelByte(shape.fill.g),
                           channelByte(shape.fill.b), channelByte(shape.fill.a));
    SDL_FRect rect{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderFillRectF(renderer_, &rect);
    return;
  }
  const SDL_Rect pixels = pixelRect(dst);
  const int w = pixels.w, h = pixels.h;
  shapeKey(key_, w, h, radius, stroke, shape.fill, shape.stroke);
  const CachedTexture* cached = cache_.get(key_, [&] {
    // The SVG is the shape's description on disk: a raster drawn from other SVG is not used.
    const std::string svg = roundedRectSvg(w, h, radius, stroke, shape.fill, shape.stroke);
    return store_.get(svg, std::to_string(w) + "x" + std::to_string(h),
                      [&] { return rasteriseSvg(svg, w, h); });
  });
  // Without a texture the shape is left out of this frame.
  if (!cached) return;
  SDL_Texture* texture = cached->texture.get();
  setTint(texture, Color{});
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  SDL_RenderCopy(renderer_, texture, nullptr, &pixels);  // rasterised at that size: as it is
}

}  // namespace engine::platform
