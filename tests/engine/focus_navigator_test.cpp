/*
 * Checks how the keyboard moves focus between buttons and a slider, what a key does to the focused
 * one, and when the focus ring shows. Each test builds its controls, runs a frame, then writes
 * keys into the runtime's InputState and steps a frame for each. Results are read from focus(),
 * the list of clicked names or the slider's value. With the ring hidden, a first Tab or arrow only
 * shows it, so several tests spend one key on that.
 */
#include "engine/focus_navigator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/key_names.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui_button.h"
#include "engine/ui_rect.h"
#include "engine/ui_slider.h"
#include "probe.h"

using namespace engine;
using enginetest::frames;

namespace {

// A window of buttons on the canvas, and keys pressed one frame each.
struct FocusTest : ::testing::Test {
  Runtime rt;
  std::vector<std::string> clicked;

  // Clicks append the button's name, so `clicked` shows order and repeats as well. The same anchor
  // for every button lets the positions in a test be compared directly; y grows downwards.
  Button& button(const std::string& name, Vec2 centre, Object* parent = nullptr) {
    Object& o = createObject(name, parent);
    auto& r = o.add<RectTransform>();
    r.anchor = {0, 0};
    r.pos = centre;
    r.size = {200, 100};
    auto& b = o.add<Button>();
    b.onClick.add([this, name] { clicked.push_back(name); });
    return b;
  }
  // Only `held` is taken back here; the tests count on a press not lasting beyond its frame.
  void key(Key k) {
    InputState& in = rt.inputState();
    in.pressed.set(static_cast<size_t>(k));
    in.held.set(static_cast<size_t>(k));
    frames(rt, 1);
    in.held.reset(static_cast<size_t>(k));
  }
  std::string focused() const {
    PointerTarget* t = focus().focused();
    return t ? t->object().name() : "";
  }
};

TEST_F(FocusTest, EnterPressesTheFirstButtonAndTheRingShowsOnlyOnceAKeyIsUsed) {
  button("settings", {1800, 80});  // above the others, but not the screen's first
  button("play", {960, 400}).firstFocus = true;
  button("quit", {960, 600});
  frames(rt, 1);
  EXPECT_FALSE(focus().ringShown());
  // Enter acts even while the ring is hidden, unlike Tab and the arrows, so this one key both
  // clicks and shows the ring.
  key(Key::enter);
  EXPECT_EQ(clicked, std::vector<std::string>{"play"});
  EXPECT_TRUE(focus().ringShown());
  rt.buildFrame();  // the ring is the last thing drawn
  ASSERT_FALSE(rt.lastFrame().items.empty());
  EXPECT_TRUE(std::holds_alternative<DrawShape>(rt.lastFrame().items.back()));
  // The pointer moves: the ring gives way, the focus stays.
  rt.inputState().pointerMoved = true;
  frames(rt, 1);
  EXPECT_FALSE(focus().ringShown());
  EXPECT_EQ(focused(), "play");
}

TEST_F(FocusTest, ArrowsGoTheWayTheyPointAndTabGoesInReadingOrderRound) {
  button("a", {600, 300}).firstFocus = true;
  button("b", {1300, 300});
  button("c", {600, 700});
  button("d", {1300, 700});
  frames(rt, 1);
  key(Key::down);  // the first key only shows where the focus is
  EXPECT_EQ(focused(), "a");
  // Each step starts where the one before ended. The second up finds nothing above "a" and stays
  // there, Tab from "d" wraps round to "a", and Tab with shift goes back from "a" to "d".
  const struct {
    Key key;
    bool shift;
    const char* then;
  } steps[] = {{Key::right, false, "b"}, {Key::down, false, "d"}, {Key::left, false, "c"},
               {Key::up, false, "a"},    {Key::up, false, "a"},   {Key::tab, false, "b"},
               {Key::tab, false, "c"},   {Key::tab, false, "d"},  {Key::tab, false, "a"},
               {Key::tab, true, "d"}};
  for (const auto& s : steps) {
    // Shift counts as held, not pressed, and key() releases only its own key, so it is set and
    // cleared around the call.
    if (s.shift) rt.inputState().held.set(static_cast<size_t>(Key::shift));
    key(s.key);
    rt.inputState().held.reset(static_cast<size_t>(Key::shift));
    EXPECT_EQ(focused(), s.then) << keyName(s.key) << (s.shift ? " with shift" : "");
  }
  EXPECT_TRUE(clicked.empty());
}

TEST_F(FocusTest, AWindowKeepsTheFocusInsideAndGivesItBackWhenItCloses) {
  button("open", {400, 300}).firstFocus = true;
  button("other", {400, 700});
  Object& window = createObject("window");
  auto& cover = window.add<RectTransform>();
  cover.stretch = true;
  window.add<InputBlocker>();
  button("ok", {960, 540}, &window).firstFocus = true;
  window.setActive(false);
  frames(rt, 1);
  // This only shows the ring on "open"; had it moved the focus, Enter would click "other".
  key(Key::tab);
  key(Key::enter);
  EXPECT_EQ(clicked, std::vector<std::string>{"open"});

  window.setActive(true);
  frames(rt, 1);
  for (Key k : {Key::tab, Key::down, Key::left}) {
    key(k);
    EXPECT_EQ(focused(), "ok") << "the window's backdrop covers the buttons under it";
  }
  window.setActive(false);
  frames(rt, 1);
  // No key is needed to find the way back: Enter goes to "open", which had the focus before the
  // window was shown.
  key(Key::enter);
  EXPECT_EQ(clicked, (std::vector<std::string>{"open", "open"}));
}

TEST_F(FocusTest, ASliderTakesLeftAndRightAndNotesAFinishedChange) {
  Object& o = createObject("volume");
  auto& r = o.add<RectTransform>();
  r.size = {500, 60};
  auto& slider = o.add<Slider>();
  slider.setValue(0.5f);
  int changed = 0, ended = 0;
  slider.onValueChanged.add([&](float) { ++changed; });
  slider.onDragEnded.add([&](float) { ++ended; });
  frames(rt, 1);
  key(Key::right);  // shows the ring
  key(Key::right);
  key(Key::left);
  key(Key::left);
  // The first right only shows the ring. The other three keys step by 0.1, from 0.5 to 0.6, 0.5
  // and 0.4, and each counts as one change and one finished drag.
  EXPECT_FLOAT_EQ(slider.value(), 0.4f);
  EXPECT_EQ(changed, 3);
  EXPECT_EQ(ended, 3);
}

TEST_F(FocusTest, WhileSuspendedKeysAreLeftToTheScreen) {
  button("play", {960, 400});
  frames(rt, 1);
  focus().setSuspended(true);
  // A suspended navigator neither clicks nor shows the ring, so a screen can use Enter for itself.
  key(Key::enter);
  EXPECT_TRUE(clicked.empty());
  EXPECT_FALSE(focus().ringShown());
  focus().setSuspended(false);
  key(Key::enter);
  EXPECT_EQ(clicked, std::vector<std::string>{"play"});
}

}  // namespace
