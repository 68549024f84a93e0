#include "engine/ui_layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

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

// A column of three children, arranged once; then a change, and the next frame must place the
// children exactly where a column built with that change from the start places them.
struct Column {
  RectTransform* rect;
  VerticalLayout* layout;
  std::vector<RectTransform*> kids;
};

std::vector<Rect> placedAfter(const std::function<void(Column&)>& change, bool arrangedBefore) {
  Runtime rt;
  Object& panel = createObject("buttonPanel");
  Column col{&panel.add<RectTransform>(), &panel.add<VerticalLayout>(), {}};
  col.rect->size = {600, 500};
  col.layout->spacing = 20;
  for (const char* name : {"bContinue", "bNewGame", "bSettings"}) {
    auto& r = createObject(name, &panel).add<RectTransform>();
    r.size = {400, 100};
    col.kids.push_back(&r);
  }
  if (arrangedBefore) frames(rt, 1);
  change(col);
  frames(rt, 1);
  std::vector<Rect> out;
  for (auto* k : col.kids)  // a hidden child keeps whatever place it had
    if (k->object().activeSelf()) out.push_back(k->screenRect());
  return out;
}

TEST(LayoutGroups, ArrangeAgainAfterAnyChangeTheyDependOn) {
  const struct {
    const char* what;
    std::function<void(Column&)> change;
  } cases[] = {
      {"a child grows", [](Column& c) { c.kids[1]->size.y = 160; }},
      {"a child is moved by hand",
       [](Column& c) {
         c.kids[0]->pos = {30, 40};
       }},
      {"a child is anchored elsewhere",
       [](Column& c) {
         c.kids[2]->anchor = {0, 0};
       }},
      {"a child is set to stretch", [](Column& c) { c.kids[2]->stretch = true; }},
      {"a child is hidden", [](Column& c) { c.kids[0]->object().setActive(false); }},
      {"the group is resized",
       [](Column& c) {
         c.rect->size = {600, 800};
       }},
      {"the spacing changes", [](Column& c) { c.layout->spacing = 5; }},
      {"a padding changes", [](Column& c) { c.layout->padTop = 50; }},
      {"the alignment changes", [](Column& c) { c.layout->align = LayoutAlign::end; }},
      {"the width is taken over", [](Column& c) { c.layout->controlWidth = true; }},
      {"the height is shared", [](Column& c) { c.layout->controlHeight = true; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(placedAfter(c.change, true), placedAfter(c.change, false));
  }
}

}  // namespace
