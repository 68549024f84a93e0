/*
 * Turns a frame's item list into renderer calls, either for the whole output (draw) or only inside
 * the rectangles that differ from the last frame (drawChanged). Both first split the items into a
 * still layer, kept painted in the backdrop, and live items drawn over it; when the layer is empty
 * or cannot be painted, every item is live. Clip rectangles confine the drawing, and both lift the
 * clip at their end. drawChanged relies on the bounds and size stored by its previous call, and
 * one damage calculation serves both the output and the backdrop.
 */
#include "engine/platform/frame_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <variant>

#include "engine/platform/colour_channel.h"
#include "engine/platform/frame_damage.h"
#include "engine/platform/png_file.h"

namespace engine::platform {
namespace {

// The whole pixels around `r`, with two of margin for the rounding and the filtering at the
// edges.
SDL_Rect outward(const Rect& r) {
  // Floor and ceil, unlike a cast, also round outward for negative coordinates. With x 10.3 and w
  // 5.2, x0 is 8 and x1 is 18, so the width is 10.
  const int x0 = static_cast<int>(std::floor(r.x)) - 2, y0 = static_cast<int>(std::floor(r.y)) - 2;
  const int x1 = static_cast<int>(std::ceil(r.x + r.w)) + 2;
  const int y1 = static_cast<int>(std::ceil(r.y + r.h)) + 2;
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// Members are built in the order the header declares them. pictures_.store() is called while
// shapes_ and texts_ are being built, so pictures_ must stay declared before both.
FrameRenderer::FrameRenderer(SDL_Renderer* renderer, const PlatformOptions& options)
    : renderer_(renderer),
      textures_(renderer),
      fonts_(options.fontFile, options.rasterFolder),
      pictures_(renderer, textures_, options.artDir, options.rasterFolder),
      shapes_(renderer, textures_, pictures_.store()),
      texts_(renderer, fonts_, pictures_.store(), options.version),
      backdrop_(renderer) {}

void FrameRenderer::draw(const DrawList& frame, int outputWidth, int outputHeight) {
  textures_.fitOutput(outputWidth, outputHeight);
  Letterbox box = Letterbox::fit(static_cast<float>(outputWidth), static_cast<float>(outputHeight));
  // The plan needs the still pictures of the frame before, so previousStill_ is refreshed only
  // afterwards.
  BackdropPlan plan = planBackdrop(frame.items, previousStill_);
  collectStill(frame.items, previousStill_);
  if (!plan.layer.empty() && paintBackdrop(frame, plan.layer, box, outputWidth, outputHeight)) {
    // paintBackdrop sets clips of its own, so the clip is lifted before the layer is copied.
    SDL_RenderSetClipRect(renderer_, nullptr);
    backdrop_.copy();
  } else {
    clear(frame.clear);
    plan.live.resize(frame.items.size());
    std::iota(plan.live.begin(), plan.live.end(), size_t{0});
  }
  beginCanvas(box);
  for (size_t i : plan.live) drawItem(frame.items[i], box);
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.endFrame();
}

size_t FrameRenderer::hiddenItems(const DrawList& frame, int outputWidth, int outputHeight) {
  const Letterbox box =
      Letterbox::fit(static_cast<float>(outputWidth), static_cast<float>(outputHeight));
  // An item hides everything behind it only if it is opaque, square-cornered and reaches all four
  // canvas edges. Text never counts.
  auto hidesAll = [&](const DrawItem& item) {
    if (const auto* p = std::get_if<DrawPicture>(&item)) return pictures_.coversTheCanvas(*p, box);
    if (const auto* s = std::get_if<DrawShape>(&item))
      return s->fill.a >= 1 && s->radius <= 0 && s->dst.x <= 0 && s->dst.y <= 0 &&
             s->dst.x + s->dst.w >= kCanvasWidth && s->dst.y + s->dst.h >= kCanvasHeight;
    return false;
  };
  // The search runs from the last item back, so it finds the topmost cover. base() points one past
  // it: with the cover at index 3, base() is at 4, prev gives 3, and the items 0 to 2 are hidden.
  const auto cover = std::find_if(frame.items.rbegin(), frame.items.rend(), hidesAll);
  if (cover == frame.items.rend()) return 0;
  return static_cast<size_t>(std::prev(cover.base()) - frame.items.begin());
}

std::vector<SDL_Rect> FrameRenderer::drawChanged(const DrawList& previous, const DrawList& frame,
                                                 int outputWidth, int outputHeight, bool whole) {
  textures_.fitOutput(outputWidth, outputHeight);
  const Letterbox box =
      Letterbox::fit(static_cast<float>(outputWidth), static_cast<float>(outputHeight));
  std::vector<SDL_Rect> bounds = itemBounds(frame, box);
  BackdropPlan plan = planBackdrop(frame.items, previousStill_);
  collectStill(frame.items, previousStill_);
  const bool layered =
      !plan.layer.empty() && paintBackdrop(frame, plan.layer, box, outputWidth, outputHeight);
  if (!layered) {
    plan.live.resize(frame.items.size());
    std::iota(plan.live.begin(), plan.live.end(), size_t{0});
  }

  // The whole output is the fallback, kept unless the checks below allow a comparison.
  const SDL_Rect output{0, 0, outputWidth, outputHeight};
  std::vector<SDL_Rect> rects{output};
  // drawnBounds_ is indexed like previous.items, so the item counts must agree before it may be
  // used. A new output size moves the items and a new clear colour changes the bare background, so
  // both also force a whole redraw.
  if (!whole && outputWidth == drawnWidth_ && outputHeight == drawnHeight_ &&
      previous.clear == frame.clear && previous.items.size() == drawnBounds_.size()) {
    // Pictures in the layer are left out, since they come from the backdrop already painted.
    std::vector<SDL_Rect> scaled;  // live items a clip must not cut
    for (size_t i : plan.live)
      if (!copiedPixelForPixel(frame.items[i], box)) scaled.push_back(bounds[i]);
    // An empty list from damage stands and nothing is drawn; nullopt means too much changed and
    // becomes the whole output.
    rects = damage(compareFrames(previous.items, frame.items), drawnBounds_, bounds, scaled, box,
                   outputWidth, outputHeight)
                .value_or(std::vector<SDL_Rect>{output});
  }

  for (const SDL_Rect& r : rects) {
    // The whole output is cleared without a clip, so the bars are covered too, and is then
    // narrowed to the canvas. Smaller rectangles come from damage, which has already cut them to
    // the canvas.
    const bool all = SDL_RectEquals(&r, &output);
    SDL_RenderSetClipRect(renderer_, all ? nullptr : &r);
    if (layered) {
      backdrop_.copy();
    } else if (all) {
      clear(frame.clear);
    } else {
      fill(r, frame.clear);
    }
    if (all) beginCanvas(box);
    // Unchanged items that reach into the rectangle are drawn again as well, in their original
    // order, because the background there was just replaced.
    for (size_t i : plan.live)
      if (all || SDL_HasIntersection(&r, &bounds[i])) drawItem(frame.items[i], box);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.endFrame();
  // These must describe the frame now on the target, so they are stored even when no rectangle was
  // drawn.
  drawnBounds_ = std::move(bounds);
  drawnWidth_ = outputWidth;
  drawnHeight_ = outputHeight;
  return rects;
}

SDL_Rect FrameRenderer::pictureBounds(const DrawPicture& p, const Letterbox& box) {
  if (p.tint.a <= 0) return {0, 0, 0, 0};
  Rect r = box.toWindow(p.dst);
  if (p.rotation != 0) {  // the square around the circle it turns in
    // Half the diagonal reaches the corners at any angle: a 30 x 40 picture has a diagonal of 50,
    // so it gets a 50 x 50 square around its centre.
    const float radius = std::hypot(r.w, r.h) / 2;
    const Vec2 c = r.center();
    r = {c.x - radius, c.y - radius, 2 * radius, 2 * radius};
  }
  return outward(r);
}

SDL_Rect FrameRenderer::itemBounds(const DrawItem& item, const Letterbox& box) {
  // What shows nothing covers nothing, so it may change without a redraw.
  const SDL_Rect nothing{0, 0, 0, 0};
  if (const auto* p = std::get_if<DrawPicture>(&item)) return pictureBounds(*p, box);
  if (const auto* s = std::get_if<DrawShape>(&item)) {
    const bool outlined = s->stroke.a > 0 && s->strokeWidth > 0;
    return s->fill.a > 0 || outlined ? outward(box.toWindow(s->dst)) : nothing;
  }
  return texts_.bounds(std::get<DrawText>(item), box);
}

std::vector<SDL_Rect> FrameRenderer::itemBounds(const DrawList& frame, const Letterbox& box) {
  std::vector<SDL_Rect> bounds;
  bounds.reserve(frame.items.size());
  for (const DrawItem& item : frame.items) bounds.push_back(itemBounds(item, box));
  return bounds;
}

bool FrameRenderer::copiedPixelForPixel(const DrawItem& item, const Letterbox& box) {
  if (const auto* p = std::get_if<DrawPicture>(&item))
    return pictures_.copiedPixelForPixel(*p, box);
  // A plain rectangle is filled, a rounded one copied from a raster of its pixel size, and
  // text pieces are copied at their own size.
  return true;
}

std::optional<std::vector<SDL_Rect>> FrameRenderer::damage(const FrameChange& change,
                                                          const std::vector<SDL_Rect>& before,
                                                          const std::vector<SDL_Rect>& now,
                                                          const std::vector<SDL_Rect>& scaled,
                                                          const Letterbox& box, int outputWidth,
                                                          int outputHeight) {
  std::vector<SDL_Rect> changed;
  // An item that moved is in both lists, so its old place is cleared and its new one drawn.
  for (size_t i : change.gone) changed.push_back(before[i]);
  for (size_t i : change.added) changed.push_back(now[i]);
  std::vector<SDL_Rect> rects = settleDamage(std::move(changed), scaled, canvasRect(box));
  // Past about half the output, many small pieces cost more than one whole.
  long area = 0;
  // The settled rectangles do not overlap, so their areas simply add up. At 1920 x 1080, 1036800
  // pixels are still accepted and one more gives nullopt.
  for (const SDL_Rect& r : rects) area += static_cast<long>(r.w) * r.h;
  if (2 * area > static_cast<long>(outputWidth) * outputHeight) return std::nullopt;
  return rects;
}

bool FrameRenderer::paintBackdrop(const DrawList& frame, const std::vector<size_t>& layer,
                                  const Letterbox& box, int outputWidth, int outputHeight) {
  if (backdrop_.holds(frame.items, layer, frame.clear, outputWidth, outputHeight)) return true;
  // A picture or two joined or left the layer (a figure walked behind one): only around them
  // is the layer painted again.
  if (backdrop_.holdsAt(frame.clear, outputWidth, outputHeight)) {
    const std::vector<DrawPicture>& before = backdrop_.pictures();
    std::vector<DrawPicture> after;
    // The layer may hold only indices of pictures; std::get throws for another kind of item.
    for (size_t i : layer) after.push_back(std::get<DrawPicture>(frame.items[i]));
    std::vector<SDL_Rect> beforeBounds, afterBounds, scaled;
    for (const DrawPicture& p : before) beforeBounds.push_back(pictureBounds(p, box));
    for (const DrawPicture& p : after) {
      afterBounds.push_back(pictureBounds(p, box));
      if (!pictures_.copiedPixelForPixel(p, box)) scaled.push_back(afterBounds.back());
    }
    // The comparison with the pictures the backdrop holds is finished before beginPaint is given
    // the new layer.
    const std::optional<std::vector<SDL_Rect>> rects =
        damage(compareFrames(before, after), beforeBounds, afterBounds, scaled, box, outputWidth,
               outputHeight);
    // When the damage is too large or painting cannot begin, control falls through to the full
    // repaint below.
    if (rects && backdrop_.beginPaint(frame.items, layer, frame.clear, outputWidth, outputHeight)) {
      for (const SDL_Rect& r : *rects) {
        SDL_RenderSetClipRect(renderer_, &r);
        fill(r, frame.clear);
        // afterBounds runs parallel to `after`, not to frame.items, so both are read with the same
        // position in the layer.
        for (size_t i = 0; i < after.size(); ++i)
          if (SDL_HasIntersection(&r, &afterBounds[i])) pictures_.draw(after[i], box);
      }
      backdrop_.endPaint();
      return true;
    }
  }
  // On false the callers treat every item as live, so the frame is still drawn, only without the
  // cached layer.
  if (!backdrop_.beginPaint(frame.items, layer, frame.clear, outputWidth, outputHeight))
    return false;
  clear(frame.clear);
  beginCanvas(box);
  for (size_t i : layer) pictures_.draw(std::get<DrawPicture>(frame.items[i]), box);
  backdrop_.endPaint();
  return true;
}

void FrameRenderer::clear(Color colour) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, channelByte(colour.r), channelByte(colour.g),
                         channelByte(colour.b), 255);
  SDL_RenderClear(renderer_);
}

void FrameRenderer::fill(const SDL_Rect& area, Color colour) {
  // Without blending the colour replaces what the last frame left there.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, channelByte(colour.r), channelByte(colour.g),
                         channelByte(colour.b), 255);
  SDL_RenderFillRect(renderer_, &area);
}

SDL_Rect FrameRenderer::canvasRect(const Letterbox& box) {
  return {static_cast<int>(std::lround(box.offset.x)), static_cast<int>(std::lround(box.offset.y)),
          static_cast<int>(std::lround(kCanvasWidth * box.scale)),
          static_cast<int>(std::lround(kCanvasHeight * box.scale))};
}

// Nothing spills into the bars.
void FrameRenderer::beginCanvas(const Letterbox& box) {
  const SDL_Rect canvas = canvasRect(box);
  SDL_RenderSetClipRect(renderer_, &canvas);
}

void FrameRenderer::drawItem(const DrawItem& item, const Letterbox& box) {
  // The last branch takes whatever is neither picture nor shape, so a new kind of item would be
  // handed to the text painter.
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

bool FrameRenderer::savePng(const std::string& path, int width, int height) {
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  std::string problem;
  // The null rectangle reads the whole target, so a surface smaller than the target would be
  // written past its end.
  if (!surface || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                       surface->pixels, surface->pitch) != 0) {
    problem = SDL_GetError();
  } else if (savePngFile(surface.get(), path, problem)) {
    return true;
  }
  std::fprintf(stderr, "screenshot %s failed: %s\n", path.c_str(), problem.c_str());
  return false;
}

}  // namespace engine::platform
