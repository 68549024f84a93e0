/*
 * Paints still pictures into a texture and remembers which pictures, clear colour and size it was
 * painted with, so later frames can be compared. A successful beginPaint must be followed by the
 * drawing and endPaint; only then do the holds checks succeed and copy has current contents.
 */
#include "engine/platform/backdrop_layer.h"

#include <algorithm>
#include <cstdio>

namespace engine::platform {

bool BackdropLayer::holds(const std::vector<DrawItem>& items, const std::vector<size_t>& layer,
                          Color clear, int width, int height) const {
  // The four-iterator std::equal also compares lengths, so an added or removed picture is a
  // mismatch.
  return holdsAt(clear, width, height) &&
         std::equal(
             layer.begin(), layer.end(), pictures_.begin(), pictures_.end(),
             [&](size_t i, const DrawPicture& p) { return std::get<DrawPicture>(items[i]) == p; });
}

bool BackdropLayer::beginPaint(const std::vector<DrawItem>& items, const std::vector<size_t>& layer,
                               Color clear, int width, int height) {
  // Stays false until endPaint, so a paint that fails or stops halfway is never taken for a
  // finished layer.
  painted_ = false;
  if (unavailable_) return false;
  if (!texture_ || width != width_ || height != height_) {
    texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     width, height));
    if (!texture_) {
      std::fprintf(stderr, "no backdrop layer, drawing every picture each frame: %s\n",
                   SDL_GetError());
      // Not tried again: later calls return false at once, and the message appears once.
      unavailable_ = true;
      return false;
    }
    width_ = width;
    height_ = height;
    // Copied over everything each frame: no blending, and pixel for pixel.
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
  }
  previousTarget_ = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, texture_.get()) != 0) return false;
  pictures_.clear();
  // Copies the pictures, since indices would mean nothing against the next frame's items.
  for (size_t i : layer) pictures_.push_back(std::get<DrawPicture>(items[i]));
  clear_ = clear;
  return true;
}

void BackdropLayer::endPaint() {
  SDL_SetRenderTarget(renderer_, previousTarget_);
  painted_ = true;
}

void BackdropLayer::copy() {
  const SDL_Rect output{0, 0, width_, height_};
  SDL_RenderCopy(renderer_, texture_.get(), nullptr, &output);
}

}  // namespace engine::platform
