#pragma once
// Keeps a UI element's bottom edge on its anchor point while code changes its height, so a
// bar grows upwards (the summary gauge's fill).
#include "engine/behaviour.h"

class PinToBottom : public engine::Behaviour {
 protected:
  void start() override;
  void lateUpdate() override;

 private:
  void pin();
};
