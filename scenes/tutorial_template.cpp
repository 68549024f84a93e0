// The tutorial window's template: four pages, each a picture and a short text explaining a
// shop day, a dot per page, and Previous, Next and Close.
#include <array>

#include "engine/engine.h"
#include "scenes/templates.h"
#include "scenes/ui_kit.h"
#include "scenes/ui_page_dots.h"
#include "screens/tutorial.h"

namespace {

// Both pointers refer to string literals, which last as long as the program, so the table can be
// constexpr and nothing has to be freed.
struct Page {
  const char* picture;
  const char* text;
};

// In reading order.
constexpr std::array<Page, 4> kPages{{
    {"tutorial/assign.svg",
     "开店前先分配工作：两名服务员、一名厨师、一名探险家，另外两人休息。"
     "体力不够的伙伴干不了累活，记得让大家轮流休息。"},
    {"tutorial/seat.svg",
     "客人成对来到门口排队。点左下角的服务员卡片（或按 1、2 键）选中服务员，"
     "点排队的客人让他领位，再点一张空桌，客人坐下就会点单。"},
    {"tutorial/kitchen.svg",
     "厨房的灯由橙变绿、柜台上摆出蛋糕，就说明那一桌的蛋糕做好了。让服务员到厨房取餐，"
     "再点服务员号码牌上的那一桌，把蛋糕送过去。"},
    {"tutorial/serve.svg",
     "客人吃完就会离开，每位客人都会带来收入。营业时间结束后，赚到的钱和探险家带回的食材"
     "会让节日蛋糕越来越漂亮！"},
}};

constexpr engine::Vec2 kWindowSize{1280, 900};

}  // namespace

// The returned builder captures nothing and makes a new window on each call. `parent` is
// dereferenced at once, so it must not be null.
engine::Template makeTutorialTemplate() {
  return [](engine::Object* parent) -> engine::Object& {
    engine::Object& wnd = ui::window(*parent, "Tutorial", "怎样经营一天", kWindowSize);
    engine::Object& frame = ui::frameOf(wnd);
    auto& tutorial = wnd.add<Tutorial>();
    for (size_t i = 0; i < kPages.size(); ++i) {
      engine::Object& page =
          ui::element(frame, "tutorialPages" + std::to_string(i), {0, -60}, {1160, 660});
      // The box of 810 by 450 has the ratio 1.8, the same as 900 / 500. Change both together.
      ui::image(page, "picture", kPages[i].picture, {0, -110}, {810, 450}, 900.0f / 500.0f);
      ui::label(page, "text", kPages[i].text, {0, 220}, {1100, 150}, ui::textSize::body);
      // Each page starts hidden, and this builder shows none of them.
      page.setActive(false);
      tutorial.tutorialPages.push_back(&page);
    }
    // Takes the list of pages, so it must come after the loop; before it, the list would still be
    // empty.
    ui::pageDots(frame, tutorial.tutorialPages, {0, 268});
    // 900 / 2 - 90 = 360, shared by the three buttons, so the row moves along when kWindowSize
    // changes.
    const float y = kWindowSize.y / 2 - 90;
    tutorial.bPrev = &ui::button(frame, "bPrev", "上一页", {-420, y}, {280, 96});
    tutorial.bClose =
        &ui::button(frame, "bClose", "关闭", {0, y}, {280, 96}, ui::ButtonStyle::primary);
    tutorial.bNext =
        &ui::button(frame, "bNext", "下一页", {420, y}, {280, 96}, ui::ButtonStyle::positive);
    return wnd;
  };
}
