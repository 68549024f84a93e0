/*
 * Drives a single on-screen button through simulated pointer input and checks when its click
 * callback runs, what blocks it and how it looks while held. The fixture builds one runtime and
 * one button whose callback bumps a counter. Tests write pointer state straight into the runtime's
 * input and then step frames, since the button reacts only as frames run. Most go through a helper
 * that spends one frame each on press, hold and release, then compare the counter.
 */
#include "engine/ui_button.h"

#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui_image.h"
#include "engine/ui_rect.h"
#include "probe.h"

using namespace engine;
using enginetest::frames;

namespace {

// A press at `down`, a frame held at `drag`, and a release at `up`.
void gesture(Runtime& rt, Vec2 down, Vec2 drag, Vec2 up,
             const std::function<void()>& whileHeld = {}) {
  InputState& in = rt.inputState();
  in.pointer = down;
  in.primaryPressed = in.primaryHeld = true;
  frames(rt, 1);
  in.pointer = drag;
  // Runs between the press frame and the held frame, so the change hits a button that is already
  // down.
  if (whileHeld) whileHeld();
  frames(rt, 1);
  in.pointer = up;
  in.primaryHeld = false;
  in.primaryReleased = true;
  frames(rt, 1);
}

struct ButtonTest : ::testing::Test {
  Runtime rt;
  // Members initialise in declaration order, so the runtime exists before createObject runs.
  Object& o = createObject("bContinue");
  RectTransform& rect = o.add<RectTransform>();
  Image& image = o.add<Image>();
  Button& button = o.add<Button>();
  int clicks = 0;
  ButtonTest() {
    rect.size = {200, 100};  // centred: x 860..1060, y 490..590
    button.onClick.add([this] { ++clicks; });
    frames(rt, 1);
  }
};

TEST_F(ButtonTest, FiresOnlyOnAReleaseInsideThePressedButton) {
  struct Case {
    const char* what;
    Vec2 down, drag, up;
    std::function<void(ButtonTest&)> whileHeld;
    int clicks;
  };
  const Vec2 in{960, 540}, out{100, 100};
  std::vector<Case> cases{
      {"press and release inside", in, in, in, {}, 1},
      {"slid off and released outside", in, out, out, {}, 0},
      {"slid off and back", in, out, in, {}, 1},
      {"pressed outside, released inside", out, in, in, {}, 0},
      {"hidden while held", in, in, in, [](ButtonTest& t) { t.o.setActive(false); }, 0},
      {"made not interactable while held", in, in, in,
       [](ButtonTest& t) { t.button.setInteractable(false); }, 0},
  };
  for (auto& c : cases) {
    clicks = 0;
    gesture(rt, c.down, c.drag, c.up, [&] {
      // Most cases leave whileHeld empty, and calling an empty std::function throws.
      if (c.whileHeld) c.whileHeld(*this);
    });
    EXPECT_EQ(clicks, c.clicks) << c.what;
    // The cases share one button and two of them switch it off, so both states are restored and a
    // frame is run before the next case.
    o.setActive(true);
    button.setInteractable(true);
    frames(rt, 1);
  }
}

TEST_F(ButtonTest, HiddenOrNotInteractableButtonsIgnorePresses) {
  button.setInteractable(false);
  gesture(rt, {960, 540}, {960, 540}, {960, 540});
  EXPECT_EQ(clicks, 0);
  // Interactable again, so hiding alone must account for the second zero.
  button.setInteractable(true);
  o.setActive(false);
  gesture(rt, {960, 540}, {960, 540}, {960, 540});
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TheTopmostElementTakesThePress) {
  Object& dialog = createObject("wConfirm");
  dialog.add<RectTransform>().stretch = true;
  dialog.add<InputBlocker>();
  gesture(rt, {960, 540}, {960, 540}, {960, 540});
  EXPECT_EQ(clicks, 0);  // the backdrop, drawn later, covers the button
  dialog.setActive(false);
  gesture(rt, {960, 540}, {960, 540}, {960, 540});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressesFindAButtonMovedToAnotherParentAndPastARemovedCover) {
  Object& panel = createObject("panel");
  panel.add<RectTransform>().stretch = true;
  o.setParent(&panel);
  gesture(rt, {960, 540}, {960, 540}, {960, 540});
  EXPECT_EQ(clicks, 1);
  // Created after the button joined the panel, so it is the later sibling and takes the press: the
  // count stays at 1.
  Object& cover = createObject("cover", &panel);
  cover.add<RectTransform>().stretch = true;
  cover.add<InputBlocker>();
  gesture(rt, {960, 540}, {960, 540}, {960, 540});
  EXPECT_EQ(clicks, 1);
  cover.remove();
  frames(rt, 1);
  gesture(rt, {960, 540}, {960, 540}, {960, 540});
  EXPECT_EQ(clicks, 2);
  // The button leaves the panel first, so it is no longer a child when the panel is removed.
  o.setParent(nullptr);
  panel.remove();
  frames(rt, 1);
  gesture(rt, {960, 540}, {960, 540}, {960, 540});
  EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonTest, PointerOverWidgetTellsWhetherThePressLandedOnAWidget) {
  struct Over : Behaviour {
    std::vector<bool> seen;
    void update() override { seen.push_back(engine::input().pointerOverWidget()); }
  };
  auto& reader = createObject("reader").add<Over>();
  frames(rt, 1);
  // Drops the reading from the setup frame, leaving 2 + 2 + 1 = 5.
  reader.seen.clear();
  for (Vec2 p : {Vec2{960, 540}, Vec2{10, 10}}) {
    rt.inputState().pointer = p;
    rt.inputState().primaryPressed = true;
    frames(rt, 2);
  }
  button.setInteractable(false);
  rt.inputState().pointer = {960, 540};
  rt.inputState().primaryPressed = true;
  frames(rt, 1);
  // Only the press frame over the usable button reads true. The next frame reads false with the
  // pointer unmoved, the two at (10, 10) miss, and the last finds the button not interactable.
  EXPECT_EQ(reader.seen, (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(ButtonTest, APressedButtonShowsItsPressedLook) {
  rt.inputState().pointer = {960, 540};
  rt.inputState().primaryPressed = rt.inputState().primaryHeld = true;
  frames(rt, 1);
  EXPECT_TRUE(button.pressed());
  EXPECT_EQ(image.stateTint, button.pressedTint);
  // The pressed button is drawn narrower than its layout rectangle.
  EXPECT_LT(rect.drawRect().w, rect.screenRect().w);
  rt.inputState().primaryHeld = false;
  rt.inputState().primaryReleased = true;
  frames(rt, 1);
  EXPECT_EQ(image.stateTint, button.normalTint);
  button.setInteractable(false);
  frames(rt, 1);
  EXPECT_EQ(image.stateTint, button.disabledTint);
}

}  // namespace
