#pragma once
// The café around the floor: back wall, door, shop window with the street and the passing
// cars, neon sign, menu board, kitchen with its lights and counter, display case, plants.
#include <vector>

#include "engine/object.h"

namespace engine {
class SpriteRenderer;
}

class DecorManager;

struct ShopDecor {
  std::vector<engine::SpriteRenderer*> kitchenLights;  // one per table index
};

// Builds the decor under `root` and fills the designer-set fields of `decor`.
ShopDecor buildShopDecor(engine::Object& root, DecorManager& decor);

// Seconds a car takes to pass the window.
inline constexpr float carPassTime = 4.0f;
