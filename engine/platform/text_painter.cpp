/*
 * Turns a text item into tinted textures and copies them to the renderer. Both draw and bounds go
 * through entry, which looks in the frame-to-frame cache and on a miss calls build; build gets
 * white rasters from render, directly or through the disk store, and uploads them. Pieces are
 * placed relative to the text's box, and the window position is added on each use. Call endFrame
 * once after a frame's draws and bounds: it drops the entries that neither asked for.
 */
#include "engine/platform/text_painter.h"

#include <cmath>

#include "engine/platform/frame_damage.h"
#include "engine/platform/picture_painter.h"
#include "engine/platform/rich_text.h"
#include "engine/platform/text_layout.h"

namespace engine::platform {
namespace {

int outlinePixels(const DrawText& t, float scale) {
  if (t.outline.a <= 0 || t.outlineWidth <= 0) return 0;
  // A visible outline never rounds away: width 0.5 at scale 0.5 rounds to 0 and becomes 1, while
  // 1.5 at scale 2 gives 3.
  return std::max(1, static_cast<int>(std::lround(t.outlineWidth * scale)));
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, FontLibrary& fonts, RasterStore& store,
                         std::string version)
    : renderer_(renderer), fonts_(fonts), store_(store), version_(std::move(version)) {}

TextPainter::Entry TextPainter::build(const DrawText& text, float scale) {
  RasterSet pieces;
  // A font that cannot be told from another keeps nothing.
  if (!keeping_ || fonts_.stamp().empty()) {
    pieces = render(text, scale);
  } else {
    // The zero bytes keep neighbouring parts apart; without them "a" then "bc" would give the same
    // key as "ab" then "c".
    keptKey_.assign(version_).append(1, '\0').append(fonts_.stamp()).append(1, '\0');
    appendKeptTextKey(keptKey_, text, scale);
    pieces = store_.getSet(keptKey_, [&] { return render(text, scale); });
  }
  Entry entry;
  for (PlacedRaster& piece : pieces) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, piece.raster.surface()));
    // A failed upload leaves out this piece alone; the entry is still cached, so it is not retried
    // while the item stays in use.
    if (!texture) continue;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);  // always drawn pixel for pixel
    entry.pieces.push_back({std::move(texture), piece.at, piece.tint});
  }
  return entry;
}

RasterSet TextPainter::render(const DrawText& text, float scale) {
  std::vector<TextRun> runs = parseRichText(text.text, {text.size, text.color, text.bold});
  // Sizes and box are scaled before the layout, so lines break and runs are placed in output
  // pixels.
  for (TextRun& run : runs) run.style.size *= scale;
  TextBox box{text.box.w * scale, text.box.h * scale, text.halign,
              text.valign,        text.wrap,          text.shrinkToFit};
  std::vector<TextRun> sizeBy;
  if (!text.sizeBy.empty()) {
    sizeBy = parseRichText(text.sizeBy, {text.size, text.color, text.bold});
    for (TextRun& run : sizeBy) run.style.size *= scale;
  }
  TextBlock block = layoutTextSizedBy(runs, sizeBy, box, fonts_);

  RasterSet pieces;
  auto addPiece = [&](const PlacedRun& run, int outline, const Color& color) {
    TTF_Font* font = fonts_.font(run.style, outline);
    if (!font) return;
    SurfacePtr surface(
        TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) return;
    // An outlined surface has an extra border of `outline` pixels on each side, so it starts that
    // much further up and left: x 10.4 with outline 2 gives 8, and the plain glyphs at 10 land
    // inside it.
    SDL_Rect dst{static_cast<int>(std::lround(run.x)) - outline,
                 static_cast<int>(std::lround(run.y)) - outline, surface->w, surface->h};
    pieces.push_back({std::move(surface), dst, color});
  };
  // All outlines first, so that no outline covers the glyphs of a neighbouring run.
  int outline = outlinePixels(text, scale);
  // Pass 0 draws outlines and pass 1 the glyphs; without an outline only pass 1 runs.
  for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
    for (const TextLine& line : block.lines) {
      for (const PlacedRun& run : line.runs) {
        if (run.text.find_first_not_of(" \t") == std::string::npos) continue;
        if (pass == 0)
          addPiece(run, outline, text.outline);
        else
          addPiece(run, 0, run.style.color);
      }
    }
  }
  return pieces;
}

TextPainter::Entry* TextPainter::entry(const DrawText& text, float scale) {
  // A fully transparent text colour hides the outline too, whatever the outline's own alpha.
  if (text.text.empty() || text.color.a <= 0) return nullptr;
  auto it = cache_.find(TextCacheProbe{text, scale});
  if (it == cache_.end()) it = cache_.emplace(TextCacheKey{text, scale}, build(text, scale)).first;
  it->second.used = true;
  // The pointer holds while other entries are added, since the map's elements don't move, but not
  // past an endFrame that erases this one.
  return &it->second;
}

SDL_Point TextPainter::origin(const DrawText& text, const Letterbox& box) {
  Rect origin = box.toWindow(text.box);
  return {static_cast<int>(std::lround(origin.x)), static_cast<int>(std::lround(origin.y))};
}

void TextPainter::draw(const DrawText& text, const Letterbox& box) {
  Entry* cached = entry(text, box.scale);
  if (!cached) return;
  const SDL_Point at = origin(text, box);
  for (const Piece& piece : cached->pieces) {
    setTint(piece.texture.get(), piece.color);
    SDL_Rect dst{at.x + piece.dst.x, at.y + piece.dst.y, piece.dst.w, piece.dst.h};
    SDL_RenderCopy(renderer_, piece.texture.get(), nullptr, &dst);
  }
}

SDL_Rect TextPainter::bounds(const DrawText& text, const Letterbox& box) {
  SDL_Rect covered{0, 0, 0, 0};
  const Entry* cached = entry(text, box.scale);
  if (!cached) return covered;
  const SDL_Point at = origin(text, box);
  for (const Piece& piece : cached->pieces) {
    covered = unite(covered, {at.x + piece.dst.x, at.y + piece.dst.y, piece.dst.w, piece.dst.h});
  }
  return covered;
}

void TextPainter::endFrame() {
  std::erase_if(cache_, [](const auto& item) { return !item.second.used; });
  // Cleared for the next frame, in which an entry must be asked for again to survive.
  for (auto& [key, entry] : cache_) entry.used = false;
}

}  // namespace engine::platform
