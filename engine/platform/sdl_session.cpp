/*
 * Starts the requested SDL subsystems, then SDL_ttf, and shuts them down in reverse order.
 */
#include "engine/platform/sdl_session.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace engine::platform {

SdlSession::SdlSession(Uint32 subsystems) : subsystems_(subsystems) {
  if (SDL_InitSubSystem(subsystems_) != 0) {
    throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
  }
  if (TTF_Init() != 0) {
    // The destructor does not run when the constructor throws, so SDL is undone here.
    SDL_QuitSubSystem(subsystems_);
    throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
  }
}

SdlSession::~SdlSession() {
  TTF_Quit();
  SDL_QuitSubSystem(subsystems_);
}

}  // namespace engine::platform
