/*
 * Turns a button's interactable and pressed flags into colours and a face offset, with disabled
 * colours taking precedence over pressed ones.
 */
#include "widgets/button_face.h"

#include "widgets/ui_kit.h"

namespace ui {

void ButtonFace::showState(const engine::Button& button) {
  const bool off = !button.interactable();
  const bool down = button.pressed();
  face->fill = off ? palette::disabled : (down ? pressedFill : fill);
  face->stroke = off ? palette::disabledText : palette::outline;
  edge->fill = off ? palette::disabledText : edgeFill;
  // The face is `lift` shorter than its button, so half of it aligns their tops: a lift of 6 gives
  // -3.
  faceRect->pos.y = (down ? 0.0f : -lift) / 2;
  if (text) text->color = off ? palette::disabledText : textColor;
}

}  // namespace ui
