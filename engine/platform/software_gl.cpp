#include "engine/platform/software_gl.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <initializer_list>

namespace engine::platform {

bool onlySoftwareGl([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  // SDL has libX11 loaded already; asking it by name adds no link dependency.
  void* x11 = SDL_LoadObject("libX11.so.6");
  if (!x11) return false;
  using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
  auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(x11, "XQueryExtension"));
  // Without the query nothing is known: keep GL. The first extension that answers settles it.
  const auto answers = [&](const char* extension) {
    int opcode = 0, event = 0, error = 0;
    return query(info.info.x11.display, extension, &opcode, &event, &error) != 0;
  };
  const std::initializer_list<const char*> gpuExtensions{"DRI3", "DRI2", "NV-GLX"};
  const bool gpu = !query || std::any_of(gpuExtensions.begin(), gpuExtensions.end(), answers);
  SDL_UnloadObject(x11);
  return !gpu;
#else
  return false;
#endif
}

}  // namespace engine::platform
