#pragma once
// Objects form the engine's tree: a name, an active flag, a transform (position and scale
// relative to the parent, world units, y up), a collision layer and behaviours. The tree owns
// every object; game code keeps raw pointers only to objects it knows outlive it.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

class Runtime;
class Object;

namespace detail {
class PointerDispatch;
class RemovalSweep;
class StartQueue;
}  // namespace detail

// Creates an object under `parent` (nullptr: a new root) in the current runtime.
Object& createObject(std::string name, Object* parent = nullptr);

class Object {
 public:
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) {
    name_ = std::move(name);
    touchSubtree();
  }

  // Showing wakes or re-enables the behaviours of every object that becomes shown; hiding
  // stops their routines and calls onDisable.
  void setActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  // This object and every ancestor are active.
  bool activeInHierarchy() const;
  // remove() was called on it or an ancestor; it goes at the end of the frame.
  bool removed() const { return removed_; }

  Object* parent() const { return parent_; }
  // This object is `root` or lies below it.
  bool isWithin(const Object& root) const {
    for (const Object* o = this; o; o = o->parent_)
      if (o == &root) return true;
    return false;
  }
  // Moves this object under `parent` (nullptr: a root), last among its children. keepWorld
  // keeps the world position and scale; otherwise the local ones are kept.
  void setParent(Object* parent, bool keepWorld = false);
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  // Direct child of that name (shown or not), or nullptr.
  Object* child(const std::string& name) const;
  // Object below this one by path "A/B": each name is searched at any depth below the object
  // found for the name before it, depth first in tree order. nullptr if none.
  Object* find(const std::string& path, bool shownOnly = false) const;
  // Index among its siblings (roots: among the roots).
  int siblingIndex() const;
  // Behaviours taking presses (UI press targets) on this object and below it: the search for
  // what a press hits passes over the subtrees that have none.
  int pressTargetsBelow() const { return pressTargetsBelow_; }

  // Local transform.
  Vec3 position;        // relative to the parent, in the parent's scaled units
  Vec3 scale{1, 1, 1};  // x = -1 mirrors
  int layer = 0;        // collision layer of this object's colliders

  // Inline: walking figures ask it of one another many times a frame.
  Vec3 worldPosition() const {
    // One walk up the chain: each ancestor scales what lies below it, then adds its position.
    Vec3 p = position;
    for (const Object* o = parent_; o; o = o->parent_)
      p = {o->position.x + p.x * o->scale.x, o->position.y + p.y * o->scale.y,
           o->position.z + p.z * o->scale.z};
    return p;
  }
  void setWorldPosition(Vec3 world);
  Vec3 worldScale() const;

  // Adds a behaviour built from `args`; it wakes at once if the object is shown (or with the
  // rest of a template or scene when built inside one).
  template <class T, class... Args>
  T& add(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    beginAdd();
    std::unique_ptr<T> b;
    try {
      b = std::make_unique<T>(std::forward<Args>(args)...);
    } catch (...) {
      endAddFailed();
      throw;
    }
    // A per-frame hook that T leaves as Behaviour's default is never called. Taking its
    // address through T names Behaviour's own only then; an override that T keeps protected
    // cannot be named from here and counts as an override too.
    b->hasHook_[0] = !requires {
      requires std::is_same_v<decltype(&T::update), void (Behaviour::*)()>;
    };
    b->hasHook_[1] = !requires {
      requires std::is_same_v<decltype(&T::lateUpdate), void (Behaviour::*)()>;
    };
    b->hasHook_[2] = !requires {
      requires std::is_same_v<decltype(&T::advance), void (Behaviour::*)(float)>;
    };
    T& ref = *b;
    endAdd(std::move(b));
    return ref;
  }
  // First behaviour of type T on this object, or nullptr.
  template <class T>
  T* get() const {
    for (auto& b : behaviours_)
      // A behaviour is null while its object is taken apart, one behaviour after another.
      if (T* t = b ? as<T>(*b) : nullptr) return t;
    return nullptr;
  }
  // First behaviour of type T on this object or below it (depth first), or nullptr.
  template <class T>
  T* getInChildren(bool includeHidden = true) const {
    if (!includeHidden && !activeInHierarchy()) return nullptr;
    if (auto* t = get<T>()) return t;
    for (auto& c : children_)
      if (auto* t = c->getInChildren<T>(includeHidden)) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

  // Runs the operation `op` on every behaviour that published it, in order. None: one error
  // line naming the object and the operation, nothing else.
  void call(const std::string& op);

  // Marks the object and its subtree for removal at the end of the frame; their routines and
  // timers end now and their hooks are no longer called.
  void remove();
  // Survives scene loads. The object becomes a root (keeping its world transform).
  void keepAcrossScenes();
  bool keptAcrossScenes() const { return kept_; }

  // Creates an empty child object.
  Object& addChild(std::string name);

  Runtime& runtime() const { return *runtime_; }

  // Changes whenever an object at or below this one is created, destroyed, renamed or moved,
  // or gets a behaviour: for look-ups below one object, which the rest of the tree leaves alone.
  std::uint64_t subtreeVersion() const { return subtreeVersion_; }

 private:
  // The behaviour as a T. The kinds the runtime asks for every frame name themselves by a
  // virtual call, which costs far less than a dynamic_cast.
  template <class T>
  static T* as(Behaviour& b) {
    if constexpr (std::is_same_v<T, RectTransform>)
      return b.asRectTransform();
    else if constexpr (std::is_same_v<T, LayoutGroup>)
      return b.asLayoutGroup();
    else if constexpr (std::is_same_v<T, PointerTarget>)
      return b.asPointerTarget();
    else if constexpr (std::is_same_v<T, Collider2D>)
      return b.asCollider();
    else
      return dynamic_cast<T*>(&b);
  }

  friend class Behaviour;
  // Parts of the runtime: the sweep takes removed objects out of the tree; the start queue
  // and the pointer dispatch read the generation.
  friend class detail::PointerDispatch;
  friend class detail::RemovalSweep;
  friend class detail::StartQueue;
  friend Object& createObject(std::string name, Object* parent);
  Object(Runtime& rt, std::string name);

  static void propagateShown(Object& o, bool shown);
  void beginAdd();
  void endAdd(std::unique_ptr<Behaviour> b);
  void endAddFailed();
  // Counts a change at this object for it and every ancestor (subtreeVersion).
  void touchSubtree();
  // Adds `n` to the press-target count of this object and every ancestor.
  void countPressTargets(int n);
  // Puts this removed object in the sweep's list (it may be the topmost removed one).
  void queueRemoval();

  Runtime* runtime_;
  std::string name_;
  bool activeSelf_ = true;
  bool removed_ = false;
  bool kept_ = false;
  bool removalQueued_ = false;  // in the runtime's list of removed objects for the sweep
  Object* parent_ = nullptr;
  // activeInHierarchy() is asked for every behaviour several times a frame; its answer is kept
  // until any object is created, destroyed, shown, hidden or moved (the generation changes).
  static inline std::uint64_t hierarchyGeneration_ = 1;
  mutable std::uint64_t shownGeneration_ = 0;
  mutable bool shownCached_ = false;
  std::uint64_t subtreeVersion_ = 1;
  int pressTargetsBelow_ = 0;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace engine
