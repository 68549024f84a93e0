#include "screens/confirm_dialog.h"

void ConfirmDialog::InitUI(const std::string& _title, const std::string& _message,
                           const std::string& _operation, engine::Object* _sendTo) {
  tTitle->setText(_title);
  tMessage->setText(_message);
  action = _operation;
  sendObject = _sendTo;
  bConfirm->onClick.add([this] { OnConfirmClick(); });
  bCancel->onClick.add([this] { OnCancelClick(); });
}

void ConfirmDialog::OnConfirmClick() {
  if (sendObject) sendObject->call(action);
  object().remove();
}

void ConfirmDialog::OnCancelClick() {
  object().remove();
}
