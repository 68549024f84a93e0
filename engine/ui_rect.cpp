/*
 * Finds an element's canvas rectangle by recursing up to the outermost RectTransform, then
 * applying anchors, offsets and scales on the way back down. Nothing is cached, so each call walks
 * the chain again. Only the drawing variant includes visualScale, so a pressed button shrinks on
 * screen but keeps its full hit area.
 */
#include "engine/ui_rect.h"

#include <cmath>

#include "engine/object.h"

namespace engine {

namespace {
struct Placed {
  Rect rect;
  float sx = 1, sy = 1;  // scale that applies to offsets inside this element
};

const RectTransform* parentRectOf(const RectTransform& e) {
  // Ancestors without a RectTransform are passed over, and their scale is not counted.
  for (Object* o = e.object().parent(); o; o = o->parent())
    if (auto* r = o->get<RectTransform>()) return r;
  return nullptr;
}

Placed place(const RectTransform& e, bool forDrawing) {
  Placed parent{{0, 0, canvasWidth, canvasHeight}, 1, 1};
  if (const RectTransform* p = parentRectOf(e)) parent = place(*p, forDrawing);
  float own = forDrawing ? e.visualScale : 1;
  Vec3 s = e.object().scale;
  // The sign is dropped so that a negative scale cannot give a negative width or height.
  float osx = std::fabs(s.x) * own, osy = std::fabs(s.y) * own;
  Placed out;
  out.sx = parent.sx * osx;
  out.sy = parent.sy * osy;
  if (e.stretch) {
    Rect base{parent.rect.x + e.inset * parent.sx, parent.rect.y + e.inset * parent.sy,
              parent.rect.w - 2 * e.inset * parent.sx, parent.rect.h - 2 * e.inset * parent.sy};
    Vec2 c = base.center();
    out.rect = {c.x - base.w * osx / 2, c.y - base.h * osy / 2, base.w * osx, base.h * osy};
  } else {
    Vec2 anchorPoint{parent.rect.x + e.anchor.x * parent.rect.w,
                     parent.rect.y + e.anchor.y * parent.rect.h};
    // The offset takes the parent's scale, the size also the element's own: with parent 2, own
    // 0.5, pos.x 10 and size.x 100, the centre lies 20 from the anchor and the width is 100.
    Vec2 c{anchorPoint.x + e.pos.x * parent.sx, anchorPoint.y + e.pos.y * parent.sy};
    float w = e.size.x * out.sx, h = e.size.y * out.sy;
    out.rect = {c.x - w / 2, c.y - h / 2, w, h};
  }
  return out;
}
}  // namespace

Rect RectTransform::compute(bool forDrawing) const {
  return place(*this, forDrawing).rect;
}
Rect RectTransform::screenRect() const {
  return compute(false);
}
Rect RectTransform::drawRect() const {
  return compute(true);
}

}  // namespace engine
