#pragma once
// Sits on the shop window and takes the end calls of the passing-car animations.
#include "engine/behaviour.h"

class WindowCars : public engine::Behaviour {
 public:
  void setRedCarFalse();
  void setBlackCarFalse();

 protected:
  void awake() override;  // publishes the two end calls for the car clips
};
