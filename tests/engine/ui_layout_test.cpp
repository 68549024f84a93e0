#include "engine/ui_layout.h"

#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui_rect.h"
#include "probe.h"

using namespace engine;
using enginetest::frames;

namespace {

TEST(VerticalLayout, ShowingAHiddenChildMakesRoom) {
  Runtime rt;
  Object& panel = createObject("buttonPanel");
  auto& rect = panel.add<RectTransform>();
  rect.size = {580, 340};
  auto& layout = panel.add<VerticalLayout>();
  layout.spacing = 20;
  std::vector<Object*> buttons;
  for (const char* name : {"bContinue", "bNewGame", "bSettings"}) {
    Object& b = createObject(name, &panel);
    b.add<RectTransform>().size = {400, 100};
    buttons.push_back(&b);
  }
  buttons[0]->setActive(false);
  frames(rt, 1);
  auto top = [&](int i) { return buttons[i]->get<RectTransform>()->screenRect().y; };
  // Two buttons of 100 with 20 between, centred in the panel at y 540.
  EXPECT_FLOAT_EQ(top(1), 540 - 110);
  EXPECT_FLOAT_EQ(top(2), 540 + 10);

  rect.setSize(580, 450);
  buttons[0]->setActive(true);
  frames(rt, 1);
  EXPECT_FLOAT_EQ(top(0), 540 - 170);
  EXPECT_FLOAT_EQ(top(1), 540 - 50);
  EXPECT_FLOAT_EQ(top(2), 540 + 70);
}

TEST(HorizontalLayout, ControlledWidthsShareTheInnerWidth) {
  Runtime rt;
  Object& bar = createObject("tabs");
  bar.add<RectTransform>().size = {1000, 100};
  auto& layout = bar.add<HorizontalLayout>();
  layout.padLeft = layout.padRight = 50;
  layout.spacing = 100;
  layout.controlWidth = layout.controlHeight = true;
  Object& a = createObject("waiterTabs0", &bar);
  Object& b = createObject("waiterTabs1", &bar);
  a.add<RectTransform>();
  b.add<RectTransform>();
  frames(rt, 1);
  EXPECT_EQ(a.get<RectTransform>()->screenRect(), (Rect{510, 490, 400, 100}));
  EXPECT_EQ(b.get<RectTransform>()->screenRect(), (Rect{1010, 490, 400, 100}));
}

TEST(LayoutGroups, ThoseAddedMovedOrRemovedLaterAreArrangedFromTheNextFrame) {
  Runtime rt;
  frames(rt, 2);  // the runtime has already arranged an empty tree
  Object& bar = createObject("tabs");
  bar.add<RectTransform>().size = {1000, 100};
  Object& a = createObject("waiterTabs0", &bar);
  Object& b = createObject("waiterTabs1", &bar);
  a.add<RectTransform>().size = {200, 100};
  b.add<RectTransform>().size = {200, 100};
  frames(rt, 1);
  auto left = [](Object& o) { return o.get<RectTransform>()->screenRect().x; };
  EXPECT_FLOAT_EQ(left(a), left(b));  // no layout yet: both at the centre

  auto& layout = bar.add<HorizontalLayout>();
  layout.spacing = 100;
  frames(rt, 1);
  EXPECT_FLOAT_EQ(left(b) - left(a), 300);

  // A group moved below a hidden parent stops arranging; back at the top it starts again.
  Object& hidden = createObject("closedPanel");
  hidden.setActive(false);
  bar.setParent(&hidden, false);
  layout.spacing = 0;
  frames(rt, 1);
  EXPECT_FLOAT_EQ(left(b) - left(a), 300);
  bar.setParent(nullptr, false);
  frames(rt, 1);
  EXPECT_FLOAT_EQ(left(b) - left(a), 200);

  // A child added later takes its place in the row.
  Object& c = createObject("waiterTabs2", &bar);
  c.add<RectTransform>().size = {200, 100};
  frames(rt, 1);
  EXPECT_FLOAT_EQ(left(c) - left(b), 200);

  // Once removed, the group is forgotten: the next frames do not reach for it.
  bar.remove();
  frames(rt, 2);
}

}  // namespace
