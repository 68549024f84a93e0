#include "engine/platform/svg_rasteriser.h"

#include <SDL_image.h>

#include <fstream>
#include <iterator>

#include "engine/utf8_path.h"

namespace engine::platform {
namespace {

// SDL_image fits the picture inside the size, keeping its aspect. A picture shown
// stretched would then lack pixels along one axis, so it is drawn again scaled by that axis
// alone: the raster then covers the shown size and is only ever shrunk onto the screen. A
// picture shown at its own aspect already covers it, whatever the size was rounded up to, and
// is drawn once (a full-screen background costs about 0.1 s per drawing).
// The covering raster resampled to the asked size, so that it is shown pixel for pixel.
SurfacePtr exactly(SurfacePtr raster, int width, int height) {
  if (raster->w == width && raster->h == height) return raster;
  SurfacePtr sized(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, raster->format->format));
  if (!sized || SDL_SoftStretchLinear(raster.get(), nullptr, sized.get(), nullptr) != 0)
    return raster;
  return sized;
}

SurfacePtr loadSized(SDL_RWops* source, int width, int height, int coverWidth, int coverHeight) {
  if (!source) return nullptr;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(source, width, height));
  if (surface && (surface->w < coverWidth || surface->h < coverHeight)) {
    bool shortOfHeight = surface->h < height;
    SDL_RWseek(source, 0, RW_SEEK_SET);
    SurfacePtr covering(
        IMG_LoadSizedSVG_RW(source, shortOfHeight ? 0 : width, shortOfHeight ? height : 0));
    // A grossly distorted picture would need a huge raster; it stays merely fitted.
    bool modest = covering && static_cast<long>(covering->w) * covering->h <= 4L * width * height;
    if (modest) surface = exactly(std::move(covering), width, height);
  }
  SDL_RWclose(source);
  return surface;
}

}  // namespace

bool isSvgPath(std::string_view path) {
  return path.size() >= 4 && SDL_strcasecmp(path.data() + path.size() - 4, ".svg") == 0;
}

SurfacePtr rasteriseSvg(std::string_view svg, int width, int height) {
  return loadSized(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), width, height,
                   width, height);
}

SurfacePtr loadPictureFile(const std::string& path, int width, int height, int coverWidth,
                           int coverHeight) {
  if (coverWidth < 0) coverWidth = width;
  if (coverHeight < 0) coverHeight = height;
  if (isSvgPath(path))
    return loadSized(SDL_RWFromFile(path.c_str(), "rb"), width, height, coverWidth, coverHeight);
  return SurfacePtr(IMG_Load(path.c_str()));
}

Raster loadPictureFile(const std::string& path, int width, int height, int coverWidth,
                       int coverHeight, RasterStore& store) {
  if (!isSvgPath(path)) return loadPictureFile(path, width, height, coverWidth, coverHeight);
  std::ifstream in(utf8Path(path), std::ios::binary);
  if (!in) return {};
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string size = std::to_string(width) + "x" + std::to_string(height) + "/" +
                           std::to_string(coverWidth) + "x" + std::to_string(coverHeight);
  return store.get(svg, size, [&] {
    return loadSized(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), width, height,
                     coverWidth, coverHeight);
  });
}

}  // namespace engine::platform
