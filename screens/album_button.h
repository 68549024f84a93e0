#pragma once
// The main menu's way into the album of finished festivals: shown only once a festival is
// finished, it opens the album at the newest one.
#include "engine/behaviour.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

class RecordKeeper;

class AlbumButton : public engine::Behaviour {
 public:
  engine::Button* button = nullptr;
  RecordKeeper* records = nullptr;  // handed in by the scene's builder
  int albumScene = 0;

 protected:
  void start() override;
};

// The button "bAlbum" on the wall of the menu's picture `background`, between the shelf and the
// cake cabinet: drawn and pressed under the menu's windows.
AlbumButton& buildAlbumButton(engine::Object& background);
