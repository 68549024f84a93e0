#pragma once
// The one confirmation dialog: a title, a message, Confirm and Cancel. Confirm calls the named
// operation on the object that opened it; either button removes the dialog.
#include <string>

#include "engine/behaviour.h"
#include "engine/object.h"
#include "engine/ui_button.h"
#include "engine/ui_label.h"

class ConfirmDialog : public engine::Behaviour {
 public:
  engine::Label* tTitle = nullptr;
  engine::Label* tMessage = nullptr;

 private:
  std::string action;
  engine::Object* sendObject = nullptr;

 public:
  engine::Button* bConfirm = nullptr;
  engine::Button* bCancel = nullptr;

  // Fills the dialog and wires its buttons; called once, right after it was created. A
  // Confirm hidden before this call stays hidden (a notice with Cancel only).
  void InitUI(const std::string& _title, const std::string& _message, const std::string& _operation,
              engine::Object* _sendTo);
  // Closes the dialog as Cancel does (Esc, the back key).
  void Cancel() { OnCancelClick(); }

 private:
  void OnConfirmClick();
  void OnCancelClick();
};
