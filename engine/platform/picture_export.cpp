/*
 * Loads a picture at the requested size, copies its centred square onto a new RGBA surface and
 * saves that as PNG, returning false at the first step seen to fail.
 */
#include <SDL_image.h>

#include <cstdio>

#include "engine/platform/backends.h"
#include "engine/platform/svg_rasteriser.h"

namespace engine {

bool writePictureAsPng(const std::string& picturePath, int size, const std::string& pngPath) {
  platform::SurfacePtr surface = platform::loadPictureFile(picturePath, size, size);
  if (!surface) {
    std::fprintf(stderr, "cannot draw %s: %s\n", picturePath.c_str(), SDL_GetError());
    return false;
  }
  // The picture is drawn to cover the square; a wider one is cut to its middle.
  platform::SurfacePtr square(
      SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
  if (!square) return false;
  // Without blending the blit copies alpha unchanged, so see-through pixels stay so.
  SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
  // A 300 x 200 surface with size 200 gives x = 50, y = 0.
  SDL_Rect from{(surface->w - size) / 2, (surface->h - size) / 2, size, size};
  SDL_BlitSurface(surface.get(), &from, square.get(), nullptr);
  if (IMG_SavePNG(square.get(), pngPath.c_str()) != 0) {
    std::fprintf(stderr, "cannot write %s: %s\n", pngPath.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
