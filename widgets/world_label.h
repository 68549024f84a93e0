#pragma once
// Text that stays over a point of the shop's world: a canvas label with a WorldAnchor.
#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui_label.h"

struct WorldLabelLook {
  float fontSize = 30;
  engine::Vec2 size{48, 48};  // canvas units
  engine::Color text = engine::Color::hex(0x4a3426);
  engine::Color badge{0, 0, 0, 0};  // a round badge behind the text when alpha > 0
  engine::Color badgeOutline{0, 0, 0, 0};
};

// A child `name` of the world object `parent`, showing `text` at `offset` from it.
engine::Label& worldLabel(engine::Object& parent, const std::string& name, const std::string& text,
                          engine::Vec3 offset, const WorldLabelLook& look);
