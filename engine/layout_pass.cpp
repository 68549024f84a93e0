#include "engine/layout_pass.h"

#include "engine/object.h"
#include "engine/object_tree.h"
#include "engine/ui_layout.h"

namespace engine::detail {

namespace {
void collectLayouts(Object& o, std::vector<LayoutGroup*>& out) {
  for (auto& b : o.behaviours())
    if (LayoutGroup* l = b->asLayoutGroup()) out.push_back(l);
  for (auto& c : o.children()) collectLayouts(*c, out);
}
}  // namespace

void LayoutPass::arrangeLayouts() {
  // Hidden groups are kept in the list and passed over below: only a change of the tree's
  // shape or of its behaviours calls for collecting again.
  if (changes_ != stamp_) {
    groups_.clear();
    for (auto& root : tree_.roots) collectLayouts(*root, groups_);
    stamp_ = changes_;
  }
  // Hidden groups and those below hidden or removed objects are not arranged.
  for (LayoutGroup* l : groups_)
    if (l->isActiveAndEnabled()) l->arrange();
}

}  // namespace engine::detail
