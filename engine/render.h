#pragma once
// Engine-internal: the DrawList of a frame, built from the tree: the world through the main
// camera, then the UI.
#include <memory>
#include <vector>

#include "engine/draw_list.h"

namespace engine {

class Object;

namespace detail {

void buildDrawList(const std::vector<std::unique_ptr<Object>>& roots, DrawList& frame);

}  // namespace detail
}  // namespace engine
