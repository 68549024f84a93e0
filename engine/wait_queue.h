#pragma once
// Engine-internal: the one first-in first-out queue of waiting routines and repeating timers,
// and the frames of stopped routines, kept until no routine runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/behaviour.h"
#include "engine/coroutine.h"
#include "engine/task.h"

namespace engine {

class Time;

namespace detail {

class WaitQueue {
 public:
  struct Wait {
    std::shared_ptr<RoutineState> routine;
    coro::coroutine_handle<> handle;
    std::shared_ptr<TimerState> timer;
    WaitKind kind = WaitKind::frame;
    double due = 0;
    std::function<bool()> condition;
    std::int64_t beganFrame = 0;
  };

  void push(Wait w) { waits_.push_back(std::move(w)); }
  // The routine pass of a frame: due timers are called and ready routines resume, in the order
  // they began waiting.
  void runWaits(const Time& time);
  // A stopped routine's frame is destroyed at the next flush: it may be the one running now.
  void bury(Task task) { graveyard_.push_back(std::move(task)); }
  void flushGraveyard();

 private:
  std::vector<Wait> waits_;
  std::vector<Wait> spareWaits_;  // the pass's buffer for waits queued while it runs
  std::vector<Task> graveyard_;
};

}  // namespace detail
}  // namespace engine
