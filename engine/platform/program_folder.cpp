#include <SDL.h>

#include "engine/platform/backends.h"

namespace engine {

std::string programFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::string folder(base);
  SDL_free(base);
  return folder;
}

}  // namespace engine
