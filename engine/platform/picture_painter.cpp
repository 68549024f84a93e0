#include "engine/platform/picture_painter.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/platform/colour_channel.h"
#include "engine/platform/svg_rasteriser.h"

namespace engine::platform {
namespace {

// Mirrors a raster left-right in place, so a figure facing left is a plain copy too.
void mirror(SDL_Surface& surface) {
  if (surface.format->BytesPerPixel != 4 || SDL_MUSTLOCK(&surface)) return;
  for (int y = 0; y < surface.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
    std::reverse(row, row + surface.w);
  }
}

void appendNumber(std::string& out, int n) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

}  // namespace

int rasterSize(float pixels) {
  int wanted = std::max(1, static_cast<int>(std::ceil(pixels)));
  // Layout sizes are mostly round numbers: those are rasterised exactly.
  if (wanted % 8 == 0) return wanted;
  int step = std::max(4, static_cast<int>(std::bit_floor(static_cast<unsigned>(wanted) / 16u)));
  return (wanted + step - 1) / step * step;
}

SDL_Rect pixelRect(const Rect& windowDst) {
  return {static_cast<int>(std::lround(windowDst.x)), static_cast<int>(std::lround(windowDst.y)),
          std::max(1, static_cast<int>(std::lround(windowDst.w))),
          std::max(1, static_cast<int>(std::lround(windowDst.h)))};
}

void setTint(SDL_Texture* texture, const Color& tint) {
  SDL_SetTextureColorMod(texture, channelByte(tint.r), channelByte(tint.g), channelByte(tint.b));
  SDL_SetTextureAlphaMod(texture, channelByte(tint.a));
}

PicturePainter::PicturePainter(SDL_Renderer* renderer, TextureCache& cache, std::string artDir,
                               const std::string& rasterFolder)
    : renderer_(renderer), cache_(cache), artDir_(std::move(artDir)), store_(rasterFolder) {}

void PicturePainter::makeKey(const DrawPicture& picture, int width, int height, bool mirrored) {
  // The art folder is the same for every picture, so the key leaves it out: a shorter key is
  // hashed sooner, and a drawn frame hashes one or two for every picture.
  key_.assign("p:").append(picture.picture).append(":");
  // Only SVG depends on the size; other formats are cached once at their own size.
  if (isSvgPath(picture.picture)) {
    appendNumber(key_, width);
    key_.append("x");
    appendNumber(key_, height);
  }
  if (mirrored) key_.append(":m");
}

std::string PicturePainter::pathOf(const DrawPicture& picture) const {
  return artDir_.empty() ? picture.picture : artDir_ + "/" + picture.picture;
}

const CachedTexture* PicturePainter::raster(const DrawPicture& picture, const Rect& dst) {
  const bool upright = picture.rotation == 0;
  int w = 0, h = 0, coverW = 0, coverH = 0;
  if (upright) {
    const SDL_Rect pixels = pixelRect(dst);
    w = coverW = pixels.w;
    h = coverH = pixels.h;
  } else {
    w = rasterSize(dst.w);
    h = rasterSize(dst.h);
    coverW = static_cast<int>(std::ceil(dst.w));
    coverH = static_cast<int>(std::ceil(dst.h));
  }
  const bool mirrored = upright && picture.flipX;
  makeKey(picture, w, h, mirrored);
  return cache_.get(key_, [&] {
    Raster raster = loadPictureFile(pathOf(picture), w, h, coverW, coverH, store_);
    if (raster && mirrored) {
      SDL_Surface* pixels = raster.writable();
      if (!pixels) return Raster();
      mirror(*pixels);
    }
    return raster;
  });
}

bool PicturePainter::coversTheCanvas(const DrawPicture& picture, const Letterbox& box) {
  const Rect& d = picture.dst;
  if (picture.tint.a < 1 || picture.rotation != 0 || d.x > 0 || d.y > 0 ||
      d.x + d.w < kCanvasWidth || d.y + d.h < kCanvasHeight)
    return false;
  const SDL_Rect pixels = pixelRect(box.toWindow(d));
  makeKey(picture, pixels.w, pixels.h, picture.flipX);
  const CachedTexture* cached = cache_.find(key_);
  return cached && cached->opaque;
}

bool PicturePainter::copiedPixelForPixel(const DrawPicture& picture, const Letterbox& box) {
  if (picture.rotation != 0) return false;
  const SDL_Rect pixels = pixelRect(box.toWindow(picture.dst));
  makeKey(picture, pixels.w, pixels.h, picture.flipX);
  // Not made yet: it may come out another size (a picture of another format, or an SVG
  // stretched too far to cover its size).
  const CachedTexture* cached = cache_.find(key_);
  if (!cached) return false;
  int w = 0, h = 0;
  SDL_QueryTexture(cached->texture.get(), nullptr, nullptr, &w, &h);
  return w == pixels.w && h == pixels.h;
}

void PicturePainter::draw(const DrawPicture& picture, const Letterbox& box) {
  const Rect dst = box.toWindow(picture.dst);
  if (dst.w <= 0 || dst.h <= 0 || picture.tint.a <= 0) return;
  if (!missing_.empty() && missing_.count(picture.picture)) return;
  const CachedTexture* cached = raster(picture, dst);
  if (!cached) {
    std::fprintf(stderr, "picture %s cannot be read: %s\n", pathOf(picture).c_str(),
                 SDL_GetError());
    missing_.insert(picture.picture);
    return;
  }
  SDL_Texture* texture = cached->texture.get();
  setTint(texture, picture.tint);
  // An opaque picture at full strength is copied rather than blended: with a software GPU,
  // which pays for every pixel, that matters.
  SDL_SetTextureBlendMode(
      texture, cached->opaque && picture.tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (picture.rotation != 0) {
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const SDL_FRect rect{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &rect, picture.rotation, nullptr,
                      picture.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return;
  }
  const SDL_Rect pixels = pixelRect(dst);
  int rasterW = 0, rasterH = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &rasterW, &rasterH);
  const bool pixelForPixel = rasterW == pixels.w && rasterH == pixels.h;
  SDL_SetTextureScaleMode(texture, pixelForPixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_RenderCopy(renderer_, texture, nullptr, &pixels);  // a mirrored one is mirrored already
}

}  // namespace engine::platform
