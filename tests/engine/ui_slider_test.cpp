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
  std::vector<float> heard;
  slider.onValueChanged.add([&](float v) { heard.push_back(v); });
  frames(rt, 1);

  slider.setValue(0.5f);
  slider.setValue(2);
  EXPECT_EQ(slider.value(), 1.0f);

  InputState& in = rt.inputState();
  in.pointer = {860, 540};
  in.primaryPressed = in.primaryHeld = true;
  frames(rt, 1);
  in.pointer = {1060, 600};  // dragging keeps going off the bar
  frames(rt, 1);
  in.pointer = {1500, 600};
  frames(rt, 1);
  frames(rt, 1);  // no movement, no notification
  in.primaryHeld = false;
  in.primaryReleased = true;
  frames(rt, 1);
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.0f}));
  EXPECT_EQ(slider.value(), 1.0f);

  slider.interactable = false;
  in.pointer = {760, 540};
  in.primaryPressed = in.primaryHeld = true;
  frames(rt, 1);
  EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
