#include "engine/platform/texture_cache.h"

namespace engine::platform {

TextureCache::TextureCache(SDL_Renderer* renderer, size_t budgetBytes)
    : renderer_(renderer), textures_(budgetBytes) {}

SDL_Texture* TextureCache::get(const std::string& key, const std::function<SurfacePtr()>& make) {
  if (TexturePtr* found = textures_.find(key)) return found->get();
  SurfacePtr surface = make();
  if (!surface) return nullptr;
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  size_t bytes = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4;
  return textures_.insert(key, std::move(texture), bytes).get();
}

}  // namespace engine::platform
