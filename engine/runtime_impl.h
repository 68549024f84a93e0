#pragma once
// Engine-internal state of a Runtime, shared by the engine's .cpp files. Game code never
// includes this.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/coroutine.h"
#include "engine/null_audio_device.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/storage.h"
#include "engine/task.h"

namespace engine {

class Camera;
class PointerTarget;

struct Runtime::Impl {
  explicit Impl(Platform* p) : platform(p), mixer(p ? p->audio() : nullAudio) {}

  Platform* platform;
  NullAudioDevice nullAudio;
  Time time;
  Input input;
  Random random;
  Storage storage;
  Mixer mixer;
  std::function<void(InputState&)> inputHook;
  bool rendering = true;
  bool quit = false;
  DrawList lastFrame;
  double lastNow = -1;

  // The tree and every behaviour in creation order (nullptr where one was destroyed).
  std::vector<std::unique_ptr<Object>> roots;
  std::vector<Behaviour*> behaviours;
  size_t deadSlots = 0;
  std::uint64_t behaviourChanges = 0;  // counts behaviours added and destroyed
  std::uint64_t enableChanges = 0;     // counts behaviours enabled or disabled
  // For each per-frame hook (update, lateUpdate, advance), the live behaviours that override
  // it, in creation order: each pass walks only its own list, and hidden, disabled, removed or
  // not-yet-woken behaviours are not in it (nor, for update and lateUpdate, unstarted ones). A
  // behaviour leaving a list leaves a hole (its serial stays, so the list stays searchable)
  // until the list is compacted outside its pass.
  enum Hook { updateHook, lateUpdateHook, advanceHook, hookCount };
  struct HookEntry {
    std::uint64_t serial;
    Behaviour* behaviour;
  };
  struct HookList {
    std::vector<HookEntry> list;
    size_t dead = 0;
    bool running = false;
    size_t cursor = 0;  // the entry being called while the pass runs
  };
  std::uint64_t nextSerial = 0;
  // The colliders in creation order, for point queries (most behaviours are none).
  std::vector<Behaviour*> colliders;
  std::array<HookList, hookCount> hooked;

  // The layout groups in tree order, collected again only when a layout group was added or
  // destroyed or an object moved to another parent since (walking the whole tree every frame
  // costs more than the arranging; other objects come and go without changing the list).
  std::vector<LayoutGroup*> layoutGroups;
  std::uint64_t layoutChanges = 1;
  std::uint64_t layoutStamp = 0;

  // Wakes held while a template or scene builder runs.
  int deferDepth = 0;
  std::vector<Behaviour*> pendingWake;
  std::vector<Behaviour*> pendingStart;
  // What the last start pass saw: while nothing is shown, enabled, added or destroyed, the
  // behaviours left waiting cannot start, and the pass is skipped.
  std::array<std::uint64_t, 4> startStamp{};
  bool anyRemoved = false;
  // Objects remove() was called on (or moved while removed) since the last sweep: the topmost
  // removed objects are among them, so the sweep need not walk the whole tree to find them.
  std::vector<Object*> removedTops;
  // Stopped routines, destroyed at the next point where no routine runs.
  std::vector<Task> graveyard;

  // Sets the live flag (enabled, awoken and shown) and puts the behaviour into or takes it
  // out of the lists of the hooks it overrides.
  void setLive(Behaviour& b, bool live);
  // Into the lists of the hooks it overrides and may be called for now: advance while live,
  // update and lateUpdate once started too, none once its object is removed.
  void enterHooks(Behaviour& b);
  void leaveHooks(Behaviour& b);
  void enterHook(Hook hook, Behaviour& b);
  void leaveHook(Hook hook, Behaviour& b);
  // The pass of one hook over its list.
  template <Hook hook, class Call>
  void runHook(Call call);
  // Closes the holes of the lists whose pass is not running.
  void compactHooks();

  // The one first-in first-out queue of waiting routines and repeating timers.
  struct Wait {
    std::shared_ptr<detail::RoutineState> routine;
    coro::coroutine_handle<> handle;
    std::shared_ptr<detail::TimerState> timer;
    detail::WaitKind kind = detail::WaitKind::frame;
    double due = 0;
    std::function<bool()> condition;
    std::int64_t beganFrame = 0;
  };
  std::vector<Wait> waits;
  std::vector<Wait> spareWaits;  // the pass's buffer for waits queued while it runs

  // Scenes.
  std::map<int, std::function<void()>> scenes;
  bool scenePending = false;
  int pendingScene = -1;
  int activeScene = -1;
  std::vector<std::pair<int, std::function<void(int)>>> sceneHandlers;
  int lastHandlerId = 0;
  // Quitting or going to the background (engine/app_events.h).
  std::vector<std::pair<int, std::function<void()>>> leavingHandlers;
  std::vector<std::pair<int, std::function<void()>>> inactiveHandlers;
  void notifyLeaving();

  // The camera Camera::main() found last, and behaviourChanges when it looked.
  Camera* mainCamera = nullptr;
  std::uint64_t mainCameraStamp = 0;

  // The shown press targets in drawing order, and what the tree looked like when collected.
  std::vector<PointerTarget*> pointerTargets;
  std::array<std::uint64_t, 4> pointerTargetsStamp{};

  // The UI element holding the current press.
  PointerTarget* pressTarget = nullptr;

  // --- operations (runtime.cpp and friends) ---
  void registerBehaviour(Behaviour& b);
  void unregisterBehaviour(Behaviour& b);
  void addCollider(Behaviour& b);
  void wake(Behaviour& b);
  void beginDefer() { ++deferDepth; }
  void endDefer();
  void flushGraveyard();
  void sweep();
  // Sorts objects of the tree in tree order (pre-order) and drops repeats.
  static void sortInTreeOrder(std::vector<Object*>& objects);
  void applySceneChange();
  void runStarts();
  void runUpdates(bool late);
  void runWaits();
  void runAdvance(float dt);
  void arrangeLayouts();
  void dispatchPointer();
  void render();
  void destroyAll();
};

// Visits `o` and its subtree in pre-order (tree order).
void forEachInTree(Object& o, const std::function<void(Object&)>& visit);

}  // namespace engine
