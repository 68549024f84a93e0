#pragma once
// Scenes by build index, and queries over the loaded objects.
#include <functional>
#include <vector>

#include "engine/object.h"

namespace engine {

// `build` creates the scene's objects; wakes are held until it returns.
void registerScene(int buildIndex, std::function<void()> build);
// Takes effect at the end of the frame (or of the next frame when called between frames):
// every object not kept across scenes is removed, the builder runs, the new objects wake in
// creation order, the scene-loaded handlers run with the build index, and the new objects'
// first frames run at the start of the next frame. An unregistered index logs one line and
// changes nothing.
void loadScene(int buildIndex);
// Build index of the scene loaded last; -1 before the first load.
int activeScene();

// Called after each scene load with its build index. Returns an id for offSceneLoaded.
int onSceneLoaded(std::function<void(int buildIndex)> handler);
void offSceneLoaded(int id);

// Root objects in order.
std::vector<Object*> roots();

namespace detail {
// Visits the behaviours of every loaded object not being removed, in tree order, until `visit`
// returns true.
void visitBehaviours(const std::function<bool(Behaviour&)>& visit);
}  // namespace detail

// First behaviour of type T on any loaded object (shown or hidden) that is not being removed,
// in tree order; nullptr if none.
template <class T>
T* findObjectOfType() {
  T* found = nullptr;
  detail::visitBehaviours([&](Behaviour& b) { return (found = dynamic_cast<T*>(&b)) != nullptr; });
  return found;
}
// Every behaviour of type T, as findObjectOfType, in tree order.
template <class T>
std::vector<T*> findObjectsOfType() {
  std::vector<T*> out;
  detail::visitBehaviours([&](Behaviour& b) {
    if (auto* t = dynamic_cast<T*>(&b)) out.push_back(t);
    return false;
  });
  return out;
}

// First shown object with that name, or path "A/B" (B somewhere below A), in tree order.
Object* findObject(const std::string& nameOrPath);

}  // namespace engine
