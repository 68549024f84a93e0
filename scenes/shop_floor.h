#pragma once
// The café floor of scene 1: the floor map and its walking grid, the obstacles, the eight
// places with their waiter spots, the waiting line and the door, the waiters' target markers.
#include <vector>

#include "engine/object.h"

namespace engine {
class SpriteRenderer;
class TileMap;
}  // namespace engine

class InteractiveObject;

struct ShopFloor {
  engine::TileMap* ground = nullptr;
  engine::Object* overlayContainer = nullptr;
  std::vector<InteractiveObject*> places;       // eIndividualObjs order
  std::vector<engine::Object*> waiterAtObjPos;  // eIndividualObjs order
  std::vector<engine::Object*> secondWaiterAtObjPos;  // the second waiter's, the same order
  std::vector<engine::Object*> leaveVia;              // a leaving pair's way to the door
  std::vector<engine::Object*> waiterTargetPos;
  std::vector<engine::Object*> linePos;
  engine::Object* doorPos = nullptr;
};

// Builds the floor under `root`.
ShopFloor buildShopFloor(engine::Object& root);
