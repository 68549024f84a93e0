/*
 * Replaces the current scene in one pass, sweeping old objects before the new ones are built.
 */
#include "engine/scene_loader.h"

#include "engine/object.h"
#include "engine/object_tree.h"
#include "engine/removal_sweep.h"
#include "engine/start_queue.h"

namespace engine::detail {

void SceneLoader::applySceneChange() {
  if (!pending_) return;
  // Cleared first, so a load requested by the builder or a handler stays pending for the next
  // call.
  pending_ = false;
  int index = pendingScene_;
  auto it = scenes_.find(index);
  if (it == scenes_.end()) return;
  auto& roots = tree_.roots;
  for (size_t i = 0; i < roots.size(); ++i)
    if (!roots[i]->keptAcrossScenes()) roots[i]->remove();
  removal_.sweep();
  activeScene_ = index;
  // Copied, as the builder may register this index again while it runs.
  auto build = it->second;
  starts_.beginDefer();
  try {
    build();
  } catch (...) {
    starts_.endDefer();
    throw;
  }
  starts_.endDefer();
  loaded.invoke(index);
}

}  // namespace engine::detail
