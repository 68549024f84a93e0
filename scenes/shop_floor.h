#pragma once
// The café floor of scene 1: the floor map and its walking grid, the obstacles, the eight
// places with their waiter spots, the waiting line and the door, the waiters' target markers.
#include <array>
#include <vector>

#include "engine/object.h"
#include "shopday/place.h"

namespace engine {
class NavGrid;
class SpriteRenderer;
class TileMap;
}  // namespace engine

class Kitchen;
class Table;
class WaitingLine;

struct ShopFloor {
  engine::TileMap* ground = nullptr;
  engine::NavGrid* leavingLane = nullptr;  // the floor without the line, for leaving pairs
  engine::Object* overlayContainer = nullptr;
  WaitingLine* line = nullptr;
  std::array<Table*, kTableCount> tables{};
  Kitchen* kitchen = nullptr;
  std::vector<engine::Object*> leaveVia;  // a leaving pair's way to the door
  std::vector<engine::Object*> waiterTargetPos;
  engine::Object* doorPos = nullptr;
};

// Builds the floor under `root`.
ShopFloor buildShopFloor(engine::Object& root);
