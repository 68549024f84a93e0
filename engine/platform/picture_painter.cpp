#include "engine/platform/picture_painter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

#include "engine/platform/svg_rasteriser.h"

namespace engine::platform {
namespace {

Uint8 channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

int rasterSize(float pixels) {
  int wanted = std::max(1, static_cast<int>(std::ceil(pixels)));
  int step = std::max(4, static_cast<int>(std::bit_floor(static_cast<unsigned>(wanted) / 16u)));
  return (wanted + step - 1) / step * step;
}

void setTint(SDL_Texture* texture, const Color& tint) {
  SDL_SetTextureColorMod(texture, channel(tint.r), channel(tint.g), channel(tint.b));
  SDL_SetTextureAlphaMod(texture, channel(tint.a));
}

PicturePainter::PicturePainter(SDL_Renderer* renderer, TextureCache& cache, std::string artDir)
    : renderer_(renderer), cache_(cache), artDir_(std::move(artDir)) {}

void PicturePainter::draw(const DrawPicture& picture, const Letterbox& box) {
  Rect dst = box.toWindow(picture.dst);
  if (dst.w <= 0 || dst.h <= 0 || picture.tint.a <= 0 || missing_.count(picture.picture)) return;
  std::string path = artDir_.empty() ? picture.picture : artDir_ + "/" + picture.picture;
  // Only SVG depends on the size; other formats are cached once at their own size.
  bool svg = isSvgPath(path);
  int w = svg ? rasterSize(dst.w) : 0, h = svg ? rasterSize(dst.h) : 0;
  std::string key = "p:" + path + ":" + std::to_string(w) + "x" + std::to_string(h);
  SDL_Texture* texture = cache_.get(key, [&] {
    return loadPictureFile(path, w, h, static_cast<int>(std::ceil(dst.w)),
                           static_cast<int>(std::ceil(dst.h)));
  });
  if (!texture) {
    std::fprintf(stderr, "picture %s cannot be read: %s\n", path.c_str(), SDL_GetError());
    missing_.insert(picture.picture);
    return;
  }
  setTint(texture, picture.tint);
  SDL_FRect rect{dst.x, dst.y, dst.w, dst.h};
  SDL_RenderCopyExF(renderer_, texture, nullptr, &rect, picture.rotation, nullptr,
                    picture.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace engine::platform
