/*
 * Shows and changes the assist settings. A click writes the new value into currentSettings(),
 * stores the settings and redraws through show(). Since show() reads only the settings, the
 * buttons keep no state of their own that could drift from them.
 */
#include "screens/assists_page.h"

#include "engine/engine.h"
#include "state/settings_file.h"
#include "state/texts.h"
#include "widgets/ui_kit.h"

void AssistsPage::start() {
  for (size_t i = 0; i < speedButtons.size(); ++i) {
    // Button i stands for kGameSpeeds[i]; the speed is copied into the handler.
    const int speed = kGameSpeeds[i];
    speedButtons[i]->onClick.add([this, speed] { onSpeedClick(speed); });
  }
  queuedOrdersButton->onClick.add([this] { onQueuedOrdersClick(); });
  backButton->onClick.add([this] { close(); });
  show();
}

void AssistsPage::open() {
  object().setActive(true);
  // Redraws on opening, in case the settings changed while the page was hidden.
  show();
}

bool AssistsPage::isOpen() const {
  return object().activeSelf();
}

void AssistsPage::close() {
  object().setActive(false);
}

void AssistsPage::onSpeedClick(int speed) {
  currentSettings().gameSpeed = speed;
  SettingsFile::write(engine::storage(), currentSettings());
  show();
}

void AssistsPage::onQueuedOrdersClick() {
  currentSettings().queuedOrders = !currentSettings().queuedOrders;
  SettingsFile::write(engine::storage(), currentSettings());
  show();
}

void AssistsPage::show() {
  const Settings& s = currentSettings();
  // With a stored speed of 80 only the button for 80 becomes primary; a speed that is not in
  // kGameSpeeds lights none.
  for (size_t i = 0; i < speedButtons.size(); ++i)
    ui::setButtonStyle(*speedButtons[i], kGameSpeeds[i] == s.gameSpeed
                                             ? ui::ButtonStyle::primary
                                             : ui::ButtonStyle::secondary);
  ui::textOf(*queuedOrdersButton)
      .setText(texts::get(s.queuedOrders ? "options.on" : "options.off"));
}
