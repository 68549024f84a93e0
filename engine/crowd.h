#pragma once
// Engine-internal: the bodies a runtime shows (engine/personal_space.h) and the walking
// grids it has, each in the order they came.
#include <vector>

namespace engine {

class NavGrid;
class PersonalSpace;

namespace detail {

struct Crowd {
  std::vector<PersonalSpace*> shown;
  unsigned changes = 0;
  float fastest = 0;  // world units a second
  std::vector<NavGrid*> grids;
};

}  // namespace detail
}  // namespace engine
