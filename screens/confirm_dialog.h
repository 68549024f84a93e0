#pragma once
// The one confirmation dialog: a title, a message, Confirm and cancel. Confirm calls the named
// operation on the object that opened it; either button removes the dialog.
#include <string>

#include "engine/behaviour.h"
#include "engine/object.h"
#include "engine/ui_button.h"
#include "engine/ui_label.h"

class ConfirmDialog : public engine::Behaviour {
 public:
  engine::Label* titleLabel = nullptr;
  engine::Label* messageLabel = nullptr;

 private:
  std::string action;
  engine::Object* sendObject = nullptr;

 public:
  engine::Button* confirmButton = nullptr;
  engine::Button* cancelButton = nullptr;

  // Fills the dialog and wires its buttons; called once, right after it was created. A
  // Confirm hidden before this call stays hidden (a notice with cancel only).
  void initUI(const std::string& title, const std::string& message, const std::string& operation,
              engine::Object* sendTo);
  // Closes the dialog as cancel does (Esc, the back key).
  void cancel() { onCancelClick(); }

 private:
  void onConfirmClick();
  void onCancelClick();
};
