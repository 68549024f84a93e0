/*
 * Turns the object tree into a flat list of things to draw. One walk sorts what is shown into four
 * lists, one for the world and three for the UI; only the world's is then sorted, while the UI
 * keeps the order of the walk, so children cover their parents. The world goes through the main
 * camera and into the frame first, so the UI covers it. The lists hold raw pointers into the tree
 * and are refilled on each build.
 */
#include "engine/render.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/tilemap.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect.h"
#include "engine/ui_slider.h"

namespace engine::detail {

namespace {
// Either `sprite` or `map` is set; the other is null.
struct WorldItem {
  int order;
  bool ySort;
  float y;
  const SpriteRenderer* sprite;
  const TileMap* map;
};

struct UiItem {
  const Graphic* graphic;  // one of the two
  const Slider* slider;
  const RectTransform* rect;
};

}  // namespace

// The frame's pictures in drawing order: the world's by sorting order, then the elements that
// go with the world, then the screens' in tree order, then what goes on top of them.
struct Collected {
  std::vector<WorldItem> world;
  std::vector<UiItem> withTheWorld, screens, onTop;
};


namespace {

enum class UiLayer { screens, withTheWorld, onTop };

void collect(const Object& o, const RectTransform* uiParent, UiLayer layer, Collected& out) {
  if (!o.activeSelf() || o.removed()) return;
  const RectTransform* rect = o.get<RectTransform>();
  // Honoured only on the topmost RectTransform of a branch, while `onTop` counts at any depth;
  // both pass down to the children.
  if (rect && !uiParent && rect->withTheWorld) layer = UiLayer::withTheWorld;
  if (rect && rect->onTop) layer = UiLayer::onTop;
  // An object without its own RectTransform takes the nearest one above, so sprites and tile maps
  // below a UI element are not collected.
  if (!rect) rect = uiParent;
  std::vector<UiItem>& ui = layer == UiLayer::withTheWorld ? out.withTheWorld
                            : layer == UiLayer::onTop      ? out.onTop
                                                           : out.screens;
  for (auto& b : o.behaviours()) {
    if (!b->isActiveAndEnabled()) continue;
    if (rect) {
      if (const Graphic* g = b->asGraphic())
        ui.push_back({g, nullptr, rect});
      else if (const Slider* s = b->asSlider())
        ui.push_back({nullptr, s, rect});
    } else if (const SpriteRenderer* s = b->asSprite()) {
      out.world.push_back({s->sortingOrder, s->ySort, o.worldPosition().y, s, nullptr});
    } else if (const TileMap* m = b->asTileMap()) {
      out.world.push_back({m->sortingOrder, false, 0, nullptr, m});
    }
  }
  for (auto& c : o.children()) collect(*c, rect, layer, out);
}

void drawUi(const std::vector<UiItem>& items, DrawList& frame) {
  for (auto& item : items) {
    Rect r = item.rect->drawRect();
    if (item.graphic)
      item.graphic->draw(frame, r);
    else
      item.slider->draw(frame, r);
  }
}

Rect project(const Camera& cam, Rect world) {
  // World y grows upward and a rect's y is its lower edge: one at y 3 and 2 high has its top at y
  // 5.
  Vec2 topLeft = cam.worldToScreen({world.x, world.y + world.h, 0});
  return {topLeft.x, topLeft.y, world.w * cam.pixelsPerUnit, world.h * cam.pixelsPerUnit};
}

bool onCanvas(Rect r) {
  return r.x < canvasWidth && r.y < canvasHeight && r.x + r.w > 0 && r.y + r.h > 0;
}
}  // namespace

DrawListBuilder::DrawListBuilder() : collected_(std::make_unique<Collected>()) {}
DrawListBuilder::~DrawListBuilder() = default;

void DrawListBuilder::build(const std::vector<std::unique_ptr<Object>>& roots, DrawList& frame) {
  frame.items.clear();
  Collected& collected = *collected_;
  collected.world.clear();
  collected.withTheWorld.clear();
  collected.screens.clear();
  collected.onTop.clear();
  for (auto& r : roots) collect(*r, nullptr, UiLayer::screens, collected);
  std::vector<WorldItem>& world = collected.world;

  // Without a main camera the world is left out, and the UI is still drawn.
  if (const Camera* cam = Camera::main()) {
    // Later in sorting order is in front; among y-sorted items of one order, lower is in front.
    std::stable_sort(world.begin(), world.end(), [](const WorldItem& a, const WorldItem& b) {
      if (a.order != b.order) return a.order < b.order;
      // Within one order, items without y-sort come first and so lie behind; ties keep tree order
      // because the sort is stable.
      if (a.ySort != b.ySort) return !a.ySort;
      return a.ySort && a.y > b.y;
    });
    for (auto& item : world) {
      if (item.sprite) {
        const SpriteRenderer& s = *item.sprite;
        if (s.picture.empty() || s.color.a <= 0) continue;  // nothing to see
        Rect dst = project(*cam, s.worldRect());
        if (onCanvas(dst))
          frame.items.push_back(
              DrawPicture{s.picture, dst, s.color, s.object().worldScale().x < 0, 0, s.still});
        continue;
      }
      const TileMap& m = *item.map;
      Vec3 origin = m.object().worldPosition();
      for (auto& [cell, picture] : m.tiles()) {
        // A cell is (row, column): with the origin at (10, 20), cell (3, 5) covers the unit square
        // from (15, 23).
        Rect dst = project(*cam, {origin.x + cell.second, origin.y + cell.first, 1, 1});
        if (onCanvas(dst)) frame.items.push_back(DrawPicture{picture, dst, m.color});
      }
    }
  }

  drawUi(collected.withTheWorld, frame);
  drawUi(collected.screens, frame);
  drawUi(collected.onTop, frame);
}

}  // namespace engine::detail
