// The tutorial window: four pages, each a picture and a short text explaining a
// shop day, a dot per page, and Previous, Next and close.
#include "screens/tutorial_layout.h"

#include <array>

#include "engine/engine.h"
#include "screens/tutorial.h"
#include "state/texts.h"
#include "state/tuning.h"
#include "widgets/page_dots.h"
#include "widgets/ui_kit.h"

namespace {

// The pages' pictures in reading order; page i's words are the text tutorial.pageI.
constexpr std::array<const char*, 4> kPages{"tutorial/assign.svg", "tutorial/seat.svg",
                                            "tutorial/kitchen.svg", "tutorial/serve.svg"};

constexpr engine::Vec2 kWindowSize{1280, 900};

}  // namespace

engine::Object& buildTutorial(engine::Object* parent) {
  engine::Object& wnd = ui::window(*parent, "Tutorial", texts::get("tutorial.title"), kWindowSize);
  engine::Object& frame = ui::frameOf(wnd);
  auto& tutorial = wnd.add<Tutorial>();
  for (size_t i = 0; i < kPages.size(); ++i) {
    engine::Object& page =
        ui::element(frame, "tutorialPages" + std::to_string(i), {0, -60}, {1160, 660});
    ui::image(page, "picture", kPages[i], {0, -110}, {810, 450}, 900.0f / 500.0f);
    ui::label(page, "text",
              texts::format("tutorial.page" + std::to_string(i),
                            {{"earning", tuning::oneCustomerEarning}}),
              {0, 220}, {1100, 150}, ui::textSize::body);
    page.setActive(false);
    tutorial.tutorialPages.push_back(&page);
  }
  ui::pageDots(frame, tutorial.tutorialPages, {0, 268});
  const float y = kWindowSize.y / 2 - 90;
  tutorial.prevButton =
      &ui::button(frame, "bPrev", texts::get("tutorial.prev"), {-420, y}, {280, 96});
  tutorial.closeButton = &ui::button(frame, "bClose", texts::get("tutorial.close"), {0, y},
                                     {280, 96}, ui::ButtonStyle::primary);
  tutorial.nextButton = &ui::button(frame, "bNext", texts::get("tutorial.next"), {420, y},
                                    {280, 96}, ui::ButtonStyle::positive);
  tutorial.nextButton->firstFocus = true;  // keys read the pages in turn
  return wnd;
}
