#pragma once
// Rasters of pictures kept on disk between runs, so that a start draws only the pictures (or
// sizes) that changed: a full-screen SVG costs about a tenth of a second to draw, its stored
// raster a few milliseconds to read. A raster is found by the picture's bytes and the size it
// was drawn at, so an edited picture or a new window size draws afresh. Rasters drawn together
// (a text's runs and outlines) are kept as one set, in one file. The folder is kept under a size
// limit, the least recently used files going first.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"
#include "engine/platform/raster.h"
#include "engine/platform/sdl_handles.h"

namespace engine::platform {

// One of several rasters drawn together (the pieces of a text): where it goes, relative to
// the others, and the tint it is shown with.
struct PlacedRaster {
  Raster raster;
  SDL_Rect at;
  Color tint;
};
using RasterSet = std::vector<PlacedRaster>;

class RasterStore {
 public:
  static constexpr std::uintmax_t kLimitBytes = 256u << 20;  // the folder's size at most

  // `folder` empty: nothing is kept, every raster is drawn.
  explicit RasterStore(std::string folder);

  // The raster of a picture with these bytes at the size named by `size` (any text that tells
  // sizes apart): read from the folder (mapped in place) when drawn before, else drawn by
  // `draw` and kept.
  Raster get(std::string_view bytes, const std::string& size,
             const std::function<SurfacePtr()>& draw);
  // The rasters drawn together for `bytes` (all that makes their pixels), found and kept in
  // one file as get's.
  RasterSet getSet(std::string_view bytes, const std::function<RasterSet()>& draw);

 private:
  std::string fileFor(std::string_view bytes, std::string_view size, const char* extension) const;
  static void touch(const std::string& file);
  void keepUnderTheLimit() const;

  std::string folder_;
};

}  // namespace engine::platform
