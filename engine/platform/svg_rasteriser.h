#pragma once
// Turns picture files and SVG text into surfaces. SVG is drawn at the pixel size it will be
// shown at, so pictures stay sharp on any screen; other formats load at their own size.
#include <string>
#include <string_view>

#include "engine/platform/raster_store.h"
#include "engine/platform/sdl_handles.h"

namespace engine::platform {

bool isSvgPath(std::string_view path);

// The SVG document rasterised to cover `width` x `height` pixels (at least that size, with
// its own aspect); null if it does not parse.
SurfacePtr rasteriseSvg(std::string_view svg, int width, int height);

// A picture file, anything but SVG as stored; null if unreadable. SVG is drawn to fit
// `width` x `height`, and drawn again by one axis if that leaves it short of covering
// `coverWidth` x `coverHeight` (by default the same size): a painter rounds the size up to
// share rasters and asks to cover only what is shown.
SurfacePtr loadPictureFile(const std::string& path, int width, int height, int coverWidth = -1,
                           int coverHeight = -1);
// The same, an SVG's rasters kept in `store`: one drawn before at the same size comes from the
// disk.
Raster loadPictureFile(const std::string& path, int width, int height, int coverWidth,
                       int coverHeight, RasterStore& store);

}  // namespace engine::platform
