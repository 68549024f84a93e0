#pragma once
// Turns picture files and SVG text into surfaces. SVG is drawn at the pixel size it will be
// shown at, so pictures stay sharp on any screen; other formats load at their own size.
#include <string>
#include <string_view>

#include "engine/platform/sdl_handles.h"

namespace engine::platform {

bool isSvgPath(std::string_view path);

// The SVG document rasterised to cover `width` x `height` pixels (at least that size, with
// its own aspect); null if it does not parse.
SurfacePtr rasteriseSvg(std::string_view svg, int width, int height);

// A picture file; SVG covering `width` x `height`, anything else as stored. Null if unreadable.
SurfacePtr loadPictureFile(const std::string& path, int width, int height);

}  // namespace engine::platform
