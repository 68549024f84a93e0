#pragma once
// Debug element: [ sets its rectangle to 100 x 100, ] to 100 x 500, and `height` shows the
// resulting height. Exists only with the debug inputs.
#include "engine/behaviour.h"
#include "engine/ui_label.h"

class DebugPanel : public engine::Behaviour {
 public:
  engine::Label* height = nullptr;

 protected:
  void update() override;
};
