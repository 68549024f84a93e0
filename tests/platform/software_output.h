#pragma once
// A frame renderer drawing with SDL's software renderer into a plain surface, its art the
// test fixtures beside this file: two of them draw the same frames two ways, and the pixels
// are compared.
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/platform/frame_renderer.h"

namespace engine::platform::testing_output {

struct SoftwareOutput {
  SurfacePtr surface;
  RendererPtr renderer;
  std::unique_ptr<FrameRenderer> frames;
};

inline SoftwareOutput openSoftwareOutput(int width, int height) {
  PlatformOptions options;
  options.artDir = (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
  SoftwareOutput out;
  out.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  out.renderer.reset(SDL_CreateSoftwareRenderer(out.surface.get()));
  out.frames = std::make_unique<FrameRenderer>(out.renderer.get(), options);
  return out;
}

// The first row in which the top-left `width` x `height` pixels of the two differ, or -1.
inline int firstRowThatDiffers(const SoftwareOutput& a, const SoftwareOutput& b, int width,
                               int height) {
  SDL_RenderFlush(a.renderer.get());
  SDL_RenderFlush(b.renderer.get());
  for (int y = 0; y < height; ++y) {
    const auto* rowA = static_cast<const char*>(a.surface->pixels) +
                       static_cast<size_t>(a.surface->pitch) * y;
    const auto* rowB = static_cast<const char*>(b.surface->pixels) +
                       static_cast<size_t>(b.surface->pitch) * y;
    if (std::memcmp(rowA, rowB, static_cast<size_t>(width) * 4) != 0) return y;
  }
  return -1;
}

inline DrawPicture picture(const char* file, Rect dst, bool still, Color tint = {}) {
  DrawPicture p;
  p.picture = file;
  p.dst = dst;
  p.tint = tint;
  p.still = still;
  return p;
}

}  // namespace engine::platform::testing_output
