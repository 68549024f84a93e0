/*
 * InitUI() stores the target and operation name that the Confirm handler uses later, when the
 * press comes.
 */
#include "screens/confirm_dialog.h"

void ConfirmDialog::InitUI(const std::string& _tTitle, const std::string& _tMessage,
                           const std::string& _action, engine::Object* _sendObject) {
  tTitle->setText(_tTitle);
  tMessage->setText(_tMessage);
  action = _action;
  sendObject = _sendObject;
  bConfirm->onClick.add([this] { OnConfirmClick(); });
  bCancel->onClick.add([this] { OnCancelClick(); });
}

void ConfirmDialog::OnConfirmClick() {
  // Called before remove(); with no sendObject, Confirm merely closes the dialog.
  if (sendObject) sendObject->call(action);
  object().remove();
}

void ConfirmDialog::OnCancelClick() {
  object().remove();
}
