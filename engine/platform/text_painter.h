#pragma once
// Draws DrawText items: lays the text out at output pixel size (so it is crisp at any window
// scale), renders each run once and keeps the textures while the same item keeps being
// drawn. An item not drawn in a frame is dropped at the end of that frame. The rendered runs
// of a start's first frame are kept on disk too, so the next start shows them without laying
// them out.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw_list.h"
#include "engine/platform/font_library.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/raster_store.h"
#include "engine/platform/sdl_handles.h"
#include "engine/platform/text_cache_key.h"

namespace engine::platform {

class TextPainter {
 public:
  // `version`: the program's; texts kept by another version are laid out again (its layout
  // may differ).
  TextPainter(SDL_Renderer* renderer, FontLibrary& fonts, RasterStore& store,
              std::string version);
  void draw(const DrawText& text, const Letterbox& box);
  // The window pixels `text` covers when drawn (empty when it shows nothing); lays it out
  // if it is not cached, and keeps it through this frame's end.
  SDL_Rect bounds(const DrawText& text, const Letterbox& box);
  void endFrame();
  // From now on texts are neither kept on disk nor looked for there. A start's first frame is
  // what the next start shows first too, while the texts of play (a clock, the takings) would
  // fill the folder with files never read again.
  void keepNoMore() { keeping_ = false; }
  size_t cachedItems() const { return cache_.size(); }

 private:
  struct Piece {
    TexturePtr texture;
    SDL_Rect dst;  // pixels, relative to the box's top-left corner
    Color color;
  };
  struct Entry {
    std::vector<Piece> pieces;
    bool used = false;
  };

  Entry build(const DrawText& text, float scale);
  // The text laid out and rendered: a white raster for each run and outline, tinted when drawn.
  RasterSet render(const DrawText& text, float scale);
  // The cached layout of `text`, built when missing; null when the text shows nothing.
  Entry* entry(const DrawText& text, float scale);
  static SDL_Point origin(const DrawText& text, const Letterbox& box);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  RasterStore& store_;
  std::string version_;
  bool keeping_ = true;
  std::string keptKey_;  // reused from text to text
  std::unordered_map<TextCacheKey, Entry, TextCacheKeyHash, TextCacheKeyEqual> cache_;
};

}  // namespace engine::platform
