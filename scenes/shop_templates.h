#pragma once
// The object templates of the shop floor that the day controller and the decor create:
// waiters, customers, dishes, the floor's signs and its overlay tile.
#include <array>
#include <string>
#include <vector>

#include "engine/templates.h"
#include "shopday/floor_sign.h"
#include "state/enums.h"

// The walking waiter figure of one character.
engine::Template makeWaiterTemplate(Character character);
// Customer looks customers/c0 .. c5, each a walking figure with its two seated pictures.
std::vector<engine::Template> makeCustomerTemplates();
// The dish each friend cooks as chef, indexed by Character.
std::vector<engine::Template> makeDishTemplates();
// The floor's signs, by FloorSignKind; the coin says what one pair paid, `earning`.
std::array<engine::Template, kFloorSignCount> makeFloorSignTemplates(int earning);
// One tappable floor cell with its highlight.
engine::Template makeOverlayTileTemplate();

// "food/me_cake.svg" ...
std::string cakePicture(Character chef);

inline constexpr int kCustomerLooks = 6;
