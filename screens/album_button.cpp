/*
 * Hides the menu's album button while no festival is finished, and otherwise makes it open the
 * album scene at the last page. buildAlbumButton sets only `button`; `records` and `albumScene`
 * must be filled in before start() runs.
 */
#include "screens/album_button.h"

#include "engine/engine.h"
#include "state/record_keeper.h"
#include "state/texts.h"
#include "widgets/ui_kit.h"

void AlbumButton::start() {
  const int count = static_cast<int>(records->records.festivals.size());
  // The records are read as the menu loads, before this first frame.
  object().setActive(count > 0);
  button->onClick.add([this, count] {
    // Pages count from 0, so three festivals open page 2.
    records->albumPage = count - 1;
    engine::loadScene(albumScene);
  });
}

AlbumButton& buildAlbumButton(engine::Object& background) {
  engine::Button& b =
      ui::button(background, "bAlbum", texts::get("album.open"), {130, -40}, {300, 100});
  engine::Object& face = *b.object().child("face");
  ui::image(face, "icon", "ui/album.svg", {-100, 0}, {64, 64}, 1.0f);
  // Shifts the caption to the right to make room for the icon.
  ui::textOf(b).object().get<engine::RectTransform>()->pos.x += 34;
  auto& album = b.object().add<AlbumButton>();
  album.button = &b;
  return album;
}
