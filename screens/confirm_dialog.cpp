/*
 * Fills in the texts, connects both buttons and, on Confirm, calls the stored operation by name
 * before removing the dialog.
 */
#include "screens/confirm_dialog.h"

void ConfirmDialog::initUI(const std::string& title, const std::string& message,
                           const std::string& operation, engine::Object* sendTo) {
  titleLabel->setText(title);
  messageLabel->setText(message);
  action = operation;
  sendObject = sendTo;
  // Handlers are added, not replaced, so a second initUI() would run the operation twice per
  // click.
  confirmButton->onClick.add([this] { onConfirmClick(); });
  cancelButton->onClick.add([this] { onCancelClick(); });
}

void ConfirmDialog::onConfirmClick() {
  // With no target, Confirm just closes. The target is not owned and must still exist at the
  // click.
  if (sendObject) sendObject->call(action);
  object().remove();
}

void ConfirmDialog::onCancelClick() {
  object().remove();
}
