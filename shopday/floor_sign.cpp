/*
 * Age alone drives the sign: each frame recomputes height and opacity from the values recorded in
 * start(), so no rounding builds up. The reduced-motion setting is also read only there.
 */
#include "shopday/floor_sign.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/time.h"
#include "engine/ui_label.h"
#include "engine/ui_panel.h"
#include "state/settings_file.h"

// Walks the whole object tree and keeps each part's own alpha, so a half-transparent part fades in
// proportion.
void FloorSign::collect(engine::Object& o) {
  for (const auto& b : o.behaviours()) {
    Part p;
    if ((p.sprite = dynamic_cast<engine::SpriteRenderer*>(b.get()))) {
      p.alpha = p.sprite->color.a;
    } else if ((p.label = dynamic_cast<engine::Label*>(b.get()))) {
      p.alpha = p.label->color.a;
    } else if ((p.panel = dynamic_cast<engine::Panel*>(b.get()))) {
      p.alpha = p.panel->fill.a;
      p.strokeAlpha = p.panel->stroke.a;
    } else {
      continue;
    }
    parts_.push_back(p);
  }
  for (const auto& c : o.children()) collect(*c);
}

float FloorSign::risen() const {
  return (object().position - start_).y;
}

void FloorSign::start() {
  start_ = object().position;
  still_ = currentSettings().reducedMotion;
  collect(object());
}

void FloorSign::update() {
  age_ += engine::time().deltaTime();
  // Also catches a zero lifetime before the division below.
  if (age_ >= lifetime) {
    object().remove();
    return;
  }
  const float t = age_ / lifetime;
  if (!still_) object().position = start_ + engine::Vec3{0, rise * t, 0};
  // With fadeFrom 0.5 and lifetime 1.2, age 0.9 gives t = 0.75 and a fade of 0.5.
  setFade(t <= fadeFrom ? 1.0f : 1.0f - (t - fadeFrom) / (1.0f - fadeFrom));
}

void FloorSign::setFade(float f) {
  f = std::clamp(f, 0.0f, 1.0f);
  for (auto& p : parts_) {
    if (p.sprite) p.sprite->color.a = p.alpha * f;
    if (p.label) p.label->color.a = p.alpha * f;
    if (p.panel) {
      p.panel->fill.a = p.alpha * f;
      p.panel->stroke.a = p.strokeAlpha * f;
    }
  }
}
