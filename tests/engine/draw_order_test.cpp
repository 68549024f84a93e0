// The order a frame's pictures are drawn in: the world's, then the labels that go with the
// world, then the screens, then what is made to go on top of them (a window).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui_label.h"
#include "engine/ui_rect.h"

using namespace engine;

namespace {

// A label `text` on a canvas element under `parent` (or a root).
RectTransform& labelled(const std::string& text, Object* parent = nullptr) {
  Object& o = createObject(text, parent);
  auto& rect = o.add<RectTransform>();
  o.add<Label>().text = text;
  return rect;
}

std::vector<std::string> textsInDrawingOrder(Runtime& rt) {
  std::vector<std::string> out;
  for (const DrawItem& item : rt.buildFrame().items)
    if (const auto* t = std::get_if<DrawText>(&item)) out.push_back(t->text);
  return out;
}

TEST(DrawOrder, WorldLabelsGoUnderTheScreensAndWindowsOnTop) {
  Runtime rt;
  createObject("camera").add<Camera>();
  Object& screen = createObject("screen");
  screen.add<RectTransform>().stretch = true;
  labelled("hud", &screen);
  labelled("window", &screen).onTop = true;
  labelled("after the window", &screen);
  // Made last, as a waiter walks in after the screens: its badge still goes under them.
  Object& figure = createObject("figure");
  labelled("badge", &figure).withTheWorld = true;
  labelled("notice").onTop = true;  // a later window stays over the earlier one
  rt.step(Runtime::fixedStep);

  EXPECT_EQ(textsInDrawingOrder(rt),
            (std::vector<std::string>{"badge", "hud", "after the window", "window", "notice"}));
}

}  // namespace
