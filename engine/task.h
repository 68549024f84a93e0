#pragma once
// Timed routines: C++20 coroutines owned by the behaviour that started them.
//
//   Task Kitchen::Cook(int table) {
//     co_await seconds(2.0f);                  // scaled game time
//     co_await until([&] { return ready; });  // tested once per frame
//     co_await nextFrame();
//     co_await Other();                        // runs another Task to its end
//   }
//
// Every wait (and every repeating timer) sits in one first-in first-out queue of the runtime:
// in the routine pass of a frame, waiters resume in the order they began waiting, and one that
// waits again goes to the back. A wait is never finished in the frame it began.
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/coroutine.h"

namespace engine {

class Behaviour;

namespace detail {
// Shared by a started routine, its nested tasks and the waits they queued. `alive` turns false
// when the routine is stopped; a queued wait of a dead routine is dropped, never resumed.
struct RoutineState {
  Behaviour* owner = nullptr;
  bool alive = true;
};

enum class WaitKind { seconds, frame, until };

// A routine that passes control to another (a nested task starting, or ending and handing back
// to its caller) names it here and suspends; resumeRoutine runs the named ones in a loop. This
// keeps the stack flat without symmetric transfer, which WebAssembly could only do with tail
// calls that older browsers lack.
inline thread_local coro::coroutine_handle<> handOver;

// Resumes `h` and then every routine handed over to, until one waits.
inline void resumeRoutine(coro::coroutine_handle<> h) {
  while (h) {
    handOver = {};
    h.resume();
    h = std::exchange(handOver, {});
  }
}

// Queues the suspended coroutine `h` in the current runtime's wait queue.
void queueWait(std::shared_ptr<RoutineState> state, coro::coroutine_handle<> h, WaitKind kind,
               float seconds, std::function<bool()> condition);
}  // namespace detail

class Task {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    std::shared_ptr<detail::RoutineState> state;
    coro::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }

  // Awaiting a task from a routine runs it at once, inside the same routine; the caller goes
  // on when it ends. Stopping the caller stops it too.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    template <class P>
    void await_suspend(coro::coroutine_handle<P> parent) noexcept {
      child.promise().state = parent.promise().state;
      child.promise().continuation = parent;
      detail::handOver = child;
    }
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }
  Awaiter operator co_await() & noexcept { return Awaiter{handle_}; }

  // Engine use: the coroutine handle, for starting and ownership checks.
  Handle handle() const { return handle_; }

 private:
  explicit Task(Handle h) : handle_(h) {}
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

inline void Task::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.continuation && p.state && p.state->alive) detail::handOver = p.continuation;
}

namespace detail {
template <WaitKind Kind>
struct WaitAwaiter {
  float seconds = 0;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(coro::coroutine_handle<P> h) {
    queueWait(h.promise().state, h, Kind, seconds, std::move(condition));
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes on the first frame whose game time is at least the time of the wait plus `s`
// (within 1e-4 s, so 1.0 s is 60 frames of 1/60 s). Never in the same frame, even for 0.
inline detail::WaitAwaiter<detail::WaitKind::seconds> seconds(float s) {
  return {s, {}};
}
// Resumes in the routine pass of the next frame.
inline detail::WaitAwaiter<detail::WaitKind::frame> nextFrame() {
  return {};
}
// Tests `condition` once per frame in the routine pass, from the next frame on.
inline detail::WaitAwaiter<detail::WaitKind::until> until(std::function<bool()> condition) {
  return {0, std::move(condition)};
}

// Adds each frame's game time to `sum`, from the next frame on, and resumes in the first frame
// that brings it to `total`: a clock that others may read and that a pause holds still. The
// sum grows in the routine pass, so the routine is not woken every frame to add it.
detail::WaitAwaiter<detail::WaitKind::until> addFrameTimes(float& sum, float total);

// A handle to one started routine.
class Routine {
 public:
  Routine() = default;
  explicit Routine(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
  // True until the routine ended or was stopped.
  bool running() const {
    auto s = state_.lock();
    return s && s->alive;
  }
  // Ends the routine; it never resumes again.
  void stop();

 private:
  std::weak_ptr<detail::RoutineState> state_;
};

}  // namespace engine
