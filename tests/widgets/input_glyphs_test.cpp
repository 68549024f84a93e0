#include "widgets/input_glyphs.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

using engine::Action;
using engine::InputDevice;

// The glyph follows the device last used: keys by their label, pads by the face button's
// position in their own layout (Nintendo's A sits where the others' B does).
TEST(InputGlyphs, ShowTheKeyOrTheButtonOfTheDeviceLastUsed) {
  engine::KeyBindings keys;
  keys.bind(Action::choose1, engine::Key::q);
  const struct {
    Action action;
    InputDevice device;
    const char* glyph;
  } cases[] = {
      {Action::press, InputDevice::keyboard, "Enter"},
      {Action::choose1, InputDevice::keyboard, "Q"},
      {Action::press, InputDevice::xbox, "A"},
      {Action::back, InputDevice::xbox, "B"},
      {Action::press, InputDevice::playstation, "✕"},
      {Action::back, InputDevice::playstation, "○"},
      {Action::press, InputDevice::nintendo, "B"},
      {Action::back, InputDevice::nintendo, "A"},
      {Action::choose1, InputDevice::playstation, "L1"},
      {Action::pause, InputDevice::nintendo, "+"},
      {Action::next, InputDevice::xbox, "Tab"},  // no pad button: the key
  };
  for (const auto& c : cases)
    EXPECT_EQ(glyphs::forAction(c.action, c.device, keys), c.glyph)
        << engine::actionName(c.action) << " on device " << static_cast<int>(c.device);
}

TEST(InputGlyphs, APromptFollowsTheDeviceAsItChanges) {
  engine::Runtime rt;
  engine::Object& o = engine::createObject("key");
  o.add<engine::RectTransform>();
  auto& label = o.add<engine::Label>();
  o.add<ActionPrompt>().action = Action::choose2;
  rt.step(engine::Runtime::fixedStep);
  EXPECT_EQ(label.text, "2");
  rt.inputState().device = InputDevice::xbox;
  rt.step(engine::Runtime::fixedStep);
  EXPECT_EQ(label.text, "RB");
  rt.inputState().device = InputDevice::keyboard;
  rt.step(engine::Runtime::fixedStep);
  EXPECT_EQ(label.text, "2");
}

}  // namespace
