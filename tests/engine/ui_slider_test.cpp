/*
 * Steps a slider through scripted pointer input and records what its two events report. Values set
 * from code stay out of both records, which keep growing through the whole test, so later checks
 * include earlier entries.
 */
#include "engine/ui_slider.h"

#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui_rect.h"
#include "probe.h"

using namespace engine;
using enginetest::frames;

namespace {

TEST(Slider, OnlyThePlayersDragsNotify) {
  Runtime rt;
  Object& o = createObject("musicSlider");
  auto& rect = o.add<RectTransform>();
  rect.size = {400, 40};  // x 760..1160
  auto& slider = o.add<Slider>();
  std::vector<float> heard, ended;
  slider.onValueChanged.add([&](float v) { heard.push_back(v); });
  slider.onDragEnded.add([&](float v) { ended.push_back(v); });
  frames(rt, 1);

  slider.setValue(0.5f);
  // Out of range on purpose: 2 is clamped to 1.
  slider.setValue(2);
  EXPECT_EQ(slider.value(), 1.0f);

  InputState& in = rt.inputState();
  // A press alone moves the value: (860 - 760) / 400 = 0.25.
  in.pointer = {860, 540};
  in.primaryPressed = in.primaryHeld = true;
  frames(rt, 1);
  in.pointer = {1060, 600};  // dragging keeps going off the bar
  frames(rt, 1);
  // Past the right end at 1160, so the value stops at 1.
  in.pointer = {1500, 600};
  frames(rt, 1);
  frames(rt, 1);  // no movement, no notification
  in.primaryHeld = false;
  in.primaryReleased = true;
  frames(rt, 1);
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.0f}));
  EXPECT_EQ(ended, (std::vector<float>{1.0f})) << "once, when the drag ends";
  EXPECT_EQ(slider.value(), 1.0f);

  // A press taken away (the window hidden mid-drag) ends the drag too.
  in.pointer = {960, 540};
  in.primaryPressed = in.primaryHeld = true;
  frames(rt, 1);
  o.setActive(false);
  frames(rt, 1);
  EXPECT_EQ(ended, (std::vector<float>{1.0f, 0.5f}));
  o.setActive(true);
  // This release comes after hiding already ended the drag, so it must not report a second end.
  in.primaryHeld = false;
  in.primaryReleased = true;
  frames(rt, 1);
  EXPECT_EQ(ended.size(), 2u);

  slider.interactable = false;
  in.pointer = {760, 540};
  in.primaryPressed = in.primaryHeld = true;
  frames(rt, 1);
  in.primaryHeld = false;
  in.primaryReleased = true;
  frames(rt, 1);
  // Three values from the first drag plus 0.5 from the second press.
  EXPECT_EQ(heard.size(), 4u);
  EXPECT_EQ(ended.size(), 2u) << "a slider that is not interactable has no drag to end";
}

}  // namespace
