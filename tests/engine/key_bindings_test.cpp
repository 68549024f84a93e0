/*
 * Checks which key belongs to which action, how a clash is refused, how input is matched to
 * actions, and the names of keys and pad buttons. The binding tests use a KeyBindings of their
 * own, while the input test changes the shared keyBindings(), which the runtime's input consults.
 */
#include "engine/key_bindings.h"

#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/key_names.h"
#include "engine/runtime.h"

using namespace engine;

namespace {

TEST(KeyBindings, BindsAFreeKeyAndRefusesOneThatIsTakenOrReserved) {
  KeyBindings keys;
  using R = KeyBindings::Refusal;
  // The rows run in order on one table and build on each other, so moving one changes what the
  // later ones should give.
  const struct {
    Action action;
    Key key;
    R refusal;
    Action holder;
  } cases[] = {
      {Action::choose1, Key::q, R::none, Action::count},
      {Action::choose1, Key::q, R::none, Action::count},       // its own key again
      {Action::choose2, Key::q, R::clash, Action::choose1},    // taken by the first
      {Action::back, Key::space, R::clash, Action::press},     // Space always presses
      {Action::next, Key::shift, R::reserved, Action::count},  // Shift turns Tab round
      {Action::choose2, Key::num1, R::none, Action::count},    // freed by the first rebind
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(actionName(c.action)) + " to " + std::string(keyName(c.key)));
    const auto r = keys.bind(c.action, c.key);
    EXPECT_EQ(r.refusal, c.refusal);
    // The holder has a meaning only in a clash; elsewhere Action::count just fills the column.
    if (c.refusal == R::clash) {
      EXPECT_EQ(r.holder, c.holder);
    }
  }
  EXPECT_EQ(keys.key(Action::choose1), Key::q);
  EXPECT_EQ(keys.key(Action::choose2), Key::num1);
  EXPECT_FALSE(keys.isDefault());
  keys.reset();
  EXPECT_TRUE(keys.isDefault());
}

TEST(KeyBindings, AWholeSetIsTakenOnlyWithoutAClash) {
  KeyBindings keys;
  auto set = keys.keys();
  set[static_cast<size_t>(Action::up)] = Key::w;
  EXPECT_TRUE(keys.assign(set));
  EXPECT_EQ(keys.key(Action::up), Key::w);
  // `set` is a copy that still has w on up from the accepted change, so giving w to down makes the
  // clash.
  set[static_cast<size_t>(Action::down)] = Key::w;
  EXPECT_FALSE(keys.assign(set));
  EXPECT_EQ(keys.key(Action::down), Key::down) << "a refused set changes nothing";
}

TEST(KeyBindings, AnActionIsPressedByItsKeyItsAlternateOrItsPadButton) {
  Runtime rt;
  keyBindings().bind(Action::choose1, Key::q);
  InputState& in = rt.inputState();
  // A `count` in the key or pad column means that nothing of that kind is pressed. The second row
  // shows that a rebound action no longer answers to its old key.
  const struct {
    Key key;
    PadButton pad;
    Action action;
    bool pressed;
  } cases[] = {{Key::q, PadButton::count, Action::choose1, true},
               {Key::num1, PadButton::count, Action::choose1, false},
               {Key::space, PadButton::count, Action::press, true},
               {Key::count, PadButton::a, Action::press, true},
               {Key::count, PadButton::start, Action::pause, true},
               {Key::count, PadButton::b, Action::press, false}};
  // The input of the coming frame, read as the frame will read it.
  for (const auto& c : cases) {
    // Clears the row before. Otherwise the pad's a from the fourth row would still press
    // Action::press in the last one, which expects false.
    in.beginFrame();
    if (c.key != Key::count) in.pressed.set(static_cast<size_t>(c.key));
    if (c.pad != PadButton::count) in.padPressed.set(static_cast<size_t>(c.pad));
    // Key::count is no key and has no name to print, so the failure message of a pad row shows
    // Key::a in its place.
    EXPECT_EQ(rt.input().actionPressed(c.action), c.pressed)
        << keyName(c.key == Key::count ? Key::a : c.key) << " / " << actionName(c.action);
  }
}

TEST(KeyNames, EveryKeyAndPadButtonIsFoundByItsName) {
  // Walking the values up to `count` takes in a newly added key by itself, as long as the values
  // run from 0 without gaps.
  for (size_t i = 0; i < static_cast<size_t>(Key::count); ++i) {
    const auto k = static_cast<Key>(i);
    EXPECT_EQ(keyNamed(keyName(k)), k) << keyName(k);
    EXPECT_FALSE(keyLabel(k).empty());
  }
  for (size_t i = 0; i < static_cast<size_t>(PadButton::count); ++i) {
    const auto b = static_cast<PadButton>(i);
    EXPECT_EQ(padButtonNamed(padButtonName(b)), b);
  }
  EXPECT_EQ(keyNamed("ENTER"), Key::enter);
  // An unknown name gives an empty optional, not some default key.
  EXPECT_EQ(keyNamed("f13"), std::nullopt);
}

}  // namespace
