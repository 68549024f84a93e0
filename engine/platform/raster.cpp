/*
 * Copies mapped pixels before letting go of the mapping they lie in.
 */
#include "engine/platform/raster.h"

namespace engine::platform {

SDL_Surface* Raster::writable() {
  if (file_) {
    surface_.reset(SDL_DuplicateSurface(surface_.get()));
    file_.reset();
  }
  return surface_.get();
}

}  // namespace engine::platform
