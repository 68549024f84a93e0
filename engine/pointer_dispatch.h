#pragma once
// Engine-internal: UI presses, run at the start of every frame. A press goes to the topmost
// shown press target under the pointer, which then holds it until the release.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace engine {

class Behaviour;
class PointerTarget;
struct InputState;

namespace detail {

class ObjectTree;

class PointerDispatch {
 public:
  explicit PointerDispatch(const ObjectTree& tree) : tree_(tree) {}

  // Hands this frame's press, drag and release to their target; `overWidget` is set while
  // the press is on an interactive one.
  void dispatch(const InputState& in, bool& overWidget);
  // A destroyed target holds no press.
  void forget(const Behaviour& b);
  // The shown press targets in drawing order (collected again when the tree changed).
  const std::vector<PointerTarget*>& shownTargets();
  // The target a press at `p` would go to, or null.
  PointerTarget* topAt(Vec2 p);

 private:
  const ObjectTree& tree_;
  // The shown press targets in drawing order, and what the tree looked like when collected.
  std::vector<PointerTarget*> targets_;
  std::array<std::uint64_t, 4> targetsStamp_{};
  // The UI element holding the current press.
  PointerTarget* pressTarget_ = nullptr;
};

}  // namespace detail
}  // namespace engine
