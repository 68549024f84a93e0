#include "engine/wait_queue.h"

#include <iterator>

#include "engine/log.h"
#include "engine/runtime_impl.h"

namespace engine {

namespace {
constexpr double timeEpsilon = 1e-4;  // seconds; absorbs the rounding of summed 1/60 steps
}  // namespace

void detail::queueWait(std::shared_ptr<RoutineState> state, coro::coroutine_handle<> h,
                       WaitKind kind, float seconds, std::function<bool()> condition) {
  if (!state) {
    logError("a routine waited without being started by startRoutine; it never resumes");
    return;
  }
  auto& rt = Runtime::current().impl();
  WaitQueue::Wait w;
  w.routine = std::move(state);
  w.handle = h;
  w.kind = kind;
  w.due = rt.time.gameTime() + seconds;
  w.condition = std::move(condition);
  w.beganFrame = rt.time.frameCount();
  rt.waits.push(std::move(w));
}

detail::WaitAwaiter<detail::WaitKind::until> addFrameTimes(float& sum, float total) {
  return until([&sum, total] {
    sum += time().deltaTime();
    return sum >= total;
  });
}

namespace detail {

void WaitQueue::flushGraveyard() {
  while (!graveyard_.empty()) {
    auto dead = std::move(graveyard_);
    graveyard_.clear();
    dead.clear();  // frame destructors may stop more routines
  }
}

void WaitQueue::runWaits(const Time& time) {
  const std::int64_t frame = time.frameCount();
  const double now = time.gameTime();
  // Waits queued while this pass runs go to `waits_` (a spare buffer, so no allocation in the
  // common case); those still waiting move up in place and go before them.
  std::vector<Wait> current = std::move(waits_);
  waits_ = std::move(spareWaits_);
  waits_.clear();
  size_t kept = 0;
  const auto keep = [&](Wait& w) {
    if (&w != &current[kept]) current[kept] = std::move(w);
    ++kept;
  };
  for (size_t i = 0; i < current.size(); ++i) {
    Wait& w = current[i];
    if (w.routine && !w.routine->alive) continue;
    if (w.timer && !w.timer->alive) continue;
    if (w.beganFrame >= frame) {
      keep(w);
      continue;
    }
    if (w.timer) {
      if (now + timeEpsilon < w.timer->nextDue) {
        keep(w);
        continue;
      }
      auto timer = w.timer;
      // Catch up on every call that fell into this frame; the schedule never drifts.
      do {
        auto callback = timer->callback;
        callback();
        timer->nextDue += timer->period > 0 ? timer->period : 0;
      } while (timer->alive && timer->period > 0 && now + timeEpsilon >= timer->nextDue);
      if (timer->period <= 0) timer->nextDue = now;  // no period: once a frame
      if (timer->alive) {
        w.beganFrame = frame;
        waits_.push_back(std::move(w));  // to the back, like a routine waiting again
      }
      continue;
    }
    bool ready = false;
    switch (w.kind) {
      case WaitKind::seconds:
        ready = now + timeEpsilon >= w.due;
        break;
      case WaitKind::frame:
        ready = true;
        break;
      case WaitKind::until:
        ready = !w.condition || w.condition();
        break;
    }
    if (!ready || !w.routine->alive) {
      if (w.routine->alive) keep(w);
      continue;
    }
    auto routine = std::move(w.routine);
    const auto handle = w.handle;
    resumeRoutine(handle);
    if (routine->alive && routine->owner) routine->owner->reapFinished();
  }
  current.erase(current.begin() + static_cast<std::ptrdiff_t>(kept), current.end());
  current.insert(current.end(), std::make_move_iterator(waits_.begin()),
                 std::make_move_iterator(waits_.end()));
  waits_.clear();
  spareWaits_ = std::move(waits_);
  waits_ = std::move(current);
}

}  // namespace detail
}  // namespace engine
