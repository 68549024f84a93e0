/*
 * Keeps a value in 0..1 that code, keys and the pointer can set, and draws it as a bar with a
 * round knob. Pointer moves go through dragTo, and both ways a press can end go through endDrag.
 */
#include "engine/ui_slider.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/ui_rect.h"

namespace engine {

void Slider::setValue(float v) {
  value_ = std::clamp(v, 0.0f, 1.0f);
}

bool Slider::adjust(int direction) {
  if (!interactable) return false;
  const float v = std::clamp(value_ + keyStep * static_cast<float>(direction), 0.0f, 1.0f);
  // At an end of the range the clamped value does not move, so onDragEnded runs alone.
  if (v != value_) {
    value_ = v;
    onValueChanged.invoke(v);
  }
  onDragEnded.invoke(value_);
  return true;
}

void Slider::pointerDown(Vec2 canvas) {
  // A press on a non-interactable slider starts no drag, so its release notifies nobody.
  dragging_ = interactable;
  dragTo(canvas);
}

void Slider::pointerDrag(Vec2 canvas) {
  dragTo(canvas);
}

void Slider::pointerUp(Vec2, bool) {
  endDrag();
}

void Slider::pointerCancel() {
  endDrag();
}

void Slider::endDrag() {
  if (!dragging_) return;
  dragging_ = false;
  onDragEnded.invoke(value_);
}

void Slider::dragTo(Vec2 canvas) {
  auto* rect = object().get<RectTransform>();
  if (!interactable || !rect) return;
  Rect r = rect->screenRect();
  if (r.w <= 0) return;
  // With r.x 100 and width 200, a pointer at 150 gives 0.25.
  float v = std::clamp((canvas.x - r.x) / r.w, 0.0f, 1.0f);
  if (v == value_) return;
  value_ = v;
  onValueChanged.invoke(v);
}

void Slider::draw(DrawList& out, Rect rect) const {
  float th = rect.h * 0.36f;
  Rect bar{rect.x, rect.y + (rect.h - th) / 2, rect.w, th};
  out.items.push_back(DrawShape{bar, track, {0, 0, 0, 0}, 0, th / 2});
  out.items.push_back(
      DrawShape{{bar.x, bar.y, bar.w * value_, bar.h}, fill, {0, 0, 0, 0}, 0, th / 2});
  float d = rect.h;
  // Centred on the value, so at 0 and 1 half the knob reaches past the bar.
  Rect knob{rect.x + rect.w * value_ - d / 2, rect.y, d, d};
  out.items.push_back(DrawShape{knob, handle, handleStroke, d * 0.08f, d / 2});
}

}  // namespace engine
