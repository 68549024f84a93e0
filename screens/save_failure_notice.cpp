#include "screens/save_failure_notice.h"

#include "engine/engine.h"
#include "screens/confirm_dialog.h"
#include "state/save_files.h"
#include "state/texts.h"

namespace {

const char* messageKey(engine::WriteFault fault) {
  switch (fault) {
    case engine::WriteFault::noSpace:
      return "notice.saveFailed.noSpace";
    case engine::WriteFault::notAllowed:
      return "notice.saveFailed.notAllowed";
    default:
      return "notice.saveFailed.other";
  }
}

}  // namespace

SaveFailureNotice::~SaveFailureNotice() {
  if (sceneSubscription_ >= 0) engine::offSceneLoaded(sceneSubscription_);
  if (failedSubscription_ >= 0)
    if (SaveFiles* data = object().get<SaveFiles>()) data->onSaveFailed.remove(failedSubscription_);
}

void SaveFailureNotice::start() {
  SaveFiles* data = object().get<SaveFiles>();
  if (!data || object().removed()) return;
  failedSubscription_ = data->onSaveFailed.add([this](engine::WriteFault f) { showNotice(f); });
  sceneSubscription_ = engine::onSceneLoaded([this](int) { onSceneLoaded(); });
}

void SaveFailureNotice::showNotice(engine::WriteFault fault) {
  const bool open = message_ && root_;
  message_ = texts::get(messageKey(fault));
  // One notice at a time: a second failure while it is open says nothing new.
  if (!open) openNotice();
}

void SaveFailureNotice::openNotice() {
  if (!messageWindow || !message_) return;
  // A canvas of its own, made last, so the notice lies above the scene's windows.
  root_ = &engine::createObject("saveNotice");
  root_->add<engine::RectTransform>().stretch = true;
  engine::Object& wnd = engine::instantiate(messageWindow, root_);
  ConfirmDialog* dialog = wnd.getInChildren<ConfirmDialog>();
  if (!dialog) return;
  dialog->confirmButton->object().setActive(false);
  // The one button in the middle, where the two stood.
  if (auto* place = dialog->cancelButton->object().get<engine::RectTransform>()) place->pos.x = 0;
  if (auto* label = dialog->cancelButton->object().getInChildren<engine::Label>())
    label->setText(texts::get("notice.ok"));
  dialog->initUI(texts::get("notice.saveFailedTitle"), *message_, "", root_);
  dialog->cancelButton->onClick.add([this] {
    message_.reset();
    if (root_) root_->remove();
    root_ = nullptr;
  });
}

void SaveFailureNotice::onSceneLoaded() {
  root_ = nullptr;  // removed with the scene it was in
  if (message_) openNotice();
}
