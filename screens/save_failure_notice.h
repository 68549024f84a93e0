#pragma once
// Tells the player that a save did not reach the disk, and why, in plain words: the
// confirmation dialog's one-button form. The game goes on underneath; a notice still open
// when the scene changes opens again in the new one, until the player closes it.
#include <optional>
#include <string>

#include "engine/behaviour.h"
#include "engine/object.h"
#include "engine/storage.h"
#include "engine/templates.h"

class SaveFailureNotice : public engine::Behaviour {
 public:
  ~SaveFailureNotice() override;

  engine::Template messageWindow;  // the confirmation dialog, in its one-button form

 protected:
  void start() override;

 private:
  void showNotice(engine::WriteFault fault);
  void openNotice();
  void onSceneLoaded();

  std::optional<std::string> message_;  // the notice not yet closed
  engine::Object* root_ = nullptr;      // the notice's own canvas in the current scene
  int failedSubscription_ = -1;
  int sceneSubscription_ = -1;
};
