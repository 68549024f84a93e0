/*
 * Runs a real kit button inside a runtime and checks the colours and face position it shows as its
 * state changes. The fixture builds the button on a stretched canvas, and press() and release()
 * write pointer input and then step the runtime. The first test steps after each change; the
 * second reads the face with no step in between, which shows that the change itself repaints the
 * button.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "widgets/ui_kit.h"

namespace {

using engine::Color;

// Exact float comparison is enough, because the colours compared are copies of the same stored
// values.
bool same(const Color& a, const Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A kit button on an empty canvas, and the pointer that presses it.
struct KitButton : ::testing::Test {
  engine::Runtime rt;
  engine::Object& canvas = engine::createObject("canvas");
  engine::Button* button = nullptr;
  engine::Panel* face = nullptr;
  engine::Label* text = nullptr;
  // The runtime member is declared first, so it exists before the canvas object is created. The
  // closing step lets the new button run a frame before a test reads it.
  KitButton() {
    canvas.add<engine::RectTransform>().stretch = true;
    button = &ui::button(canvas, "bStart", "开始", {0, 0}, {320, 100}, ui::ButtonStyle::primary);
    face = button->object().find("face")->get<engine::Panel>();
    text = button->object().find("face/text")->get<engine::Label>();
    step();
  }
  void step() { rt.step(engine::Runtime::fixedStep); }
  float faceY() const { return button->object().find("face")->get<engine::RectTransform>()->pos.y; }
  void press() {
    // The middle of the 1920 x 1080 canvas, where a button at offset {0, 0} from a centred anchor
    // lies.
    rt.inputState().pointer = {960, 540};
    rt.inputState().primaryPressed = rt.inputState().primaryHeld = true;
    step();
  }
  void release() {
    rt.inputState().primaryHeld = false;
    rt.inputState().primaryReleased = true;
    step();
  }
};

// The three looks a player must tell apart: ready, held down, and not available.
TEST_F(KitButton, ShowsNormalPressedAndDisabledLooks) {
  const Color normalFill = face->fill, normalText = text->color;
  const float raised = faceY();
  // Negative y is up: with a lift of 6 the raised face sits at -3, and at 0 when held.
  EXPECT_LT(raised, 0) << "a ready button stands above its edge";
  EXPECT_FALSE(same(normalFill, ui::palette::disabled));

  press();
  EXPECT_TRUE(button->pressed());
  EXPECT_FALSE(same(face->fill, normalFill)) << "held down: a deeper colour";
  EXPECT_EQ(faceY(), 0) << "held down: the face sinks onto its edge";
  release();
  EXPECT_TRUE(same(face->fill, normalFill));
  EXPECT_EQ(faceY(), raised);

  button->setInteractable(false);
  step();
  EXPECT_TRUE(same(face->fill, ui::palette::disabled));
  EXPECT_TRUE(same(text->color, ui::palette::disabledText));
  press();
  EXPECT_TRUE(same(face->fill, ui::palette::disabled)) << "a disabled button does not react";
  // showState() sinks the face on pressed() alone, so this also shows that the disabled button did
  // not count as pressed.
  EXPECT_EQ(faceY(), raised);
  release();

  button->setInteractable(true);
  step();
  EXPECT_TRUE(same(face->fill, normalFill));
  EXPECT_TRUE(same(text->color, normalText));
}

// The face follows the button's state as it changes, not a frame later, and a button built
// hidden shows the state it was given from its first shown frame.
TEST_F(KitButton, ShowsEachChangeOfStateAtOnce) {
  const Color normalFill = face->fill;
  button->setInteractable(false);
  EXPECT_TRUE(same(face->fill, ui::palette::disabled)) << "made not interactable";
  button->setInteractable(true);
  EXPECT_TRUE(same(face->fill, normalFill)) << "made interactable again";
  ui::setButtonStyle(*button, ui::ButtonStyle::secondary);
  EXPECT_FALSE(same(face->fill, normalFill)) << "a new style";

  engine::Object& hidden = ui::element(canvas, "panel", {0, 0}, {400, 300});
  hidden.setActive(false);
  // Built and disabled while its parent is inactive, so the state has to survive until the panel
  // is shown.
  engine::Button& later = ui::button(hidden, "bLater", "好", {0, 0}, {200, 80});
  later.setInteractable(false);
  step();
  hidden.setActive(true);
  step();
  EXPECT_TRUE(same(later.object().find("face")->get<engine::Panel>()->fill, ui::palette::disabled));
  EXPECT_TRUE(same(later.object().find("face/text")->get<engine::Label>()->color,
                   ui::palette::disabledText));
}

}  // namespace
