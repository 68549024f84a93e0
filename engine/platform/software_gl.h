#pragma once
// Whether the only GL a window could draw with is a software rasteriser. Mesa falls back to
// llvmpipe when the X display offers no direct rendering (no DRI2 or DRI3) and no vendor GL:
// it then draws on the CPU through a compiled pipeline, for several times the CPU and ~70 MB
// more memory than SDL's own software renderer needs for the same frames.
#include <SDL.h>

namespace engine::platform {

// True when the window's display surely has no GPU to draw with; false when it may have one
// or cannot be asked (not X11).
bool onlySoftwareGl(SDL_Window* window);

}  // namespace engine::platform
