#pragma once
// Engine-internal: the colliders in creation order, for point queries (most behaviours are
// none).
#include <vector>

namespace engine {

class Behaviour;

namespace detail {

class ColliderList {
 public:
  const std::vector<Behaviour*>& colliders() const { return colliders_; }
  void add(Behaviour& b);
  void remove(Behaviour& b);

 private:
  std::vector<Behaviour*> colliders_;
};

}  // namespace detail
}  // namespace engine
