#pragma once
// Engine-internal: the DrawList of a frame, built from the tree: the world through the main
// camera, then the UI.
#include <memory>
#include <vector>

#include "engine/draw_list.h"

namespace engine {

class Object;

namespace detail {

struct Collected;

// Builds the DrawList of each frame. Its working lists stay from frame to frame, so collecting
// allocates nothing once they have grown.
class DrawListBuilder {
 public:
  DrawListBuilder();
  ~DrawListBuilder();
  DrawListBuilder(const DrawListBuilder&) = delete;
  DrawListBuilder& operator=(const DrawListBuilder&) = delete;

  void build(const std::vector<std::unique_ptr<Object>>& roots, DrawList& frame);

 private:
  std::unique_ptr<Collected> collected_;
};

}  // namespace detail
}  // namespace engine
