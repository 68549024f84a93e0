#pragma once
// A raster to make a texture from: a surface with pixels of its own (just drawn), or one over
// a kept raster file mapped in place. A mapped raster costs no fresh memory and no copy before
// the texture's own: a full-window background read that way comes in a third of the time.
#include <memory>

#include "engine/platform/mapped_file.h"
#include "engine/platform/sdl_handles.h"

namespace engine::platform {

class Raster {
 public:
  Raster() = default;
  // Implicit: whatever draws a surface gives a raster.
  Raster(SurfacePtr drawn) : surface_(std::move(drawn)) {}
  // A surface over some of `file`'s bytes, which it keeps (several rasters may share a file).
  Raster(std::shared_ptr<const MappedFile> file, SurfacePtr over)
      : file_(std::move(file)), surface_(std::move(over)) {}

  explicit operator bool() const { return surface_ != nullptr; }
  SDL_Surface* surface() const { return surface_.get(); }
  SDL_Surface* operator->() const { return surface_.get(); }
  // The surface, its pixels free to change: a mapped file's are copied first (null when
  // there is no memory for the copy).
  SDL_Surface* writable();

 private:
  std::shared_ptr<const MappedFile> file_;  // declared first: outlives the surface over it
  SurfacePtr surface_;
};

}  // namespace engine::platform
