#pragma once
// Shows a kit button's state on its face: the panel colour, the text colour and the raised
// edge follow normal, pressed and not interactable. A pressed face sinks onto its edge.
#include "engine/engine.h"

namespace ui {

class ButtonFace : public engine::ButtonLook {
 public:
  engine::Panel* face = nullptr;  // on a child element that sinks when pressed
  engine::RectTransform* faceRect = nullptr;
  engine::Panel* edge = nullptr;  // darker rim under the face: the raised look
  engine::Label* text = nullptr;
  engine::Color fill, pressedFill, edgeFill, textColor;
  float lift = 6;  // canvas units the face stands above its edge

  void showState(const engine::Button& button) override;
};

}  // namespace ui
