/*
 * Builds, moves, shows, hides and takes apart the nodes of the object tree. Ownership runs down
 * through lists of unique_ptr that start at the runtime's roots, while parent_ is a plain pointer
 * back up. Moving, showing, hiding or destroying a node raises the shared hierarchyGeneration_,
 * which outdates every cached activeInHierarchy() answer; subtreeVersion_ and the press-target
 * counts are instead pushed up the parent chain. Adding a behaviour runs beginAdd, its
 * constructor, then endAdd or endAddFailed. remove() only marks and queues, leaving destruction to
 * a later sweep.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/runtime_impl.h"

namespace engine {

namespace detail {
// The object whose add<T>() is constructing a behaviour; Behaviour() picks it up.
Object* constructingOwner = nullptr;
}  // namespace detail

Object::Object(Runtime& rt, std::string name) : runtime_(&rt), name_(std::move(name)) {}

Object::~Object() {
  if (removalQueued_) runtime_->impl().removal.unqueue(*this);
  ++hierarchyGeneration_;
  if (parent_) parent_->touchSubtree();
  // Deepest first, then this object's behaviours in the order they were added.
  while (!children_.empty()) children_.pop_back();
  // The children took theirs off the ancestors' counts; what is left is this object's own.
  if (parent_ && pressTargetsBelow_ != 0) parent_->countPressTargets(-pressTargetsBelow_);
  // reset() leaves a null in the slot before the next behaviour goes, so a destructor that looks
  // up a sibling meets null instead of a dangling pointer.
  for (auto& b : behaviours_) b.reset();
  behaviours_.clear();
}

bool Object::activeInHierarchy() const {
  if (shownGeneration_ != hierarchyGeneration_) {
    shownCached_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy());
    shownGeneration_ = hierarchyGeneration_;
  }
  return shownCached_;
}

void Object::touchSubtree() {
  for (Object* o = this; o; o = o->parent_) ++o->subtreeVersion_;
}

void Object::countPressTargets(int n) {
  for (Object* o = this; o; o = o->parent_) o->pressTargetsBelow_ += n;
}

// Shows or hides the behaviours of `o` and of its descendants whose own flag lets the change
// through (a hidden child stays hidden either way).
void Object::propagateShown(Object& o, bool shown) {
  auto& rt = o.runtime_->impl();
  // Indexed, with the size read each round, because a hook may add behaviours and reallocate the
  // vector.
  for (size_t i = 0; i < o.behaviours().size(); ++i) {
    Behaviour* b = o.behaviours()[i].get();
    if (shown) {
      if (!b->awoken_) {
        if (rt.starts.deferring())
          rt.starts.deferWake(*b);
        else
          rt.starts.wake(*b);
      } else if (b->enabled_ && !b->live_) {
        rt.hooks.setLive(*b, true);
        b->onEnable();
      }
    } else {
      b->stopAll();
      if (b->live_) {
        rt.hooks.setLive(*b, false);
        b->onDisable();
      }
    }
  }
  for (size_t i = 0; i < o.children().size(); ++i) {
    Object& c = *o.children()[i];
    if (c.activeSelf()) propagateShown(c, shown);
  }
}

void Object::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  ++hierarchyGeneration_;
  // The flag is stored even when nothing visible changes; propagateShown reads it once a hidden
  // ancestor is shown.
  if (removed_ || (parent_ && !parent_->activeInHierarchy())) return;
  propagateShown(*this, active);
}

void Object::setParent(Object* parent, bool keepWorld) {
  if (parent == parent_) return;
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) {
      logError("cannot move " + name_ + " below itself");
      return;
    }
  // Read before unlinking, since all three values depend on the old parent chain.
  Vec3 worldPos = worldPosition();
  Vec3 worldScl = worldScale();
  bool wasShown = activeInHierarchy();
  auto& rt = runtime_->impl();
  auto& from = parent_ ? parent_->children_ : rt.tree.roots;
  auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
  std::unique_ptr<Object> self = std::move(*it);
  from.erase(it);
  // The old ancestors are updated before parent_ changes and the new ones after it, as both
  // helpers climb parent_. An ancestor shared by both places nets zero press targets: with 3
  // below, -3 then +3.
  if (parent_) parent_->touchSubtree();
  if (parent_ && pressTargetsBelow_ != 0) parent_->countPressTargets(-pressTargetsBelow_);
  parent_ = parent;
  if (parent_ && pressTargetsBelow_ != 0) parent_->countPressTargets(pressTargetsBelow_);
  ++hierarchyGeneration_;
  rt.layouts.treeChanged();
  touchSubtree();
  (parent ? parent->children_ : rt.tree.roots).push_back(std::move(self));
  if (keepWorld) {
    Vec3 ps = parent ? parent->worldScale() : Vec3{1, 1, 1};
    // World scale 2 under a parent of scale 4 becomes local 0.5; on an axis where the parent's
    // scale is 0, the world value is used as it is.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    scale = {div(worldScl.x, ps.x), div(worldScl.y, ps.y), div(worldScl.z, ps.z)};
    setWorldPosition(worldPos);
  }
  if (parent && parent->removed_ && !removed_) remove();
  if (removed_) queueRemoval();  // below a parent that stays: the sweep must find it
  bool shown = activeInHierarchy();
  if (shown != wasShown && !removed_) propagateShown(*this, shown);
}

Object* Object::child(const std::string& name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

namespace {
Object* findBelow(const Object& o, const std::string& name, bool shownOnly) {
  for (auto& c : o.children()) {
    if (shownOnly && !c->activeSelf()) continue;
    if (c->name() == name) return c.get();
    if (Object* f = findBelow(*c, name, shownOnly)) return f;
  }
  return nullptr;
}
}  // namespace

Object* Object::find(const std::string& path, bool shownOnly) const {
  const Object* at = this;
  size_t begin = 0;
  while (true) {
    size_t slash = path.find('/', begin);
    std::string part =
        path.substr(begin, slash == std::string::npos ? std::string::npos : slash - begin);
    // The first match for each name is final: for "A/B", if the first A has no B below it, the
    // result is nullptr even when a later A has one.
    Object* next = findBelow(*at, part, shownOnly);
    if (!next) return nullptr;
    if (slash == std::string::npos) return next;
    at = next;
    begin = slash + 1;
  }
}

int Object::siblingIndex() const {
  auto& list = parent_ ? parent_->children_ : runtime_->impl().tree.roots;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Object::setWorldPosition(Vec3 world) {
  if (!parent_) {
    position = world;
    return;
  }
  Vec3 pp = parent_->worldPosition();
  Vec3 ps = parent_->worldScale();
  // Inverts worldPosition(): with the parent at 10 and scale 2, world 14 gives (14 - 10) / 2 = 2.
  // A zero scale has no inverse, so that axis keeps its old value.
  auto local = [](float w, float p, float s, float old) { return s != 0 ? (w - p) / s : old; };
  position = {local(world.x, pp.x, ps.x, position.x), local(world.y, pp.y, ps.y, position.y),
              local(world.z, pp.z, ps.z, position.z)};
}

Vec3 Object::worldScale() const {
  Vec3 s = scale;
  for (const Object* o = parent_; o; o = o->parent_)
    s = {s.x * o->scale.x, s.y * o->scale.y, s.z * o->scale.z};
  return s;
}

void Object::beginAdd() {
  detail::constructingOwner = this;
}

void Object::endAddFailed() {
  detail::constructingOwner = nullptr;
}

void Object::endAdd(std::unique_ptr<Behaviour> b) {
  detail::constructingOwner = nullptr;
  Behaviour& ref = *b;
  behaviours_.push_back(std::move(b));
  touchSubtree();
  if (ref.asPointerTarget()) countPressTargets(1);
  auto& rt = runtime_->impl();
  if (ref.asCollider()) rt.colliders.add(ref);
  if (removed_) return;
  // A behaviour on a hidden object stays unwoken here unless waking is deferred; propagateShown
  // wakes it when the object is first shown.
  if (rt.starts.deferring())
    rt.starts.deferWake(ref);
  else if (activeInHierarchy())
    rt.starts.wake(ref);
}

void Object::call(const std::string& op) {
  bool any = false;
  for (size_t i = 0; i < behaviours_.size(); ++i)
    if (behaviours_[i]->invoke(op)) any = true;
  if (!any) logError(name_ + " has no operation " + op);
}

void Object::remove() {
  if (removed_) return;
  auto& rt = runtime_->impl();
  rt.removal.noteRemoval();
  // Only this object is queued here, since the descendants go with it; their removed_ flag makes a
  // later remove() on them return at once.
  queueRemoval();
  detail::forEachInTree(*this, [&rt](Object& o) {
    o.removed_ = true;
    for (auto& b : o.behaviours_) {
      b->stopAll();
      b->cancelRepeats();
      rt.hooks.leaveHooks(*b);  // no hook is called from now on
    }
  });
}

void Object::queueRemoval() {
  if (removalQueued_) return;
  removalQueued_ = true;
  runtime_->impl().removal.queue(*this);
}

void Object::keepAcrossScenes() {
  if (parent_) setParent(nullptr, true);
  kept_ = true;
}

Object& Object::addChild(std::string name) {
  auto obj = std::unique_ptr<Object>(new Object(*runtime_, std::move(name)));
  obj->parent_ = this;
  ++hierarchyGeneration_;
  touchSubtree();
  // A child made below a removed object is marked too, so endAdd does not wake its behaviours
  // while it waits to go with its parent.
  obj->removed_ = removed_;
  Object& ref = *obj;
  children_.push_back(std::move(obj));
  return ref;
}

Object& createObject(std::string name, Object* parent) {
  if (parent) return parent->addChild(std::move(name));
  Runtime& rt = Runtime::current();
  auto obj = std::unique_ptr<Object>(new Object(rt, std::move(name)));
  Object& ref = *obj;
  // No generation bump is needed for a new root: its shownGeneration_ of 0 cannot match a counter
  // that starts at 1 and only rises, so the first query computes afresh.
  rt.impl().tree.roots.push_back(std::move(obj));
  return ref;
}

}  // namespace engine
