/*
 * Builds the controls window under the parent object and hands its page component the widgets it
 * works with. One loop makes a row per action, using the action's number as array index, as part
 * of the widget names and for the place in the grid; the column heads, message line and the two
 * buttons follow. The page is returned hidden, with no click handlers added here.
 */
#include "screens/controls_page_layout.h"

#include <string>

#include "engine/engine.h"
#include "screens/controls_page.h"
#include "state/texts.h"
#include "widgets/ui_kit.h"

namespace {
constexpr float kRowHeight = 118;  // canvas units
constexpr float kFirstRow = -300;
constexpr int kRowsPerColumn = 5;
}  // namespace

ControlsPage& buildControlsPage(engine::Object& parent) {
  engine::Object& wnd =
      ui::window(parent, "controlsWnd", texts::get("controls.title"), {1560, 960});
  auto& page = wnd.add<ControlsPage>();
  engine::Object& frame = ui::frameOf(wnd);
  for (size_t i = 0; i < engine::kActionCount; ++i) {
    const auto a = static_cast<engine::Action>(i);
    // Indices 0 to 4 fill the left column and the rest go right, so the grid has room for ten
    // actions: index 10 would land on top of index 5.
    const float x = i < kRowsPerColumn ? -380 : 380;
    // For example, index 7 is row 7 % 5 = 2 of the right column, at y = -300 + 118 * 2 = -64.
    const float y = kFirstRow + kRowHeight * static_cast<float>(i % kRowsPerColumn);
    const std::string n = std::to_string(i);
    ui::label(frame, "tAction" + n,
              texts::get("controls.action." + std::string(engine::actionName(a))), {x - 170, y},
              {320, 88}, ui::textSize::body, ui::palette::text, engine::HAlign::left);
    page.keyButtons[i] = &ui::button(frame, "bKeys" + n, "", {x + 110, y}, {200, 92});
    page.padLabels[i] = &ui::label(frame, "tPad" + n, "", {x + 290, y}, {140, 80},
                                   ui::textSize::body, ui::palette::textSoft);
  }
  // Each column's heads: the keyboard's key, the controller's button.
  for (const float x : {-380.0f, 380.0f}) {
    const std::string side = x < 0 ? "L" : "R";
    ui::label(frame, "tKeyHead" + side, texts::get("controls.keyHead"), {x + 110, -395}, {200, 50},
              ui::textSize::small, ui::palette::textSoft);
    ui::label(frame, "tPadHead" + side, texts::get("controls.padHead"), {x + 290, -395},
              {160, 50}, ui::textSize::small, ui::palette::textSoft);
  }
  page.keyButtons[0]->firstFocus = true;
  page.messageLabel = &ui::label(frame, "tControlsMessage", texts::get("controls.hint"), {0, 285},
                                 {1400, 64}, ui::textSize::body, ui::palette::text);
  page.resetButton =
      &ui::button(frame, "bKeysReset", texts::get("controls.reset"), {-200, 385}, {320, 100});
  page.backButton = &ui::button(frame, "bControlsBack", texts::get("options.back"), {200, 385},
                                {320, 100}, ui::ButtonStyle::positive);
  wnd.setActive(false);
  return page;
}
