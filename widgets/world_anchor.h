#pragma once
// Keeps a canvas element over a point of the shop's world: its place follows its parent
// object through the main camera (the table number a waiter carries walks with it).
#include "engine/behaviour.h"
#include "engine/math.h"

class WorldAnchor : public engine::Behaviour {
 public:
  engine::Vec3 offset;  // from the parent's world position, world units

 protected:
  void start() override { follow(); }
  void lateUpdate() override { follow(); }

 private:
  void follow();
};
