// The ending's pieces in the preparation scene: its background, the festival table behind the
// cake, in front of it the confetti and the caption frame, and the loading notice. All but the
// background start hidden; the ending shows them.
#include "planning/ending_screen_layout.h"

#include <string>

#include "planning/confetti.h"
#include "planning/ending_screen.h"
#include "planning/prep_texts.h"
#include "state/texts.h"
#include "widgets/ui_kit.h"

using engine::Object;
namespace pal = ui::palette;

namespace {

constexpr float kTableTop = 250;  // canvas offset of the table picture's top edge
// The bottom of the cake stand's picture lies this far below the table's top edge, which
// puts the stand's foot in the middle of the table top.
constexpr float kStandFoot = 70;
constexpr float kCakeAreaHalfHeight = 200;  // the cake area below its centre, before scaling

}  // namespace

EndingScreen& addEndingScreen(Object& root) {
  return ui::stretched(root, "cEnding").add<EndingScreen>();
}

void buildEndingBackground(Object& root) {
  ui::image(root, "endingBG", "ending/bg.svg", {0, 0}, {engine::canvasWidth, engine::canvasHeight});
}

void buildEndingTable(Object& root, EndingScreen& ending, float cakeScale) {
  engine::Image& table =
      ui::image(root, "tableImage", "ending/table.svg", {0, kTableTop + 150}, {1400, 300});
  table.object().setActive(false);
  ending.tableImage = &table.object();
  const float cakeY = kTableTop + kStandFoot - kCakeAreaHalfHeight * cakeScale;
  ending.cakeOnTable = &ui::element(root, "cakeOnTable", {0, cakeY}, {8, 8});
  for (int k = 0; k < 4; ++k) ending.cakeTextContent[k] = preptexts::endingCaption(k);
}

void buildEndingFront(Object& root, EndingScreen& ending) {
  Object& particles = ui::stretched(root, "particles");
  particles.add<Confetti>();
  particles.setActive(false);
  ending.particles = &particles;

  engine::Panel& frame = ui::panel(root, "endingTextFrame", {0, -360}, {1240, 190});
  Object& f = frame.object();
  ui::image(f, "ribbon", "ui/ribbon.svg", {0, -92}, {460, 92});
  engine::Label& title =
      ui::label(f, "title", texts::get("ending.title"), {0, -99}, {300, 44}, 36, pal::white);
  title.bold = true;
  ending.caption = &ui::label(f, "caption", "", {0, 24}, {1160, 130}, ui::textSize::heading);
  f.setActive(false);
  ending.endingTextFrame = &f;
}

void buildEndingNotice(Object& root, EndingScreen& ending) {
  // A cream card with its words, on one object.
  Object& loading = ui::panel(root, "tLoading", {0, 470}, {660, 100}).object();
  engine::Label& notice = loading.add<engine::Label>();
  notice.text = texts::get("prep.leaving");
  notice.fontSize = ui::textSize::body;
  notice.color = pal::text;
  loading.setActive(false);
  ending.loadingLabel = &notice;
}
