/*
 * Drives the game: one step advances time, gathers input, runs starts, updates, waits, late
 * updates and advances, draws the frame, then destroys removed objects and changes the scene.
 * Behaviours are kept in creation order by serial number, and each hook has its own sorted list of
 * those to call. Game code may add, disable or remove things from inside any of these calls, so
 * lists being walked get holes instead of erasures, batches are moved out before use, and removal
 * is put off until the sweep. The free accessors reach whichever runtime was constructed or
 * stepped last.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app_events.h"
#include "engine/log.h"
#include "engine/runtime_impl.h"
#include "engine/ui_pointer.h"

namespace engine {

namespace {
Runtime* currentRuntime = nullptr;
constexpr double timeEpsilon = 1e-4;  // seconds; absorbs the rounding of summed 1/60 steps
}  // namespace

// ---------------------------------------------------------------------------------------------
// Runtime

Runtime::Runtime(Platform* platform) : impl_(std::make_unique<Impl>(platform)) {
  currentRuntime = this;
}

Runtime::~Runtime() {
  // The run ends: its handlers reach their runtime through the free accessors.
  Runtime* previous = currentRuntime;
  currentRuntime = this;
  impl_->notifyLeaving();
  impl_->destroyAll();
  // The runtime that was current before comes back, unless it was this one, which would leave a
  // dangling pointer.
  currentRuntime = previous == this ? nullptr : previous;
}

Runtime& Runtime::current() {
  if (!currentRuntime) throw std::logic_error("no engine::Runtime exists");
  return *currentRuntime;
}

bool Runtime::hasCurrent() {
  return currentRuntime != nullptr;
}

void Runtime::step(double realDt) {
  currentRuntime = this;
  Impl& rt = *impl_;
  // A negative time counts as 0 and a long pause as `maxStep`, so one slow frame cannot make the
  // game leap ahead.
  rt.time.advance(static_cast<float>(std::clamp(realDt, 0.0, maxStep)));

  InputState& in = rt.input.state_;
  if (rt.platform) rt.platform->pollEvents(in);
  // The hook runs after the platform's events, so it sees them and can override them.
  if (rt.inputHook) rt.inputHook(in);
  // `quit` latches, so the leaving handlers hear of a quit once, even if the input flag stays set.
  if (in.quit && !rt.quit) {
    rt.quit = true;
    rt.notifyLeaving();
  }
  if (in.enteredBackground) rt.notifyLeaving();
  if (in.wentInactive || in.enteredBackground) {
    // Handlers are called from a copy, because one may register or unregister handlers while it
    // runs.
    auto handlers = rt.inactiveHandlers;
    for (auto& [id, handler] : handlers) handler();
  }
  // Pointer events need the current rects, so layouts are arranged before they are dispatched, and
  // again before drawing because the updates may have changed them.
  rt.arrangeLayouts();
  rt.dispatchPointer();

  rt.runStarts();
  rt.flushGraveyard();
  rt.runUpdates(false);
  rt.flushGraveyard();
  rt.runWaits();
  rt.flushGraveyard();
  rt.runUpdates(true);
  rt.flushGraveyard();
  rt.runAdvance(rt.time.deltaTime());
  rt.flushGraveyard();
  if (rt.rendering) {
    rt.arrangeLayouts();
    rt.render();
    if (rt.platform) rt.platform->render(rt.lastFrame);
  }
  // Removed objects stay alive until here, so pointers taken earlier in the frame hold through its
  // updates. The scene changes only after that, when no behaviour is being called.
  rt.sweep();
  rt.applySceneChange();
  rt.flushGraveyard();
  in.beginFrame();
  rt.input.overWidget_ = false;
}

void Runtime::frame() {
  Impl& rt = *impl_;
  if (!rt.platform || !rt.platform->realtime()) {
    step(fixedStep);
    return;
  }
  double now = rt.platform->now();
  // A negative `lastNow` means no frame has been timed yet, so the first one takes the fixed step.
  double dt = rt.lastNow < 0 ? fixedStep : now - rt.lastNow;
  rt.lastNow = now;
  step(dt);
}

void Runtime::setRendering(bool on) {
  impl_->rendering = on;
}
bool Runtime::rendering() const {
  return impl_->rendering;
}
const DrawList& Runtime::lastFrame() const {
  return impl_->lastFrame;
}
// Lays out and draws into `lastFrame` without advancing time or running any update.
const DrawList& Runtime::buildFrame() {
  impl_->arrangeLayouts();
  impl_->render();
  return impl_->lastFrame;
}
void Runtime::arrangeLayouts() {
  impl_->arrangeLayouts();
}

void Runtime::setInputHook(std::function<void(InputState&)> hook) {
  impl_->inputHook = std::move(hook);
}
InputState& Runtime::inputState() {
  return impl_->input.state_;
}
bool Runtime::quitRequested() const {
  return impl_->quit;
}
void Runtime::requestQuit() {
  if (impl_->quit) return;
  impl_->quit = true;
  impl_->notifyLeaving();
}

void Runtime::Impl::notifyLeaving() {
  auto handlers = leavingHandlers;
  for (auto& [id, handler] : handlers) handler();
}

int onAppLeaving(std::function<void()> handler) {
  auto& rt = Runtime::current().impl();
  // Both kinds of handler take their ids from one counter, so an id is unique across the two
  // lists.
  rt.leavingHandlers.emplace_back(++rt.lastHandlerId, std::move(handler));
  return rt.lastHandlerId;
}

void offAppLeaving(int id) {
  std::erase_if(Runtime::current().impl().leavingHandlers, [id](auto& h) { return h.first == id; });
}

int onAppInactive(std::function<void()> handler) {
  auto& rt = Runtime::current().impl();
  rt.inactiveHandlers.emplace_back(++rt.lastHandlerId, std::move(handler));
  return rt.lastHandlerId;
}

void offAppInactive(int id) {
  std::erase_if(Runtime::current().impl().inactiveHandlers,
                [id](auto& h) { return h.first == id; });
}
Platform* Runtime::platform() const {
  return impl_->platform;
}
AudioDevice& Runtime::audio() {
  return impl_->platform ? impl_->platform->audio() : static_cast<AudioDevice&>(impl_->nullAudio);
}
Time& Runtime::time() {
  return impl_->time;
}
const Input& Runtime::input() const {
  return impl_->input;
}
Random& Runtime::random() {
  return impl_->random;
}
Storage& Runtime::storage() {
  return impl_->storage;
}
Mixer& Runtime::mixer() {
  return impl_->mixer;
}

Time& time() {
  return Runtime::current().time();
}
const Input& input() {
  return Runtime::current().input();
}
Random& random() {
  return Runtime::current().random();
}
Storage& storage() {
  return Runtime::current().storage();
}
Mixer& mixer() {
  return Runtime::current().mixer();
}

// ---------------------------------------------------------------------------------------------
// Behaviour registry and lifecycle

void Runtime::Impl::registerBehaviour(Behaviour& b) {
  // `slot_` lets unregisterBehaviour find the entry without a search; `serial_` fixes the creation
  // order that colliders and hooks are sorted by.
  b.slot_ = behaviours.size();
  b.serial_ = nextSerial++;
  behaviours.push_back(&b);
  ++behaviourChanges;
}

void Runtime::Impl::addCollider(Behaviour& b) {
  b.inColliders_ = true;
  const auto madeBefore = [](const Behaviour* c, std::uint64_t serial) {
    return c->serial_ < serial;
  };
  // Inserted by serial, so a collider added late still takes its place in creation order.
  colliders.insert(std::lower_bound(colliders.begin(), colliders.end(), b.serial_, madeBefore),
                   &b);
}

void Runtime::Impl::unregisterBehaviour(Behaviour& b) {
  ++behaviourChanges;
  if (b.inColliders_) std::erase(colliders, &b);
  if (b.slot_ < behaviours.size() && behaviours[b.slot_] == &b) {
    // A hole rather than an erase, so the slots of the others stay right; sweep closes the holes
    // once there are many.
    behaviours[b.slot_] = nullptr;
    ++deadSlots;
  }
  leaveHooks(b);
  std::erase(pendingWake, &b);
  std::erase(pendingStart, &b);
  if (pressTarget == &b) pressTarget = nullptr;
}

// Runs awake once, and onEnable if the behaviour is then enabled and shown. The flag is set first,
// so a nested call returns at once. The conditions are tested after awake because it may have
// disabled the behaviour, removed its object or already made it live.
void Runtime::Impl::wake(Behaviour& b) {
  if (b.awoken_) return;
  b.awoken_ = true;
  pendingStart.push_back(&b);
  b.awake();
  if (b.enabled_ && !b.live_ && !b.object_->removed() && b.object_->activeInHierarchy()) {
    setLive(b, true);
    b.onEnable();
  }
}

void Runtime::Impl::endDefer() {
  // Defers nest, and only the outermost end wakes anything. Waking may queue more behaviours, so
  // batches are taken until none is left.
  if (--deferDepth > 0) return;
  while (!pendingWake.empty()) {
    auto batch = std::move(pendingWake);
    pendingWake.clear();
    for (size_t i = 0; i < batch.size(); ++i) {
      Behaviour* b = batch[i];
      // A wake may destroy nothing (removal waits for the frame's end), so `b` is alive.
      if (!b->awoken_ && !b->object_->removed() && b->object_->activeInHierarchy()) wake(*b);
    }
  }
}

void Runtime::Impl::flushGraveyard() {
  while (!graveyard.empty()) {
    // Moved out first, because destroying these may add to `graveyard` again; the loop takes the
    // additions too.
    auto dead = std::move(graveyard);
    graveyard.clear();
    dead.clear();  // frame destructors may stop more routines
  }
}

void Runtime::Impl::runStarts() {
  // The stamp covers what can make a waiting behaviour ready: the hierarchy, enabling,
  // registration and the queue's length. If it matches the last idle pass, there is nothing to
  // start.
  const std::array<std::uint64_t, 4> stamp{Object::hierarchyGeneration_, enableChanges,
                                           behaviourChanges, pendingStart.size()};
  if (stamp == startStamp) return;
  auto batch = std::move(pendingStart);
  pendingStart.clear();
  std::vector<Behaviour*> later;
  bool anyStarted = false;
  for (size_t i = 0; i < batch.size(); ++i) {
    Behaviour* b = batch[i];
    if (b->started_ || b->object_->removed()) continue;
    if (!b->live_) {  // live_: enabled, awoken and shown, kept exactly
      later.push_back(b);  // starts on the first frame it is shown and enabled
      continue;
    }
    // Set before enterHooks, which admits a behaviour to update and lateUpdate only once it has
    // started. Joining before start() also lets start() disable the behaviour and so take it out
    // again.
    b->started_ = true;
    enterHooks(*b);
    b->start();
    anyStarted = true;
  }
  // Behaviours that woke during this pass start next frame, after those still waiting.
  const bool wokeDuring = !pendingStart.empty();
  later.insert(later.end(), pendingStart.begin(), pendingStart.end());
  pendingStart = std::move(later);
  // Only a pass that changed nothing may be skipped next time (the generation is never 0).
  if (anyStarted || wokeDuring)
    startStamp = {};
  else
    startStamp = {Object::hierarchyGeneration_, enableChanges, behaviourChanges,
                  pendingStart.size()};
}

void Runtime::Impl::setLive(Behaviour& b, bool live) {
  b.live_ = live;
  if (live)
    enterHooks(b);
  else
    leaveHooks(b);
}

void Runtime::Impl::enterHooks(Behaviour& b) {
  // A removed object's behaviours wait for the sweep; update and lateUpdate wait for start().
  if (!b.live_ || b.object_->removed()) return;
  for (int h = 0; h < hookCount; ++h)
    if (b.hasHook(h) && (h == advanceHook || b.started_)) enterHook(static_cast<Hook>(h), b);
}

void Runtime::Impl::leaveHooks(Behaviour& b) {
  for (int h = 0; h < hookCount; ++h) leaveHook(static_cast<Hook>(h), b);
}

namespace {
bool serialBefore(const Runtime::Impl::HookEntry& e, std::uint64_t serial) {
  return e.serial < serial;
}
}  // namespace

void Runtime::Impl::enterHook(Hook hook, Behaviour& b) {
  if (b.inHook_[hook]) return;
  b.inHook_[hook] = true;
  HookList& hl = hooked[hook];
  auto it = std::lower_bound(hl.list.begin(), hl.list.end(), b.serial_, serialBefore);
  // A behaviour that left and came back before the list was compacted finds its old place, so it
  // cannot be listed twice.
  if (it != hl.list.end() && it->serial == b.serial_) {  // its own hole
    it->behaviour = &b;
    --hl.dead;
    return;
  }
  // Taken before the insert, which invalidates the iterator. If entry 3 is being called and one
  // goes in at 1, the running entry moves to 4; without moving the cursor too it would be called a
  // second time.
  const size_t at = static_cast<size_t>(it - hl.list.begin());
  hl.list.insert(it, HookEntry{b.serial_, &b});
  // Made before the one being called: the pass has gone past it, as past its place.
  if (hl.running && at <= hl.cursor) ++hl.cursor;
}

void Runtime::Impl::leaveHook(Hook hook, Behaviour& b) {
  if (!b.inHook_[hook]) return;
  b.inHook_[hook] = false;
  HookList& hl = hooked[hook];
  auto it = std::lower_bound(hl.list.begin(), hl.list.end(), b.serial_, serialBefore);
  if (it == hl.list.end() || it->behaviour != &b) return;
  // Only blanked, so that the positions a running pass relies on do not shift; compactHooks
  // removes the hole later.
  it->behaviour = nullptr;
  ++hl.dead;
}

template <Runtime::Impl::Hook hook, class Call>
void Runtime::Impl::runHook(Call call) {
  HookList& hl = hooked[hook];
  // Behaviours made during the pass wait for the next one; the list is in creation order.
  const std::uint64_t madeBefore = nextSerial;
  // Clears the flag even if a call throws; otherwise compactHooks would skip this list from then
  // on.
  struct Running {
    HookList& hl;
    explicit Running(HookList& l) : hl(l) { hl.running = true; }
    ~Running() { hl.running = false; }
  } running(hl);
  for (hl.cursor = 0; hl.cursor < hl.list.size(); ++hl.cursor) {
    // A copy, since the call may insert into the list and move its storage.
    const HookEntry e = hl.list[hl.cursor];
    // The list is sorted by serial, so everything after this entry is too new as well.
    if (e.serial >= madeBefore) break;
    if (e.behaviour) call(*e.behaviour);
  }
}

void Runtime::Impl::compactHooks() {
  for (HookList& hl : hooked) {
    if (hl.dead == 0 || hl.running) continue;
    std::erase_if(hl.list, [](const HookEntry& e) { return e.behaviour == nullptr; });
    hl.dead = 0;
  }
}

void Runtime::Impl::runUpdates(bool late) {
  if (late)
    runHook<lateUpdateHook>([](Behaviour& b) { b.lateUpdate(); });
  else
    runHook<updateHook>([](Behaviour& b) { b.update(); });
  compactHooks();
}

void Runtime::Impl::runAdvance(float dt) {
  runHook<advanceHook>([dt](Behaviour& b) { b.advance(dt); });
  compactHooks();
}

// ---------------------------------------------------------------------------------------------
// Routine and timer queue

void detail::queueWait(std::shared_ptr<RoutineState> state, coro::coroutine_handle<> h,
                       WaitKind kind, float seconds, std::function<bool()> condition) {
  if (!state) {
    logError("a routine waited without being started by startRoutine; it never resumes");
    return;
  }
  auto& rt = Runtime::current().impl();
  Runtime::Impl::Wait w;
  w.routine = std::move(state);
  w.handle = h;
  w.kind = kind;
  w.due = rt.time.gameTime() + seconds;
  w.condition = std::move(condition);
  // A wait is not looked at in the frame it began, so a routine that waits in a loop runs once a
  // frame instead of spinning.
  w.beganFrame = rt.time.frameCount();
  rt.waits.push_back(std::move(w));
}

// Adds each frame's time to `sum` until it reaches `total`. `sum` is held by reference and must
// outlive the wait; it is not reset, so it goes on from its old value and keeps any overshoot.
detail::WaitAwaiter<detail::WaitKind::until> addFrameTimes(float& sum, float total) {
  return until([&sum, total] {
    sum += time().deltaTime();
    return sum >= total;
  });
}

void Runtime::Impl::runWaits() {
  const std::int64_t frame = time.frameCount();
  const double now = time.gameTime();
  // Waits queued while this pass runs go to `waits` (a spare buffer, so no allocation in the
  // common case); those still waiting move up in place and go before them.
  std::vector<Wait> current = std::move(waits);
  waits = std::move(spareWaits);
  waits.clear();
  size_t kept = 0;
  const auto keep = [&](Wait& w) {
    // `kept` is never ahead of the entry being examined, so only entries already dealt with are
    // overwritten; the test avoids moving an entry onto itself.
    if (&w != &current[kept]) current[kept] = std::move(w);
    ++kept;
  };
  for (size_t i = 0; i < current.size(); ++i) {
    Wait& w = current[i];
    // Stopped routines and cancelled timers are dropped simply by not being kept.
    if (w.routine && !w.routine->alive) continue;
    if (w.timer && !w.timer->alive) continue;
    if (w.beganFrame >= frame) {
      keep(w);
      continue;
    }
    if (w.timer) {
      // Sixty steps of 1/60 may add up to slightly under 1; the epsilon lets a timer due at 1
      // still fire in that frame.
      if (now + timeEpsilon < w.timer->nextDue) {
        keep(w);
        continue;
      }
      auto timer = w.timer;
      // Catch up on every call that fell into this frame; the schedule never drifts.
      do {
        auto callback = timer->callback;
        callback();
        // With a period of 0.1, due at 1.0 and now at 1.25, the callback runs three times, for
        // 1.0, 1.1 and 1.2, and is next due at 1.3. A callback that cancels its timer ends the
        // loop.
        timer->nextDue += timer->period > 0 ? timer->period : 0;
      } while (timer->alive && timer->period > 0 && now + timeEpsilon >= timer->nextDue);
      if (timer->period <= 0) timer->nextDue = now;  // no period: once a frame
      if (timer->alive) {
        w.beganFrame = frame;
        waits.push_back(std::move(w));  // to the back, like a routine waiting again
      }
      continue;
    }
    bool ready = false;
    switch (w.kind) {
      case detail::WaitKind::seconds:
        ready = now + timeEpsilon >= w.due;
        break;
      case detail::WaitKind::frame:
        ready = true;
        break;
      case detail::WaitKind::until:
        ready = !w.condition || w.condition();
        break;
    }
    // The condition is game code and may have stopped its own routine, so `alive` is tested again
    // before resuming.
    if (!ready || !w.routine->alive) {
      if (w.routine->alive) keep(w);
      continue;
    }
    // Held here so that the state outlives the resume, which may finish or stop the routine. If it
    // waits again, that wait goes to `waits`.
    auto routine = std::move(w.routine);
    const auto handle = w.handle;
    detail::resumeRoutine(handle);
    if (routine->alive && routine->owner) routine->owner->reapFinished();
  }
  // Cuts off the finished entries, then appends the waits queued during the pass. The emptied
  // buffer becomes the spare for the next pass.
  current.erase(current.begin() + static_cast<std::ptrdiff_t>(kept), current.end());
  current.insert(current.end(), std::make_move_iterator(waits.begin()),
                 std::make_move_iterator(waits.end()));
  waits.clear();
  spareWaits = std::move(waits);
  waits = std::move(current);
}

// ---------------------------------------------------------------------------------------------
// Removal and scene changes

namespace {
// The sibling indices from the root down to `o`: comparing two of them orders by tree order.
std::vector<int> treePath(const Object& o) {
  std::vector<int> path;
  for (const Object* at = &o; at; at = at->parent()) path.push_back(at->siblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}
}  // namespace

void Runtime::Impl::sortInTreeOrder(std::vector<Object*>& objects) {
  if (objects.size() < 2) return;
  std::vector<std::pair<std::vector<int>, Object*>> keyed;
  for (Object* o : objects) keyed.emplace_back(treePath(*o), o);
  std::sort(keyed.begin(), keyed.end());
  // The same object listed twice gives equal neighbours after sorting, so one of them is dropped.
  keyed.erase(std::unique(keyed.begin(), keyed.end()), keyed.end());
  objects.clear();
  for (auto& [path, o] : keyed) objects.push_back(o);
}

void Runtime::Impl::sweep() {
  while (anyRemoved) {
    anyRemoved = false;
    // Topmost removed objects (removal covers the whole subtree below one), in tree order.
    std::vector<Object*> tops;
    const std::vector<Object*> queued = std::move(removedTops);
    removedTops.clear();
    for (Object* o : queued) {
      o->removalQueued_ = false;
      // An object below a removed parent is left out, because the parent's subtree already
      // includes it.
      if (o->removed() && (!o->parent() || !o->parent()->removed())) tops.push_back(o);
    }
    sortInTreeOrder(tops);
    for (Object* top : tops)
      forEachInTree(*top, [this](Object& o) {
        // Indexed, with the size read afresh each time, because onDisable may add behaviours to
        // the object.
        for (size_t i = 0; i < o.behaviours().size(); ++i) {
          Behaviour* b = o.behaviours()[i].get();
          b->stopAll();
          b->cancelRepeats();
          if (b->live_) {
            setLive(*b, false);
            b->onDisable();
          }
        }
      });
    // Stopped routines are destroyed while the objects still exist, since their frames may hold
    // locals that refer to them.
    flushGraveyard();
    std::vector<std::unique_ptr<Object>> doomed;
    for (Object* top : tops) {
      auto& list = top->parent() ? top->parent_->children_ : roots;
      auto it = std::find_if(list.begin(), list.end(), [top](auto& p) { return p.get() == top; });
      if (it == list.end()) continue;
      // All the objects are detached before any is destroyed, so the destructors do not run while
      // a child list is being changed.
      doomed.push_back(std::move(*it));
      list.erase(it);
    }
    doomed.clear();  // destructors may remove more; the loop takes them too
    flushGraveyard();
  }
  // Closing the holes means renumbering every slot, so it waits until more than 64 are dead and
  // they are over half: with 200 slots, from 101 dead.
  if (deadSlots > 64 && deadSlots * 2 > behaviours.size()) {
    std::erase(behaviours, nullptr);
    for (size_t i = 0; i < behaviours.size(); ++i) behaviours[i]->slot_ = i;
    deadSlots = 0;
  }
  compactHooks();
}

void Runtime::Impl::applySceneChange() {
  if (!scenePending) return;
  // Cleared before building, so a change asked for by the new scene stays pending for the next
  // step.
  scenePending = false;
  int index = pendingScene;
  auto it = scenes.find(index);
  if (it == scenes.end()) return;
  for (size_t i = 0; i < roots.size(); ++i)
    if (!roots[i]->keptAcrossScenes()) roots[i]->remove();
  sweep();
  activeScene = index;
  auto build = it->second;
  // Wakes are held back until the whole scene is built, so awake can find objects built after its
  // own. The catch block ends the defer too, or the depth would stay raised.
  beginDefer();
  try {
    build();
  } catch (...) {
    endDefer();
    throw;
  }
  endDefer();
  auto handlers = sceneHandlers;
  for (auto& [id, handler] : handlers) handler(index);
}

void Runtime::Impl::destroyAll() {
  // Unlike a scene change, this also removes the roots kept across scenes.
  for (auto& r : roots) r->remove();
  sweep();
  flushGraveyard();
}

}  // namespace engine
