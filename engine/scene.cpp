/*
 * Passes scene requests and object queries to the current runtime's scene loader and object tree,
 * keeping no state here. A load is only recorded; SceneLoader::applySceneChange carries it out
 * later. Both tree walks go depth first, an object before its children, and stop at the first hit.
 */
#include "engine/scene.h"

#include "engine/log.h"
#include "engine/runtime_impl.h"

namespace engine {

void registerScene(int buildIndex, std::function<void()> build) {
  Runtime::current().impl().scenes.add(buildIndex, std::move(build));
}

void loadScene(int buildIndex) {
  auto& scenes = Runtime::current().impl().scenes;
  // Checked before the request, so an unknown index leaves an earlier pending load standing; of
  // several known ones, the last wins.
  if (!scenes.has(buildIndex)) {
    logError("no scene with build index " + std::to_string(buildIndex));
    return;
  }
  scenes.request(buildIndex);
}

int activeScene() {
  return Runtime::current().impl().scenes.activeScene();
}

int onSceneLoaded(std::function<void(int)> handler) {
  return Runtime::current().impl().scenes.loaded.add(std::move(handler));
}

void offSceneLoaded(int id) {
  Runtime::current().impl().scenes.loaded.remove(id);
}

std::vector<Object*> roots() {
  std::vector<Object*> out;
  for (auto& r : Runtime::current().impl().tree.roots) out.push_back(r.get());
  return out;
}

namespace {
bool visitBelow(Object& o, const std::function<bool(Behaviour&)>& visit) {
  // Skips the whole subtree, not just this object.
  if (o.removed()) return false;
  // Indexed, so no iterator is held that an append made by `visit` could invalidate.
  for (size_t i = 0; i < o.behaviours().size(); ++i)
    if (visit(*o.behaviours()[i])) return true;
  for (size_t i = 0; i < o.children().size(); ++i)
    if (visitBelow(*o.children()[i], visit)) return true;
  return false;
}

Object* findShown(Object& o, const std::string& first, const std::string& rest) {
  if (!o.activeSelf()) return nullptr;
  if (o.name() == first) {
    if (rest.empty()) return &o;
    // When `rest` is not found below this match, the search goes on to other objects named
    // `first`.
    if (Object* f = o.find(rest, true)) return f;
  }
  for (auto& c : o.children())
    if (Object* f = findShown(*c, first, rest)) return f;
  return nullptr;
}
}  // namespace

void detail::visitBehaviours(const std::function<bool(Behaviour&)>& visit) {
  auto& list = Runtime::current().impl().tree.roots;
  for (size_t i = 0; i < list.size(); ++i)
    if (visitBelow(*list[i], visit)) return;
}

Object* findObject(const std::string& nameOrPath) {
  size_t slash = nameOrPath.find('/');
  std::string first = nameOrPath.substr(0, slash);
  // "A/B/C" gives "A" and "B/C"; "A" and "A/" both leave `rest` empty, so A itself is the result.
  std::string rest = slash == std::string::npos ? "" : nameOrPath.substr(slash + 1);
  for (auto& r : Runtime::current().impl().tree.roots)
    if (!r->removed())
      if (Object* f = findShown(*r, first, rest)) return f;
  return nullptr;
}

}  // namespace engine
