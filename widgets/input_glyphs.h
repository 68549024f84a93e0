#pragma once
// What a prompt shows for an action: its key on the keyboard, or the pad's button by position in
// the layout of the pad last used (Xbox letters, PlayStation shapes, Nintendo letters, whose A and
// B, X and Y sit the other way round).
#include <string>

#include "engine/behaviour.h"
#include "engine/input_state.h"
#include "engine/key_bindings.h"

namespace engine {
class Label;
}

namespace glyphs {

std::string padButton(engine::PadButton b, engine::InputDevice layout);
// The glyph of `action` for `device`; an action without a pad button shows its key.
std::string forAction(engine::Action action, engine::InputDevice device,
                      const engine::KeyBindings& keys);

}  // namespace glyphs

// Keeps a label showing the glyph of its action for the device last used and the keys bound now.
class ActionPrompt : public engine::Behaviour {
 public:
  engine::Action action = engine::Action::press;
  engine::Label* label = nullptr;  // default: the Label on the same object

 protected:
  void awake() override;
  void lateUpdate() override;

 private:
  std::string shown_;
};
