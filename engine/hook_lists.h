#pragma once
// Engine-internal: for each per-frame hook (update, lateUpdate, advance), the live behaviours
// that override it, in creation order: each pass walks only its own list, and hidden,
// disabled, removed or not-yet-woken behaviours are not in it (nor, for update and lateUpdate,
// unstarted ones). A behaviour leaving a list leaves a hole (its serial stays, so the list
// stays searchable) until the list is compacted outside its pass.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

namespace detail {

class ObjectTree;

class HookLists {
 public:
  enum Hook { updateHook, lateUpdateHook, advanceHook, hookCount };

  explicit HookLists(const ObjectTree& tree) : tree_(tree) {}

  // Sets the live flag (enabled, awoken and shown) and puts the behaviour into or takes it
  // out of the lists of the hooks it overrides.
  void setLive(Behaviour& b, bool live);
  // Into the lists of the hooks it overrides and may be called for now: advance while live,
  // update and lateUpdate once started too, none once its object is removed.
  void enterHooks(Behaviour& b);
  void leaveHooks(Behaviour& b);
  void leaveHook(Hook hook, Behaviour& b);
  // The update (or lateUpdate) pass, and the advance pass with scaled time.
  void runUpdates(bool late);
  void runAdvance(float dt);
  // Closes the holes of the lists whose pass is not running.
  void compactHooks();

 private:
  struct Entry {
    std::uint64_t serial;
    Behaviour* behaviour;
  };
  struct List {
    std::vector<Entry> list;
    size_t dead = 0;
    bool running = false;
    size_t cursor = 0;  // the entry being called while the pass runs
  };

  static bool serialBefore(const Entry& e, std::uint64_t serial);
  void enterHook(Hook hook, Behaviour& b);
  // The pass of one hook over its list.
  template <Hook hook, class Call>
  void runHook(Call call);

  const ObjectTree& tree_;
  std::array<List, hookCount> hooked_;
};

}  // namespace detail
}  // namespace engine
