/*
 * Holds a short first-in, first-out list of places for each of the two waiters, and draws it as
 * numbered discs. The discs are built once in awake and then only moved, shown or hidden, so
 * lateUpdate reads the queue afresh each frame and needs no word of a push, pop or clear.
 */
#include "shopday/order_queue.h"

#include <string>

#include "engine/camera.h"
#include "engine/object.h"
#include "engine/ui_label.h"
#include "engine/ui_panel.h"
#include "engine/ui_rect.h"
#include "shopday/day_controller.h"
#include "shopday/kitchen.h"
#include "shopday/place.h"
#include "shopday/table.h"
#include "shopday/waiting_line.h"

namespace {
constexpr float kMarkSize = 52;  // canvas units
// Waiter 1's marks in strawberry, waiter 2's in blueberry: the two queues never read as one.
const engine::Color kMarkColours[2] = {engine::Color::hex(0xe8707f), engine::Color::hex(0x5b7fd6)};

}  // namespace

bool OrderQueue::push(int waiter, PlaceId place) {
  // The checked at() throws on a waiter index other than 0 or 1.
  auto& q = queued_.at(waiter);
  if (q.size() >= kMostQueued) return false;
  q.push_back(place);
  return true;
}

std::optional<PlaceId> OrderQueue::pop(int waiter) {
  auto& q = queued_.at(waiter);
  if (q.empty()) return std::nullopt;
  const PlaceId next = q.front();
  q.pop_front();
  return next;
}

void OrderQueue::clear(int waiter) {
  queued_.at(waiter).clear();
}

void QueueMarks::awake() {
  for (int w = 0; w < 2; ++w) {
    for (std::size_t i = 0; i < OrderQueue::kMostQueued; ++i) {
      engine::Object& o = object().addChild("queueMark" + std::to_string(w) + std::to_string(i));
      auto& rect = o.add<engine::RectTransform>();
      rect.anchor = {0, 0};
      rect.size = {kMarkSize, kMarkSize};
      rect.withTheWorld = true;
      auto& disc = o.add<engine::Panel>();
      disc.fill = kMarkColours[w];
      disc.stroke = engine::Color::hex(0xffffff);
      disc.strokeWidth = 4;
      disc.radius = kMarkSize / 2;
      // The number is a child stretched over its disc, so moving or hiding the disc takes the
      // number along.
      engine::Object& text = o.addChild("number");
      auto& textRect = text.add<engine::RectTransform>();
      textRect.stretch = true;
      auto& label = text.add<engine::Label>();
      label.text = std::to_string(i + 1);
      label.fontSize = 32;
      label.bold = true;
      label.color = engine::Color::hex(0xffffff);
      o.setActive(false);
      marks_[w][i] = {&o, &rect};
    }
  }
}

void QueueMarks::lateUpdate() {
  const engine::Camera* camera = engine::Camera::main();
  for (int w = 0; w < 2; ++w) {
    const auto& queued = queue->of(w);
    for (std::size_t i = 0; i < OrderQueue::kMostQueued; ++i) {
      const Mark& m = marks_[w][i];
      // Marks past the end of the queue get no place and are hidden below.
      const Place* place = i < queued.size() ? day->place(queued[i]) : nullptr;
      const bool show = camera && place && place->waiterSpots[w];
      if (show) {
        const engine::Vec2 at = camera->worldToScreen(place->waiterSpots[w]->worldPosition());
        // Beside each other when one place is queued twice.
        const float step = kMarkSize * 0.6f * static_cast<float>(i);
        // A step is 52 * 0.6 = 31.2 units, so the third mark sits 62.4 to the right of the spot.
        // Canvas y grows downwards, so subtracting kMarkSize lifts the mark above it.
        m.rect->pos = {at.x + step, at.y - kMarkSize};
      }
      if (m.object->activeSelf() != show) m.object->setActive(show);
    }
  }
}
