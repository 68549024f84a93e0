#include "planning/album_screen.h"

#include "engine/engine.h"
#include "planning/ending_screen.h"
#include "planning/prep_screen.h"
#include "planning/target_texts.h"
#include "state/record_keeper.h"
#include "state/texts.h"
#include "widgets/ui_kit.h"

namespace {

std::string bestDayText(const DayFigures& d) {
  return texts::format("album.bestDayValue", {{"day", d.day}, {"income", d.income}});
}

}  // namespace

void AlbumScreen::start() {
  const int count = static_cast<int>(records->records.festivals.size());
  playEndingButton->onClick.add([this] { onPlayEndingClick(); });
  previousButton->onClick.add([this] { onTurnClick(-1); });
  nextButton->onClick.add([this] { onTurnClick(+1); });
  backButton->onClick.add([this] { onBackClick(); });
  // Out of an ending played again, the preparation screen's button leads back to the album.
  prep->backToMainButton->onClick.add([this] { showAlbum(); });
  ui::textOf(*prep->backToMainButton).setText(texts::get("album.backToAlbum"));
  previousButton->object().setActive(count > 1);
  nextButton->object().setActive(count > 1);
  playEndingButton->object().setActive(count > 0);
  figuresCard->setActive(count > 0);
  emptyLabel->object().setActive(count == 0);
  fillFigures();
  showAlbum();
}

void AlbumScreen::update() {
  if (engine::input().keyPressed(engine::Key::escape)) {
    if (playingEnding_)
      showAlbum();
    else
      onBackClick();
  }
}

void AlbumScreen::fillFigures() {
  const FestivalRecords& r = records->records;
  if (r.bestDay)
    bestEverLabel->setText(texts::format(
        "album.bestEver",
        {{"day", r.bestDay->day}, {"income", r.bestDay->income}, {"date", r.bestDay->date}}));
  if (r.festivals.empty()) return;
  const int page = records->albumPage;
  const FestivalRecord& f = r.festivals[page];
  pageLabel->setText(texts::format(
      "album.page", {{"n", page + 1}, {"count", static_cast<int>(r.festivals.size())}}));
  dateLabel->setText(f.date);
  moneyLabel->setText(std::to_string(f.money));
  cakeLabel->setText(f.tiers == 0 ? texts::get("album.noCake") : targettexts::cakeName(f.tiers));
  servedLabel->setText(std::to_string(f.served));
  bestDayLabel->setText(bestDayText(f.bestDay));
  for (int i = 0; i < kIngredientCount; ++i)
    ingredientLabels[i]->setText(std::to_string(f.ingredients[i]));
}

void AlbumScreen::showAlbum() {
  playingEnding_ = false;
  albumPanel->setActive(true);
  ending->endingTextFrame->setActive(false);
  ending->particles->setActive(false);
  prep->backToMainButton->object().setActive(false);
}

void AlbumScreen::onPlayEndingClick() {
  const FestivalRecords& r = records->records;
  if (r.festivals.empty()) return;
  playingEnding_ = true;
  albumPanel->setActive(false);
  ending->endingTextFrame->setActive(true);
  ending->particles->setActive(r.festivals[records->albumPage].tiers > 0);
  prep->backToMainButton->object().setActive(true);
}

void AlbumScreen::onTurnClick(int by) {
  const int count = static_cast<int>(records->records.festivals.size());
  if (count == 0) return;
  records->albumPage = ((records->albumPage + by) % count + count) % count;
  engine::loadScene(albumScene);
}

void AlbumScreen::onBackClick() {
  engine::loadScene(mainMenuScene);
}
