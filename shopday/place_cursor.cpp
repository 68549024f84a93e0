/*
 * Keeps one highlighted place in at_: update reads the keys and either moves it or sends the
 * waiter there, and lateUpdate lays the ring over it. inCharge decides whether the floor has the
 * keys. suspending_ remembers that the screens' focus was suspended from here, so the focus is
 * told only when that changes and is released in onDisable.
 */
#include "shopday/place_cursor.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/focus_navigator.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/time.h"
#include "engine/ui_panel.h"
#include "engine/ui_rect.h"
#include "shopday/day_controller.h"
#include "shopday/kitchen.h"
#include "shopday/place.h"
#include "shopday/table.h"
#include "shopday/waiter_commands.h"
#include "shopday/waiting_line.h"

namespace {
constexpr float kRingGap = 10;  // canvas units between a place's area and its ring
}

void PlaceCursor::awake() {
  ring_ = &object().addChild("placeCursor");
  ringRect_ = &ring_->add<engine::RectTransform>();
  ringRect_->anchor = {0, 0};
  ringRect_->withTheWorld = true;
  auto& panel = ring_->add<engine::Panel>();
  panel.fill = {0, 0, 0, 0};
  panel.stroke = engine::focus().ringColor;
  panel.strokeWidth = 8;
  panel.radius = 24;
  ring_->setActive(false);
}

bool PlaceCursor::inCharge() const {
  return day && commands && day->dayUnderway() && engine::time().timeScale() > 0 &&
         commands->isActiveAndEnabled();
}

std::vector<Place*> PlaceCursor::places() const {
  std::vector<Place*> out;
  if (day->line) out.push_back(day->line);
  for (Table* t : day->tables)
    if (t) out.push_back(t);
  if (day->kitchen) out.push_back(day->kitchen);
  return out;
}

engine::Rect PlaceCursor::canvasRect(const Place& place) const {
  const engine::Camera* camera = engine::Camera::main();
  // Without a camera or a box collider the area is an empty rectangle at the canvas origin.
  const auto* area = place.object().get<engine::BoxCollider2D>();
  if (!camera || !area) return {};
  const engine::Vec3 p = place.object().worldPosition();
  const engine::Vec2 c{p.x + area->offset.x, p.y + area->offset.y};
  // World y grows upwards and canvas y downwards, so the top left corner is the smallest x with
  // the largest world y.
  const engine::Vec2 topLeft =
      camera->worldToScreen({c.x - area->size.x / 2, c.y + area->size.y / 2, 0});
  return {topLeft.x, topLeft.y, area->size.x * camera->pixelsPerUnit,
          area->size.y * camera->pixelsPerUnit};
}

// Picks the nearest place in the pressed direction, counting sideways distance double. Pressing
// right, a place 100 right and 40 down scores 100 + 80 = 180 and loses to one 150 straight right.
// With nothing on that side the highlight stays put.
void PlaceCursor::move(engine::Vec2 direction) {
  const auto all = places();
  auto centre = [&](const Place& p) {
    const engine::Rect r = canvasRect(p);
    return engine::Vec2{r.x + r.w / 2, r.y + r.h / 2};
  };
  const Place* from = nullptr;
  for (Place* p : all)
    if (p->id == at_) from = p;
  if (!from) return;
  const engine::Vec2 c = centre(*from);
  const Place* best = nullptr;
  float bestScore = 0;
  for (const Place* p : all) {
    if (p == from) continue;
    const engine::Vec2 d = centre(*p) - c;
    const float along = d.x * direction.x + d.y * direction.y;
    // Places behind, or level to within one canvas unit, do not count as lying in that direction.
    if (along <= 1) continue;
    const float across = direction.x != 0 ? std::abs(d.y) : std::abs(d.x);
    const float score = along + 2 * across;
    if (!best || score < bestScore) best = p, bestScore = score;
  }
  if (best) at_ = best->id;
}

void PlaceCursor::update() {
  const engine::Input& in = engine::input();
  if (in.state().pointerMoved) shown_ = false;
  const bool charge = inCharge();
  // The focus is handed over before the early return below, so the screens get their keys back in
  // the same frame the day stops or pauses.
  if (charge != suspending_) {
    engine::focus().setSuspended(charge);
    suspending_ = charge;
  }
  if (!charge) {
    shown_ = false;
    return;
  }
  const bool previous = in.previousPressed();
  // A key press that reads as previous must not also count as next, or the highlight would step
  // the wrong way.
  const bool next = in.actionPressed(engine::Action::next) && !previous;
  const bool press = in.actionPressed(engine::Action::press);
  engine::Vec2 d{0, 0};
  if (in.actionPressed(engine::Action::left)) d.x = -1;
  if (in.actionPressed(engine::Action::right)) d.x = 1;
  if (in.actionPressed(engine::Action::up)) d.y = -1;
  if (in.actionPressed(engine::Action::down)) d.y = 1;
  const bool moved = next || previous || d.x != 0 || d.y != 0;
  if (!moved && !press) return;
  if (!shown_) {  // the first key shows where the highlight is
    shown_ = true;
    return;
  }
  if (press) {
    if (Place* p = day->place(at_)) commands->sendTo(*p);
    return;
  }
  if (next || previous) {
    const auto all = places();
    const auto n = static_cast<long>(all.size());
    long i = 0;
    while (i < n && all[static_cast<size_t>(i)]->id != at_) ++i;
    // Adding n before the second remainder keeps the index from going negative: with eight places,
    // previous from 0 gives -1, then 7, the kitchen.
    at_ = all[static_cast<size_t>(((i + (next ? 1 : -1)) % n + n) % n)]->id;
    return;
  }
  move(d);
}

void PlaceCursor::lateUpdate() {
  // inCharge is asked again because the day may have ended or paused since update set shown_.
  const bool show = shown_ && inCharge();
  if (show) {
    if (const Place* p = day->place(at_)) {
      const engine::Rect r = canvasRect(*p);
      ringRect_->pos = {r.x + r.w / 2, r.y + r.h / 2};
      ringRect_->size = {r.w + 2 * kRingGap, r.h + 2 * kRingGap};
    }
  }
  if (ring_->activeSelf() != show) ring_->setActive(show);
}

// The focus outlives the scene: a cursor hidden, or gone with its scene (every removal hides
// first), gives the keys back.
void PlaceCursor::onDisable() {
  // Only a suspension made by this cursor is lifted, so one set elsewhere is left alone.
  if (suspending_) engine::focus().setSuspended(false);
  suspending_ = false;
}
