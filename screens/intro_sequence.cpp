#include "screens/intro_sequence.h"

#include "audio/audio_manager.h"
#include "engine/engine.h"
#include "shopday/day_controller.h"
#include "state/settings_file.h"

namespace {

// Length in bytes of the UTF-8 sequence that starts with `lead`.
std::size_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xe) return 3;
  if ((lead >> 3) == 0x1e) return 4;
  return 1;  // a stray continuation byte is typed on its own
}

}  // namespace

void IntroSequence::start() {
  introAnimator = object().get<engine::Animator>();
  skipButton->onClick.add([this] { readyToStart(); });
  continueButton->onClick.add([this] { onContinueClick(); });
  publish("ReadyToStart", [this] { readyToStart(); });
  if (introText) {
    content = introText->text;
    introText->sizeBy = content;
    introText->setText("");
    startRoutine(typeText());
  }
}

engine::Task IntroSequence::typeText() {
  co_await engine::seconds(0.6f);
  // With reduced motion the story stands whole at once.
  if (currentSettings().reducedMotion) {
    introText->setText(content);
    co_await engine::seconds(1.0f);
    continueButton->object().setActive(true);
    co_return;
  }
  // One character is one code point: a Chinese character is typed whole.
  for (std::size_t i = 0; i < content.size();) {
    const std::size_t n =
        std::min(utf8Length(static_cast<unsigned char>(content[i])), content.size() - i);
    const std::string c = content.substr(i, n);
    i += n;
    introText->text += c;
    if (c == "\n") {
      engine::log("has return");
      co_await engine::seconds(0.2f);
      co_await engine::seconds(timeBtwCharacters);
    } else {
      if (audio) audio->playSound(Sound::typing);
      co_await engine::seconds(timeBtwCharacters);
    }
  }
  co_await engine::seconds(1.0f);
  continueButton->object().setActive(true);
}

void IntroSequence::onContinueClick() {
  introBG->setActive(false);
  introAnimator->setEnabled(true);
}

void IntroSequence::readyToStart() {
  if (day) day->introFinished = true;
}
