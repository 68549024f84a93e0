#include "engine/platform/frame_renderer.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <variant>

namespace engine::platform {

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, const PlatformOptions& options)
    : renderer_(renderer),
      textures_(renderer),
      fonts_(options.fontFile),
      pictures_(renderer, textures_, options.artDir),
      shapes_(renderer, textures_),
      texts_(renderer, fonts_) {}

void FrameRenderer::draw(const DrawList& frame, int outputWidth, int outputHeight) {
  Letterbox box = Letterbox::fit(static_cast<float>(outputWidth), static_cast<float>(outputHeight));
  auto byte = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, byte(frame.clear.r), byte(frame.clear.g), byte(frame.clear.b),
                         255);
  SDL_RenderClear(renderer_);
  // Nothing spills into the bars.
  SDL_Rect canvas{static_cast<int>(std::lround(box.offset.x)),
                  static_cast<int>(std::lround(box.offset.y)),
                  static_cast<int>(std::lround(kCanvasWidth * box.scale)),
                  static_cast<int>(std::lround(kCanvasHeight * box.scale))};
  SDL_RenderSetClipRect(renderer_, &canvas);
  for (const DrawItem& item : frame.items) {
    std::visit(
        [&](const auto& it) {
          using T = std::decay_t<decltype(it)>;
          if constexpr (std::is_same_v<T, DrawPicture>)
            pictures_.draw(it, box);
          else if constexpr (std::is_same_v<T, DrawShape>)
            shapes_.draw(it, box);
          else
            texts_.draw(it, box);
        },
        item);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.endFrame();
}

bool FrameRenderer::savePng(const std::string& path, int width, int height) {
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface ||
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                           surface->pitch) != 0 ||
      IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    std::fprintf(stderr, "screenshot %s failed: %s\n", path.c_str(), SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine::platform
