#pragma once
// Draws a DrawList onto an SDL renderer's current target, letterboxed, and reads frames
// back as PNG files. Shared by the windowed and the headless backend.
#include <optional>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/platform.h"
#include "engine/platform/backdrop_layer.h"
#include "engine/platform/backdrop_plan.h"
#include "engine/platform/font_library.h"
#include "engine/platform/frame_damage.h"
#include "engine/platform/picture_painter.h"
#include "engine/platform/shape_painter.h"
#include "engine/platform/text_painter.h"
#include "engine/platform/texture_cache.h"

namespace engine::platform {

class FrameRenderer {
 public:
  FrameRenderer(SDL_Renderer* renderer, const PlatformOptions& options);

  // How many of `frame`'s first items cannot be seen at that output size: those before the
  // last item that hides the whole canvas (a screen drawn over the scene behind it), else none.
  size_t hiddenItems(const DrawList& frame, int outputWidth, int outputHeight);

  // Draws `frame` into the current target of `outputWidth` x `outputHeight` pixels.
  void draw(const DrawList& frame, int outputWidth, int outputHeight);

  // Draws `frame` into a target that shows `previous` at the same size (drawn by this
  // method), only where the two differ, or all of it when `whole`; returns the rectangles of
  // the target it drew into, none when nothing seen changed. For a target whose pixels stay
  // from frame to frame: the software renderer's window.
  std::vector<SDL_Rect> drawChanged(const DrawList& previous, const DrawList& frame,
                                    int outputWidth, int outputHeight, bool whole);

  // Saves the current target (which must be `width` x `height`) as PNG; false on failure.
  bool savePng(const std::string& path, int width, int height);

  // The GPU lost what it had drawn into textures: cached layers are painted again.
  void forgetDrawnLayers() { backdrop_.forget(); }

  // The first frame is on screen: texts from here on are not kept on disk (see TextPainter).
  void firstFrameShown() { texts_.keepNoMore(); }

 private:
  // Paints the cached backdrop of `frame.items[layer]` if it changed, only where it changed
  // when that is a small part; false when there is no layer to draw into.
  bool paintBackdrop(const DrawList& frame, const std::vector<size_t>& layer, const Letterbox& box,
                     int outputWidth, int outputHeight);
  // The item is drawn without scaling, so a clip through it leaves its pixels as they are.
  bool copiedPixelForPixel(const DrawItem& item, const Letterbox& box);
  // Where the output must be drawn again: around the items `change` found gone (their
  // `before` bounds) and added (their `now` bounds), grown over the `scaled` items a clip must
  // not cut; nullopt past about half the output.
  static std::optional<std::vector<SDL_Rect>> damage(const FrameChange& change,
                                                     const std::vector<SDL_Rect>& before,
                                                     const std::vector<SDL_Rect>& now,
                                                     const std::vector<SDL_Rect>& scaled,
                                                     const Letterbox& box, int outputWidth,
                                                     int outputHeight);
  // The window pixels an item may touch, and those of each item of a frame.
  static SDL_Rect pictureBounds(const DrawPicture& picture, const Letterbox& box);
  SDL_Rect itemBounds(const DrawItem& item, const Letterbox& box);
  std::vector<SDL_Rect> itemBounds(const DrawList& frame, const Letterbox& box);
  void clear(Color colour);
  // Sets `area` to `colour` as it is, within the clip.
  void fill(const SDL_Rect& area, Color colour);
  static SDL_Rect canvasRect(const Letterbox& box);
  void beginCanvas(const Letterbox& box);
  void drawItem(const DrawItem& item, const Letterbox& box);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  FontLibrary fonts_;
  PicturePainter pictures_;
  ShapePainter shapes_;
  TextPainter texts_;
  BackdropLayer backdrop_;
  std::vector<DrawPicture> previousStill_;
  // What drawChanged drew last: each item's bounds, at that output size.
  std::vector<SDL_Rect> drawnBounds_;
  int drawnWidth_ = 0, drawnHeight_ = 0;
};

}  // namespace engine::platform
