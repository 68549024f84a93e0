#pragma once
// Textures made from rasterised surfaces, kept by key until the memory budget pushes the
// least recently used out.
#include <functional>
#include <string>

#include "engine/platform/lru_cache.h"
#include "engine/platform/raster.h"
#include "engine/platform/sdl_handles.h"

namespace engine::platform {

// A cached texture, and whether every one of its pixels is fully covered (such a picture can be
// copied instead of blended when it is shown at full strength).
struct CachedTexture {
  TexturePtr texture;
  bool opaque = false;
};

class TextureCache {
 public:
  // Textures of a software GPU live in main memory, so every cached one counts there: the
  // budget follows the output, see fitOutput.
  explicit TextureCache(SDL_Renderer* renderer, size_t budgetBytes = size_t{64} << 20);

  // The budget for drawing into `width` x `height` pixels: eight screens' worth (what one
  // screen shows with room to spare), at least 32 MiB.
  void fitOutput(int width, int height);

  // The texture for `key`, made from `make()` on a miss; null when `make` gives nothing.
  const CachedTexture* get(const std::string& key, const std::function<Raster()>& make);
  // The texture for `key` when it is cached; null otherwise (nothing is made).
  const CachedTexture* find(const std::string& key) { return textures_.find(key); }

 private:
  SDL_Renderer* renderer_;
  size_t budget_;
  LruCache<CachedTexture> textures_;
};

}  // namespace engine::platform
