/*
 * Turns an action into the text of a key or pad button and keeps a label up to date with it.
 * ActionPrompt asks forAction() on each late update, which picks the pad tables or the key
 * bindings by the device in use.
 */
#include "widgets/input_glyphs.h"

#include <array>

#include "engine/input.h"
#include "engine/key_names.h"
#include "engine/object.h"
#include "engine/ui_label.h"

namespace glyphs {

std::string padButton(engine::PadButton b, engine::InputDevice layout) {
  using engine::InputDevice;
  using engine::PadButton;
  // By position: bottom, right, left, top face buttons, then back, start, the shoulders.
  static constexpr std::array<const char*, 8> xbox{"A", "B", "X", "Y", "View", "Menu", "LB", "RB"};
  static constexpr std::array<const char*, 8> playstation{"✕",     "○",       "□",  "△",
                                                          "Share", "Options", "L1", "R1"};
  static constexpr std::array<const char*, 8> nintendo{"B", "A", "Y", "X", "−", "+", "L", "R"};
  switch (b) {
    case PadButton::dpadUp:
      return "↑";
    case PadButton::dpadDown:
      return "↓";
    case PadButton::dpadLeft:
      return "←";
    case PadButton::dpadRight:
      return "→";
    default:
      break;
  }
  // The enum value is the table index, so the order of PadButton and of all three tables must
  // agree. The d-pad has returned already, and a value of 8 or more gives an empty text.
  const auto i = static_cast<size_t>(b);
  if (i >= xbox.size()) return "";
  switch (layout) {
    case InputDevice::playstation:
      return playstation[i];
    case InputDevice::nintendo:
      return nintendo[i];
    default:
      return xbox[i];
  }
}

std::string forAction(engine::Action action, engine::InputDevice device,
                      const engine::KeyBindings& keys) {
  // An action with no pad button falls through to its key.
  if (device != engine::InputDevice::keyboard)
    if (auto pad = engine::padButtonFor(action)) return padButton(*pad, device);
  return std::string(engine::keyLabel(keys.key(action)));
}

}  // namespace glyphs

void ActionPrompt::awake() {
  if (!label) label = object().get<engine::Label>();
}

void ActionPrompt::lateUpdate() {
  if (!label) return;
  const engine::Input& in = engine::input();
  std::string text = glyphs::forAction(action, in.device(), in.bindings());
  // Touches the label only when the glyph changes; text set by other code stays until then.
  if (text == shown_) return;
  shown_ = text;
  label->setText(text);
}
