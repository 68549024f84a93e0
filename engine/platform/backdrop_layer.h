#pragma once
// A texture the size of the output that holds the frame's backdrop: the clear colour and the
// still pictures, painted once and copied in place of the clear while they stay the same.
// With a software GPU, which pays for every pixel and every draw, this takes the wall, the
// floor and their decor down to one copy a frame.
#include <vector>

#include "engine/draw_list.h"
#include "engine/platform/sdl_handles.h"

namespace engine::platform {

class BackdropLayer {
 public:
  explicit BackdropLayer(SDL_Renderer* renderer) : renderer_(renderer) {}

  // True when the layer already shows the pictures `items[layer]` over `clear` at this output
  // size.
  bool holds(const std::vector<DrawItem>& items, const std::vector<size_t>& layer, Color clear,
             int width, int height) const;

  // True when the layer was painted over `clear` at this output size, whatever its pictures:
  // it may be painted again in part.
  bool holdsAt(Color clear, int width, int height) const {
    return painted_ && width == width_ && height == height_ && clear == clear_;
  }
  const std::vector<DrawPicture>& pictures() const { return pictures_; }

  // Makes the layer the render target, to paint those pictures into (what it showed stays);
  // false when the renderer cannot draw into a texture, and the frame must be drawn without
  // the layer.
  bool beginPaint(const std::vector<DrawItem>& items, const std::vector<size_t>& layer, Color clear,
                  int width, int height);
  // Restores the target that was current before beginPaint.
  void endPaint();

  // Copies the layer over the output it was painted for, within the renderer's clip.
  void copy();

  // The contents are gone (the GPU lost its render targets): paint again next time.
  void forget() { painted_ = false; }

 private:
  SDL_Renderer* renderer_;
  TexturePtr texture_;
  int width_ = 0, height_ = 0;
  bool painted_ = false;
  bool unavailable_ = false;
  std::vector<DrawPicture> pictures_;
  Color clear_;
  SDL_Texture* previousTarget_ = nullptr;
};

}  // namespace engine::platform
