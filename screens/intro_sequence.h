#pragma once
// The intro of a new game: a text typed character by character over its background with a
// typing sound, Continue once the text is complete (it starts the intro animation), and Skip
// at any time. The animation calls readyToStart at its end; the day controller then goes on.
#include <string>

#include "engine/behaviour.h"

namespace engine {
class Animator;
class Button;
class Label;
class Object;
}  // namespace engine

class AudioManager;
class DayController;

class IntroSequence : public engine::Behaviour {
 public:
  DayController* day = nullptr;   // told when the intro is over
  AudioManager* audio = nullptr;  // the typing

  // Designer-set
  engine::Button* skipButton = nullptr;
  engine::Button* continueButton = nullptr;  // hidden until the text is typed
  engine::Object* introBG = nullptr;         // background of the typed text

 private:
  engine::Animator* introAnimator = nullptr;  // on this object; disabled until Continue

 public:
  engine::Label* introText = nullptr;  // its text in the scene is the intro text
  float timeBtwCharacters = 0.05f;     // seconds of wait after each typed character

 private:
  std::string content;  // the full intro text, taken from introText on the first frame

 public:
  // Skip, and the intro animation at its end: the day may go on.
  void readyToStart();

 protected:
  void start() override;

 private:
  engine::Task typeText();
  void onContinueClick();
};
