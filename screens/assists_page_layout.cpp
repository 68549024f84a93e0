/*
 * Builds the Assists window and stores its buttons in an AssistsPage on the same object. The
 * layout connects no clicks itself: the page does that in start(), so the button pointers must be
 * set by then.
 */
#include "screens/assists_page_layout.h"

#include <string>

#include "engine/engine.h"
#include "screens/assists_page.h"
#include "state/settings_file.h"
#include "state/texts.h"
#include "widgets/ui_kit.h"

AssistsPage& buildAssistsPage(engine::Object& parent) {
  engine::Object& wnd = ui::window(parent, "assistsWnd", texts::get("assists.title"), {1300, 940});
  auto& page = wnd.add<AssistsPage>();
  engine::Object& frame = ui::frameOf(wnd);
  const auto left = engine::HAlign::left;
  ui::label(frame, "speedLabel", texts::get("assists.speed"), {-330, -230}, {520, 88},
            ui::textSize::heading, ui::palette::text, left);
  // Fills speedButtons in the order of kGameSpeeds, because the page pairs button and speed by
  // index. The array has three places, so a longer list of speeds needs a larger array too.
  for (size_t i = 0; i < kGameSpeeds.size(); ++i) {
    const int speed = kGameSpeeds[i];
    // The x positions come to 110, 300 and 490; at a width of 170 this leaves 20 between
    // neighbours.
    page.speedButtons[i] = &ui::button(frame, "bSpeed" + std::to_string(speed),
                                       texts::format("assists.percent", {{"speed", speed}}),
                                       {110 + 190 * static_cast<float>(i), -230}, {170, 92});
  }
  ui::label(frame, "speedNote", texts::get("assists.speedNote"), {0, -120}, {1160, 100},
            ui::textSize::body, ui::palette::textSoft);
  ui::label(frame, "queueLabel", texts::get("assists.queue"), {-330, 10}, {520, 88},
            ui::textSize::heading, ui::palette::text, left);
  // The Off caption stands only until the page's show() writes the stored choice.
  page.queuedOrdersButton =
      &ui::button(frame, "bQueuedOrders", texts::get("options.off"), {400, 10}, {240, 92});
  ui::label(frame, "queueNote", texts::get("assists.queueNote"), {0, 130}, {1160, 100},
            ui::textSize::body, ui::palette::textSoft);
  page.backButton = &ui::button(frame, "bAssistsBack", texts::get("options.back"), {0, 280},
                                {320, 100}, ui::ButtonStyle::positive);
  page.speedButtons[0]->firstFocus = true;
  // Starts hidden; the page's open() makes it active.
  wnd.setActive(false);
  return page;
}
