/*
 * Polls two keys each frame and resizes its own rectangle, reporting the height through decimal().
 */
#include "screens/debug_panel.h"

#include <cstdio>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui_rect.h"

namespace {

// The height as a decimal number without trailing zeros ("100", "12.5").
std::string decimal(float value) {
  // %g prints at most six significant digits here, so 32 bytes are ample.
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

void DebugPanel::update() {
  engine::RectTransform* rect = object().get<engine::RectTransform>();
  if (!rect) return;
  if (engine::input().keyPressed(engine::Key::leftBracket)) {
    rect->setSize(100, 100);
    // Read back from the rectangle, so the text shows the stored size.
    if (height) height->setText(decimal(rect->size.y));
  }
  if (engine::input().keyPressed(engine::Key::rightBracket)) {
    rect->setSize(100, 500);
    if (height) height->setText(decimal(rect->size.y));
  }
}
