// The confirmation dialog: a modal window with a title ribbon, a message and the
// two buttons Confirm and cancel.
#include "screens/confirm_dialog_layout.h"

#include "engine/engine.h"
#include "screens/confirm_dialog.h"
#include "state/texts.h"
#include "widgets/ui_kit.h"

engine::Object& buildConfirmDialog(engine::Object* parent) {
  engine::Object& wnd = ui::window(*parent, "wConfirm", "", {1040, 560});
  engine::Object& frame = ui::frameOf(wnd);
  auto& dialog = wnd.add<ConfirmDialog>();
  // The ribbon's label is the dialog's title; scripts address it by the field's name.
  engine::Object& title = *frame.find("ribbon/title");
  title.setName("tTitle");
  dialog.titleLabel = title.get<engine::Label>();
  dialog.messageLabel = &ui::label(frame, "tMessage", "", {0, -40}, {880, 260}, ui::textSize::body);
  dialog.confirmButton = &ui::button(frame, "bConfirm", texts::get("dialog.confirm"), {-200, 170},
                                     {320, 100}, ui::ButtonStyle::primary);
  dialog.cancelButton =
      &ui::button(frame, "bCancel", texts::get("dialog.cancel"), {200, 170}, {320, 100});
  // Keys start on Cancel: an Enter pressed on in a hurry wipes, leaves or quits nothing.
  dialog.cancelButton->firstFocus = true;
  return wnd;
}
