#include "engine/platform/picture_painter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

#include "engine/platform/colour_channel.h"
#include "engine/platform/svg_rasteriser.h"

namespace engine::platform {
int rasterSize(float pixels) {
  int wanted = std::max(1, static_cast<int>(std::ceil(pixels)));
  // Layout sizes are mostly round numbers: those are rasterised exactly, so they can be shown
  // pixel for pixel.
  if (wanted % 8 == 0) return wanted;
  int step = std::max(4, static_cast<int>(std::bit_floor(static_cast<unsigned>(wanted) / 16u)));
  return (wanted + step - 1) / step * step;
}

void setTint(SDL_Texture* texture, const Color& tint) {
  SDL_SetTextureColorMod(texture, channelByte(tint.r), channelByte(tint.g), channelByte(tint.b));
  SDL_SetTextureAlphaMod(texture, channelByte(tint.a));
}

PicturePainter::PicturePainter(SDL_Renderer* renderer, TextureCache& cache, std::string artDir,
                               const std::string& rasterFolder)
    : renderer_(renderer), cache_(cache), artDir_(std::move(artDir)), store_(rasterFolder) {}

std::string PicturePainter::keyFor(const DrawPicture& picture, const Rect& dst,
                                   std::string& path) const {
  path = artDir_.empty() ? picture.picture : artDir_ + "/" + picture.picture;
  // Only SVG depends on the size; other formats are cached once at their own size.
  const bool svg = isSvgPath(path);
  const int w = svg ? rasterSize(dst.w) : 0, h = svg ? rasterSize(dst.h) : 0;
  return "p:" + path + ":" + std::to_string(w) + "x" + std::to_string(h);
}

bool PicturePainter::coversTheCanvas(const DrawPicture& picture, const Letterbox& box) {
  const Rect& d = picture.dst;
  if (picture.tint.a < 1 || picture.rotation != 0 || d.x > 0 || d.y > 0 ||
      d.x + d.w < kCanvasWidth || d.y + d.h < kCanvasHeight)
    return false;
  std::string path;
  const CachedTexture* cached = cache_.find(keyFor(picture, box.toWindow(d), path));
  return cached && cached->opaque;
}

bool PicturePainter::copiedPixelForPixel(const DrawPicture& picture, const Letterbox& box) {
  if (picture.rotation != 0 || picture.flipX) return false;
  const Rect dst = box.toWindow(picture.dst);
  std::string path;
  const CachedTexture* cached = cache_.find(keyFor(picture, dst, path));
  if (!cached) return false;
  int w = 0, h = 0;
  SDL_QueryTexture(cached->texture.get(), nullptr, nullptr, &w, &h);
  // Whether the renderer rounds the shown size or drops its fractions, it is the raster's.
  auto same = [](int raster, float shown) {
    return raster == static_cast<int>(shown) && raster == std::lround(shown);
  };
  return same(w, dst.w) && same(h, dst.h);
}

void PicturePainter::draw(const DrawPicture& picture, const Letterbox& box) {
  Rect dst = box.toWindow(picture.dst);
  if (dst.w <= 0 || dst.h <= 0 || picture.tint.a <= 0 || missing_.count(picture.picture)) return;
  std::string path;
  const std::string key = keyFor(picture, dst, path);
  const bool svg = isSvgPath(path);
  const int w = svg ? rasterSize(dst.w) : 0, h = svg ? rasterSize(dst.h) : 0;
  const CachedTexture* cached = cache_.get(key, [&] {
    return loadPictureFile(path, w, h, static_cast<int>(std::ceil(dst.w)),
                           static_cast<int>(std::ceil(dst.h)), &store_);
  });
  if (!cached) {
    std::fprintf(stderr, "picture %s cannot be read: %s\n", path.c_str(), SDL_GetError());
    missing_.insert(picture.picture);
    return;
  }
  SDL_Texture* texture = cached->texture.get();
  setTint(texture, picture.tint);
  // The cheap ways to draw, where they look the same: an opaque picture at full strength is
  // copied rather than blended, and one shown at its raster size, upright, is sampled without
  // filtering. Both matter most with a software GPU, which pays for every pixel.
  SDL_SetTextureBlendMode(
      texture, cached->opaque && picture.tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  int rasterW = 0, rasterH = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &rasterW, &rasterH);
  const bool pixelForPixel =
      picture.rotation == 0 && rasterW == std::lround(dst.w) && rasterH == std::lround(dst.h);
  SDL_SetTextureScaleMode(texture, pixelForPixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_FRect rect{dst.x, dst.y, dst.w, dst.h};
  SDL_RenderCopyExF(renderer_, texture, nullptr, &rect, picture.rotation, nullptr,
                    picture.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace engine::platform
