#include "engine/platform/svg_rasteriser.h"

#include <SDL_image.h>

namespace engine::platform {
namespace {

SurfacePtr loadSized(SDL_RWops* source, int width, int height) {
  if (!source) return nullptr;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(source, width, height));
  SDL_RWclose(source);
  return surface;
}

}  // namespace

bool isSvgPath(std::string_view path) {
  return path.size() >= 4 && SDL_strcasecmp(path.data() + path.size() - 4, ".svg") == 0;
}

SurfacePtr rasteriseSvg(std::string_view svg, int width, int height) {
  return loadSized(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), width, height);
}

SurfacePtr loadPictureFile(const std::string& path, int width, int height) {
  if (isSvgPath(path)) return loadSized(SDL_RWFromFile(path.c_str(), "rb"), width, height);
  return SurfacePtr(IMG_Load(path.c_str()));
}

}  // namespace engine::platform
