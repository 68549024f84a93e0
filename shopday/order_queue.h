#pragma once
// Queued orders (an assist): the places a busy waiter is to go to next, up to three for each
// waiter, worked through in the order they were tapped; and their numbered marks on the floor.
#include <array>
#include <deque>
#include <optional>

#include "engine/behaviour.h"
#include "state/enums.h"

namespace engine {
class RectTransform;
class Object;
}  // namespace engine

class DayController;

class OrderQueue {
 public:
  static constexpr std::size_t kMostQueued = 3;

  // False when the waiter's queue is full.
  bool push(int waiter, PlaceId place);
  std::optional<PlaceId> pop(int waiter);
  void clear(int waiter);
  const std::deque<PlaceId>& of(int waiter) const { return queued_.at(waiter); }

 private:
  std::array<std::deque<PlaceId>, 2> queued_;
};

// Each queued place shows its number in the queue, in its waiter's colour, over the place.
class QueueMarks : public engine::Behaviour {
 public:
  // Handed in by the waiter commands.
  const OrderQueue* queue = nullptr;
  DayController* day = nullptr;

 protected:
  void awake() override;
  void lateUpdate() override;

 private:
  struct Mark {
    engine::Object* object = nullptr;
    engine::RectTransform* rect = nullptr;  // placed beside its place each frame
  };
  std::array<std::array<Mark, OrderQueue::kMostQueued>, 2> marks_{};
};
