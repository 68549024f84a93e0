#pragma once
// Engine-internal: the layout groups in tree order, arranged before the pointer is dispatched
// and before a frame is drawn. The list is collected again only when a layout group was added
// or destroyed or an object moved to another parent since: walking the whole tree every frame
// costs more than the arranging, and other objects come and go without changing the list.
#include <cstdint>
#include <vector>

namespace engine {

class LayoutGroup;

namespace detail {

class ObjectTree;

class LayoutPass {
 public:
  explicit LayoutPass(const ObjectTree& tree) : tree_(tree) {}

  // A layout group came or went, or an object moved to another parent.
  void treeChanged() { ++changes_; }
  void arrangeLayouts();

 private:
  const ObjectTree& tree_;
  std::vector<LayoutGroup*> groups_;
  std::uint64_t changes_ = 1;
  std::uint64_t stamp_ = 0;
};

}  // namespace detail
}  // namespace engine
