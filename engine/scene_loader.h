#pragma once
// Engine-internal: the scenes by build index and the load asked for, which replaces the
// current scene at the end of the frame.
#include <functional>
#include <map>

#include "engine/event.h"

namespace engine::detail {

class ObjectTree;
class RemovalSweep;
class StartQueue;

class SceneLoader {
 public:
  SceneLoader(ObjectTree& tree, RemovalSweep& removal, StartQueue& starts)
      : tree_(tree), removal_(removal), starts_(starts) {}

  void add(int buildIndex, std::function<void()> build) { scenes_[buildIndex] = std::move(build); }
  bool has(int buildIndex) const { return scenes_.count(buildIndex) > 0; }
  void request(int buildIndex) {
    pending_ = true;
    pendingScene_ = buildIndex;
  }
  int activeScene() const { return activeScene_; }
  // With the build index, after each load.
  Event<int> loaded;

  // The load asked for, if any: every object not kept across scenes is removed and swept,
  // the builder runs with wakes held until it returns, then the loaded handlers run.
  void applySceneChange();

 private:
  ObjectTree& tree_;
  RemovalSweep& removal_;
  StartQueue& starts_;
  std::map<int, std::function<void()>> scenes_;
  bool pending_ = false;
  int pendingScene_ = -1;
  int activeScene_ = -1;
};

}  // namespace engine::detail
