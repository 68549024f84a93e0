#pragma once
// Keeps the SDL subsystems a backend needs (and SDL_ttf) initialised for its lifetime.
#include <SDL.h>

namespace engine::platform {

class SdlSession {
 public:
  // Throws std::runtime_error when SDL cannot start.
  explicit SdlSession(Uint32 subsystems);
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

 private:
  Uint32 subsystems_;
};

}  // namespace engine::platform
