#include "engine/platform/mixer_functions.h"

#include <SDL.h>

namespace engine::platform {

#if defined(_WIN32) || defined(__EMSCRIPTEN__)

std::optional<MixerFunctions> loadMixerFunctions(const char*, std::string&) {
  MixerFunctions mix;
#define CAKECAFE_MIXER_LINKED(name) mix.name = &Mix_##name;
  CAKECAFE_MIXER_FUNCTIONS(CAKECAFE_MIXER_LINKED)
#undef CAKECAFE_MIXER_LINKED
  return mix;
}

#else

namespace {

// Fills `function` from the library; false with SDL's reason when it is not there.
template <class Function>
bool lookUp(void* library, const char* name, Function& function, std::string& why) {
  function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
  if (!function) why = SDL_GetError();
  return function != nullptr;
}

}  // namespace

std::optional<MixerFunctions> loadMixerFunctions(const char* library, std::string& why) {
  void* handle = SDL_LoadObject(library);
  if (!handle) {
    why = SDL_GetError();
    return std::nullopt;
  }
  MixerFunctions mix;
  bool found = true;  // up to the first one missing, which `why` names
#define CAKECAFE_MIXER_LOOKED_UP(name) found = found && lookUp(handle, "Mix_" #name, mix.name, why);
  CAKECAFE_MIXER_FUNCTIONS(CAKECAFE_MIXER_LOOKED_UP)
#undef CAKECAFE_MIXER_LOOKED_UP
  if (found) return mix;
  // None of it was called, so a library without the mixer's functions is let go again.
  SDL_UnloadObject(handle);
  return std::nullopt;
}

#endif

}  // namespace engine::platform
