/*
 * Shows the key and pad button of each action and lets the player bind another key. A click on a
 * key button starts a wait and puts the action in waiting_; update() then looks for a pressed key
 * and passes it to bind(), which tries the binding, ends the wait and reports the result. The
 * focus is suspended while waiting_ is set, so startWaiting() and stopWaiting() change both
 * together. Accepted bindings and a reset are stored through save().
 */
#include "screens/controls_page.h"

#include <string>

#include "engine/engine.h"
#include "state/settings_file.h"
#include "state/texts.h"
#include "widgets/input_glyphs.h"
#include "widgets/ui_kit.h"

namespace {

std::string actionText(engine::Action a) {
  return texts::get("controls.action." + std::string(engine::actionName(a)));
}

std::string keyText(engine::Key k) {
  return std::string(engine::keyLabel(k));
}

}  // namespace

ControlsPage::~ControlsPage() {
  // A page destroyed during a wait would otherwise leave the focus suspended. The runtime is
  // checked first because focus() needs one.
  if (waiting_ && engine::Runtime::hasCurrent()) engine::focus().setSuspended(false);
}

void ControlsPage::start() {
  for (size_t i = 0; i < keyButtons.size(); ++i) {
    // The index is the numeric value of the action, so keyButtons must follow the order of the
    // enum.
    const auto a = static_cast<engine::Action>(i);
    keyButtons[i]->onClick.add([this, a] { startWaiting(a); });
  }
  resetButton->onClick.add([this] { reset(); });
  backButton->onClick.add([this] { back(); });
  showKeys();
}

void ControlsPage::open() {
  object().setActive(true);
  messageLabel->setText(texts::get("controls.hint"));
  showKeys();
}

bool ControlsPage::isOpen() const {
  return object().activeSelf();
}

void ControlsPage::back() {
  // During a wait, back only ends the wait; it takes another call to close the page.
  if (waiting_) {
    stopWaiting();
    messageLabel->setText(texts::get("controls.hint"));
    return;
  }
  object().setActive(false);
}

void ControlsPage::startWaiting(engine::Action a) {
  waiting_ = a;
  armed_ = false;
  // The keys go to the page, not to the focus, until one is bound.
  engine::focus().setSuspended(true);
  messageLabel->setText(texts::format("controls.pressKey", {{"action", actionText(a)}}));
  ui::textOf(*keyButtons[static_cast<size_t>(a)]).setText("…");
}

void ControlsPage::stopWaiting() {
  // Must be cleared before showKeys(), which skips the waiting action's button and would leave its
  // "…" standing.
  waiting_.reset();
  engine::focus().setSuspended(false);
  showKeys();
}

void ControlsPage::update() {
  // A pad picked up while the page is open: its column shows that pad's buttons.
  if (engine::input().device() != shownDevice_) showKeys();
  if (!waiting_) return;
  if (!armed_) {  // the Enter or tap that began the wait is not the key asked for
    armed_ = true;
    return;
  }
  const engine::Input& in = engine::input();
  // Looked up in the bindings, so a rebound back key ends the wait too.
  const engine::Key backKey = in.bindings().key(engine::Action::back);
  for (size_t k = 0; k < static_cast<size_t>(engine::Key::count); ++k) {
    const auto key = static_cast<engine::Key>(k);
    // The back key stops the wait (the main menu hands it to back()), unless it is the very
    // action being bound.
    if (!in.keyPressed(key) || (key == backKey && *waiting_ != engine::Action::back)) continue;
    // Takes the first pressed key in enum order. The return is needed because bind() empties
    // waiting_, which the loop's condition dereferences.
    bind(key);
    return;
  }
}

void ControlsPage::bind(engine::Key k) {
  // Copied now because stopWaiting() empties waiting_ and the message below still needs the
  // action.
  const engine::Action a = *waiting_;
  const auto result = engine::keyBindings().bind(a, k);
  // The wait ends whatever the result, so after a refusal the player has to click the button
  // again.
  stopWaiting();
  using Refusal = engine::KeyBindings::Refusal;
  if (result.refusal == Refusal::clash) {
    messageLabel->setText(texts::format(
        "controls.clash", {{"key", keyText(k)}, {"action", actionText(result.holder)}}));
  } else if (result.refusal == Refusal::reserved) {
    messageLabel->setText(texts::format("controls.reserved", {{"key", keyText(k)}}));
  } else {
    messageLabel->setText(
        texts::format("controls.bound", {{"key", keyText(k)}, {"action", actionText(a)}}));
    // Only an accepted key is written to the settings.
    save();
  }
}

void ControlsPage::reset() {
  // Also gives the focus back, which a reset during a wait would otherwise leave suspended.
  if (waiting_) stopWaiting();
  engine::keyBindings().reset();
  save();
  showKeys();
  messageLabel->setText(texts::get("controls.resetDone"));
}

void ControlsPage::save() {
  currentSettings().keys = engine::keyBindings().keys();
  SettingsFile::write(engine::storage(), currentSettings());
}

void ControlsPage::showKeys() {
  const engine::KeyBindings& keys = engine::input().bindings();
  shownDevice_ = engine::input().device();
  for (size_t i = 0; i < keyButtons.size(); ++i) {
    const auto a = static_cast<engine::Action>(i);
    // An empty waiting_ differs from every action, so all captions are written. During a wait the
    // waiting button keeps its "…", even when a change of device causes a redraw.
    if (waiting_ != a) ui::textOf(*keyButtons[i]).setText(keyText(keys.key(a)));
    // While the keyboard is in use, the pad column shows the xbox buttons.
    const engine::InputDevice pad = engine::input().device() == engine::InputDevice::keyboard
                                        ? engine::InputDevice::xbox
                                        : engine::input().device();
    const auto button = engine::padButtonFor(a);
    // An action without a pad button gets an empty label. padLabels needs an entry for each key
    // button.
    padLabels[i]->setText(button ? glyphs::padButton(*button, pad) : "");
  }
}
