/*
 * Ties a behaviour to its object and runtime, and holds its routines, timers and published
 * operations. Timer and routine states are shared, so ending one clears its alive flag, which the
 * other holders can still read. A routine that is stopped or finished gives its coroutine frame to
 * the runtime's wait queue instead of destroying it on the spot.
 */
#include "engine/behaviour.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime_impl.h"

namespace engine {

namespace detail {
extern Object* constructingOwner;
}

Behaviour::Behaviour() : object_(detail::constructingOwner) {
  if (!object_) throw std::logic_error("a behaviour is made with Object::add<T>()");
  detail::constructingOwner = nullptr;  // members that are behaviours themselves would misuse it
  runtime_ = &object_->runtime();
  runtime_->impl().registerBehaviour(*this);
}

Behaviour::~Behaviour() {
  for (auto& t : timers_) t->alive = false;
  for (auto& [state, task] : routines_) state->alive = false;
  routines_.clear();
  runtime_->impl().unregisterBehaviour(*this);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && awoken_ && !object_->removed() && object_->activeInHierarchy();
}

void Behaviour::stopUpdates() {
  stopHook(detail::HookLists::updateHook);
}

void Behaviour::resumeUpdates() {
  hasHook_[detail::HookLists::updateHook] = true;
  runtime_->impl().hooks.enterHooks(*this);  // now if live and started, else when it is
}

void Behaviour::stopHook(int hook) {
  hasHook_[hook] = false;
  runtime_->impl().hooks.leaveHook(static_cast<detail::HookLists::Hook>(hook), *this);
}

void Behaviour::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  runtime_->impl().tree.countEnableChange();
  // Before waking, or while hidden or removed, only the flag and the change count are updated; no
  // hook runs from here.
  if (!awoken_ || object_->removed() || !object_->activeInHierarchy()) return;
  if (on && !live_) {
    // The hook lists are updated first, so onEnable already runs as a live behaviour.
    runtime_->impl().hooks.setLive(*this, true);
    onEnable();
  } else if (!on && live_) {
    runtime_->impl().hooks.setLive(*this, false);
    onDisable();
  }
}

Routine Behaviour::startRoutine(Task task) {
  if (!task.valid()) return {};
  if (object_->removed() || !object_->activeInHierarchy()) {
    logError("routine not started: " + object_->name() + " is hidden or removed");
    return {};
  }
  auto state = std::make_shared<detail::RoutineState>();
  state->owner = this;
  Task::Handle h = task.handle();
  h.promise().state = state;
  // Stored before the first resume, because the task may stop itself while it runs and must then
  // be found in routines_. The handle was taken before the move and still names the same frame.
  routines_.emplace_back(state, std::move(task));
  try {
    detail::resumeRoutine(h);
  } catch (...) {
    // A task that throws in its first run is not kept; the exception still reaches the caller.
    stopRoutine(state);
    throw;
  }
  // The alive test must come first: a routine stopped during its first run has already given its
  // frame away, so the handle may not be asked.
  if (state->alive && h.done()) reapFinished();
  return Routine(state);
}

void Behaviour::stopRoutine(const std::shared_ptr<detail::RoutineState>& state) {
  state->alive = false;
  auto it =
      std::find_if(routines_.begin(), routines_.end(), [&](auto& r) { return r.first == state; });
  if (it == routines_.end()) return;
  // The routine may be the one running now; its frame goes when no routine runs.
  runtime_->impl().waits.bury(std::move(it->second));
  routines_.erase(it);
}

void Behaviour::stopAll() {
  auto& waits = runtime_->impl().waits;
  for (auto& [state, task] : routines_) {
    state->alive = false;
    waits.bury(std::move(task));
  }
  routines_.clear();
}

void Behaviour::reapFinished() {
  auto& waits = runtime_->impl().waits;
  for (auto it = routines_.begin(); it != routines_.end();) {
    if (it->second.done()) {
      it->first->alive = false;
      waits.bury(std::move(it->second));
      // Erasing returns the next entry, so the loop steps forward only when nothing was erased.
      it = routines_.erase(it);
    } else {
      ++it;
    }
  }
}

void Routine::stop() {
  auto s = state_.lock();
  if (s && s->alive && s->owner) s->owner->stopRoutine(s);
}

RepeatHandle Behaviour::repeat(std::function<void()> callback, float firstDelay, float period) {
  if (object_->removed()) {
    logError("timer not started: " + object_->name() + " is removed");
    return {};
  }
  // A handle's cancel() only clears the flag, so dead timers are dropped from the list here, when
  // the next one is added.
  std::erase_if(timers_, [](auto& t) { return !t->alive; });
  auto& rt = runtime_->impl();
  auto timer = std::make_shared<detail::TimerState>();
  timer->owner = this;
  timer->callback = std::move(callback);
  // At game time 10 with firstDelay 2 and period 0.5, the first call is due at 12, the next at
  // 12.5.
  timer->nextDue = rt.time.gameTime() + firstDelay;
  timer->period = period;
  timers_.push_back(timer);
  detail::WaitQueue::Wait w;
  w.timer = timer;
  w.due = timer->nextDue;
  w.beganFrame = rt.time.frameCount();
  rt.waits.push(std::move(w));
  return RepeatHandle(timer);
}

void Behaviour::cancelRepeats() {
  for (auto& t : timers_) t->alive = false;
  timers_.clear();
}

void Behaviour::publish(const std::string& name, std::function<void()> fn) {
  // Publishing a name again replaces the earlier operation.
  published_[name] = std::move(fn);
}

bool Behaviour::invoke(const std::string& name) {
  auto it = published_.find(name);
  if (it == published_.end()) return false;
  auto fn = it->second;  // the operation may publish again
  fn();
  return true;
}

}  // namespace engine
