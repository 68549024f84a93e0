/*
 * Builds the menu and its album button, then hands them the pointers they use from a core that
 * must already be filled.
 */
#include "scenes/main_menu_scene.h"

#include "scenes/game_options.h"
#include "scenes/game_scenes.h"
#include "scenes/persistent_core.h"
#include "screens/album_button.h"
#include "screens/main_menu.h"
#include "screens/main_menu_layout.h"

void buildMainMenuScene(const GameOptions& options, const GameCore& core) {
  MainMenu& menu = buildMainMenu({options.debugInputs, options.quitButton, options.version});
  menu.state = core.state;
  menu.saves = core.saves;
  menu.audio = core.audio;
  // The button hangs under the menu's bg child, so the menu layout has to keep a child of that
  // name.
  AlbumButton& album = buildAlbumButton(*menu.object().child("bg"));
  album.records = core.records;
  album.albumScene = kAlbumSceneIndex;
}
