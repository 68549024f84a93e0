/*
 * Uploads rasters as blended textures and keeps them by key in a cache bounded by bytes. A miss in
 * get runs the caller's make, scans the pixels for opacity once and stores both results together.
 * fitOutput moves the byte budget with the output size.
 */
#include "engine/platform/texture_cache.h"

#include <algorithm>

namespace engine::platform {
namespace {

// True when no pixel of the surface lets anything behind it show through.
bool fullyOpaque(SDL_Surface& surface) {
  const Uint32 alpha = surface.format->Amask;
  if (alpha == 0) return true;
  // Pixels are read below as whole 32-bit values without locking; for other surfaces false is the
  // cautious answer, as blending still shows them correctly.
  if (surface.format->BytesPerPixel != 4 || SDL_MUSTLOCK(&surface)) return false;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                      y * surface.pitch);
    for (int x = 0; x < surface.w; ++x)
      if ((row[x] & alpha) != alpha) return false;
  }
  return true;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, size_t budgetBytes)
    : renderer_(renderer), budget_(budgetBytes), textures_(budgetBytes) {}

void TextureCache::fitOutput(int width, int height) {
  const size_t screen = static_cast<size_t>(std::max(width, 1)) * std::max(height, 1) * 4;
  // 1920 x 1080 gives 8 x 8,294,400 = 66,355,200 bytes; 800 x 600 would give 15,360,000, so the 32
  // MiB floor applies.
  const size_t budget = std::max(size_t{32} << 20, 8 * screen);
  if (budget != budget_) {
    budget_ = budget;
    textures_.setBudget(budget);
  }
}

const CachedTexture* TextureCache::get(const std::string& key,
                                       const std::function<Raster()>& make) {
  if (CachedTexture* found = textures_.find(key)) return found;
  const Raster raster = make();
  if (!raster) return nullptr;
  SDL_Surface* surface = raster.surface();
  CachedTexture cached{TexturePtr(SDL_CreateTextureFromSurface(renderer_, surface)),
                       fullyOpaque(*surface)};
  // Failures are not stored, so the next get for this key calls make again.
  if (!cached.texture) return nullptr;
  SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
  size_t bytes = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4;
  return &textures_.insert(key, std::move(cached), bytes);
}

}  // namespace engine::platform
