#pragma once
// A behaviour is the game logic attached to an Object: hooks called by the runtime, timed
// routines, repeating timers and operations published for call by name.
//
// Lifecycle, as the runtime runs it:
//  - awake(): once, when the behaviour exists and its object is shown (active in hierarchy);
//    at once on creation, or, for an object created hidden, when it is first shown. Objects
//    built by a template or a scene builder wake together after the builder returns, in
//    creation order.
//  - onEnable(): after awake, and whenever the behaviour becomes enabled and shown again.
//  - start(): once, at the beginning of the first frame after it woke (while enabled and
//    shown), before its first update().
//  - update() / lateUpdate(): every frame while enabled and shown.
//  - onDisable(): when it is disabled, its object (or an ancestor) is hidden, or it is removed.
//    Hiding also stops the behaviour's routines; disabling alone does not.
//  - ~Behaviour() (the destroy hook): at the end of the frame in which its object was removed.
//    Removal ends its routines and repeating timers at once.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/task.h"

namespace engine {

class Collider2D;
class Graphic;
class LayoutGroup;
class Object;
class PointerTarget;
class RectTransform;
class Runtime;
class Slider;
class SpriteRenderer;
class TileMap;

namespace detail {
class ColliderList;
class HookLists;
class ObjectTree;
class RemovalSweep;
class StartQueue;
class WaitQueue;

// One repeating timer; shared between its behaviour, its handle and the wait queue.
struct TimerState {
  Behaviour* owner = nullptr;
  bool alive = true;
  std::function<void()> callback;
  double nextDue = 0;  // game time of the next call
  float period = 0;    // seconds of game time
};
}  // namespace detail

// Cancels one repeating timer.
class RepeatHandle {
 public:
  RepeatHandle() = default;
  explicit RepeatHandle(std::weak_ptr<detail::TimerState> t) : timer_(std::move(t)) {}
  bool active() const {
    auto t = timer_.lock();
    return t && t->alive;
  }
  void cancel() {
    if (auto t = timer_.lock()) t->alive = false;
  }

 private:
  std::weak_ptr<detail::TimerState> timer_;
};

class Behaviour {
 public:
  // The owning object is known from the constructor on (add<T>() sets it up first).
  Behaviour();
  virtual ~Behaviour();
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;

  Object& object() const { return *object_; }

  bool enabled() const { return enabled_; }
  // Disabling calls onDisable and stops update/lateUpdate; routines keep running.
  void setEnabled(bool on);
  // Enabled, object shown, woken and not removed: the runtime calls its hooks.
  bool isActiveAndEnabled() const;

  // Runs `task` at once up to its first wait; the behaviour owns it from then on. On a hidden
  // or removed object the routine does not start (one error line).
  Routine startRoutine(Task task);
  // Ends every routine of this behaviour; none resumes again.
  void stopAll();
  // Calls `callback` at game times start + firstDelay + k * period (k = 0, 1, ...), where start
  // is the game time now; no drift. Runs in the routine pass, in queue order with the waits.
  // Keeps running while the object is hidden; ends with cancel(), cancelRepeats() or removal.
  RepeatHandle repeat(std::function<void()> callback, float firstDelay, float period);
  void cancelRepeats();

  // This behaviour as a layout group, or null: the runtime asks every behaviour each frame,
  // and a virtual call costs far less than a dynamic_cast.
  virtual LayoutGroup* asLayoutGroup() { return nullptr; }
  // This behaviour as a press target of the UI, or null; asked of the shown tree on a press.
  virtual PointerTarget* asPointerTarget() { return nullptr; }
  // This behaviour as a 2D collider, or null; asked of every behaviour by a point query.
  virtual Collider2D* asCollider() { return nullptr; }
  // This behaviour as a UI rectangle, or null; asked through Object::get<RectTransform>, which
  // layouts, hit tests and drawing use every frame.
  virtual RectTransform* asRectTransform() { return nullptr; }
  // This behaviour as something a frame draws, or null; asked of every shown behaviour each
  // drawn frame.
  virtual const SpriteRenderer* asSprite() const { return nullptr; }
  virtual const TileMap* asTileMap() const { return nullptr; }
  virtual const Graphic* asGraphic() const { return nullptr; }
  virtual const Slider* asSlider() const { return nullptr; }

  // Makes `fn` callable by name through Object::call(name).
  void publish(const std::string& name, std::function<void()> fn);
  // Runs the published operation; false if this behaviour has none of that name.
  bool invoke(const std::string& name);

 protected:
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  // The per-frame hooks. A behaviour that does not override one reaches the default, which
  // tells the runtime to skip that hook from then on: most behaviours have none of them.
  virtual void update() { stopHook(0); }
  virtual void lateUpdate() { stopHook(1); }
  // Engine behaviours (agents, animators) move here, after lateUpdate, with scaled time.
  virtual void advance(float /*dt*/) { stopHook(2); }
  // The update has nothing to do for this behaviour, for now or for good: the runtime calls it
  // no more, as if it were not overridden (a frame pass walks only behaviours that have work
  // in it), until resumeUpdates.
  void stopUpdates();
  void resumeUpdates();

 private:
  friend class Object;
  friend class Routine;
  // The runtime's parts keep their bookkeeping here.
  friend class detail::ColliderList;
  friend class detail::HookLists;
  friend class detail::ObjectTree;
  friend class detail::RemovalSweep;
  friend class detail::StartQueue;
  friend class detail::WaitQueue;

  void stopRoutine(const std::shared_ptr<detail::RoutineState>& state);
  void reapFinished();

  Object* object_ = nullptr;
  Runtime* runtime_ = nullptr;
  size_t slot_ = 0;                         // index in the runtime's creation-ordered list
  std::uint64_t serial_ = 0;                // creation order, never reused
  bool inHook_[3] = {false, false, false};  // in the runtime's list of each per-frame hook
  bool inColliders_ = false;                // in the runtime's list of colliders
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // onEnable was called and onDisable not since
  // Whether the behaviour has work in each per-frame hook, by the runtime's hook index
  // (update, lateUpdate, advance): false once it is known to have none.
  bool hasHook_[3] = {true, true, true};
  bool hasHook(int hook) const { return hasHook_[hook]; }
  // No more calls of that hook: out of the runtime's list for it (update until resumeUpdates).
  void stopHook(int hook);
  std::vector<std::pair<std::shared_ptr<detail::RoutineState>, Task>> routines_;
  std::vector<std::shared_ptr<detail::TimerState>> timers_;
  std::map<std::string, std::function<void()>> published_;
};

}  // namespace engine
