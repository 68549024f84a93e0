#include "engine/platform/frame_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <variant>

#include "engine/platform/colour_channel.h"
#include "engine/platform/png_file.h"

namespace engine::platform {

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, const PlatformOptions& options)
    : renderer_(renderer),
      textures_(renderer),
      fonts_(options.fontFile),
      pictures_(renderer, textures_, options.artDir, options.rasterFolder),
      shapes_(renderer, textures_),
      texts_(renderer, fonts_),
      backdrop_(renderer) {}

void FrameRenderer::draw(const DrawList& frame, int outputWidth, int outputHeight) {
  textures_.fitOutput(outputWidth, outputHeight);
  Letterbox box = Letterbox::fit(static_cast<float>(outputWidth), static_cast<float>(outputHeight));
  BackdropPlan plan = planBackdrop(frame.items, previousStill_);
  collectStill(frame.items, previousStill_);
  if (plan.layer.empty() || !showBackdrop(frame, plan.layer, box, outputWidth, outputHeight)) {
    clear(frame.clear);
    plan.live.resize(frame.items.size());
    std::iota(plan.live.begin(), plan.live.end(), size_t{0});
  }
  beginCanvas(box);
  for (size_t i : plan.live) drawItem(frame.items[i], box);
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.endFrame();
}

DrawList FrameRenderer::visiblePart(const DrawList& frame, int outputWidth, int outputHeight) {
  const Letterbox box =
      Letterbox::fit(static_cast<float>(outputWidth), static_cast<float>(outputHeight));
  auto hidesAll = [&](const DrawItem& item) {
    if (const auto* p = std::get_if<DrawPicture>(&item)) return pictures_.coversTheCanvas(*p, box);
    if (const auto* s = std::get_if<DrawShape>(&item))
      return s->fill.a >= 1 && s->radius <= 0 && s->dst.x <= 0 && s->dst.y <= 0 &&
             s->dst.x + s->dst.w >= kCanvasWidth && s->dst.y + s->dst.h >= kCanvasHeight;
    return false;
  };
  auto cover = std::find_if(frame.items.rbegin(), frame.items.rend(), hidesAll);
  if (cover == frame.items.rend()) return frame;
  return DrawList{frame.clear, {std::prev(cover.base()), frame.items.end()}};
}

bool FrameRenderer::showBackdrop(const DrawList& frame, const std::vector<size_t>& layer,
                                 const Letterbox& box, int outputWidth, int outputHeight) {
  if (!backdrop_.holds(frame.items, layer, frame.clear, outputWidth, outputHeight)) {
    if (!backdrop_.beginPaint(frame.items, layer, frame.clear, outputWidth, outputHeight))
      return false;
    clear(frame.clear);
    beginCanvas(box);
    for (size_t i : layer) pictures_.draw(std::get<DrawPicture>(frame.items[i]), box);
    backdrop_.endPaint();
  }
  backdrop_.copy();
  return true;
}

void FrameRenderer::clear(Color colour) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, channelByte(colour.r), channelByte(colour.g),
                         channelByte(colour.b), 255);
  SDL_RenderClear(renderer_);
}

// Nothing spills into the bars.
void FrameRenderer::beginCanvas(const Letterbox& box) {
  SDL_Rect canvas{static_cast<int>(std::lround(box.offset.x)),
                  static_cast<int>(std::lround(box.offset.y)),
                  static_cast<int>(std::lround(kCanvasWidth * box.scale)),
                  static_cast<int>(std::lround(kCanvasHeight * box.scale))};
  SDL_RenderSetClipRect(renderer_, &canvas);
}

void FrameRenderer::drawItem(const DrawItem& item, const Letterbox& box) {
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
