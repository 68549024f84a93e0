#pragma once
// The main menu's steam and twinkles. They play when the menu opens and while the player is at
// it (the pointer moves, a press, a key), and once in a while by themselves; in between the
// menu rests on a still picture, which a window shows without drawing it again. Each piece
// stops only where its clip ends, so it never jumps. With reduced motion they always rest.
//
// Every animator has a "play" parameter: true plays its looping clip from the start, false
// holds the clip's first pose.
#include <vector>

#include "engine/animator.h"
#include "engine/behaviour.h"
#include "engine/math.h"

class MenuAmbience : public engine::Behaviour {
 public:
  std::vector<engine::Animator*> pieces;
  float openingSeconds = 4;  // played from the start, before the menu first rests
  float afterInput = 2;      // seconds of play after the latest input
  float restSeconds = 40;    // at rest this long, the pieces play one round by themselves

  // The still pose and the looping clip of one piece, as the states of its animator.
  static std::vector<engine::AnimatorState> statesFor(engine::AnimationClip clip);

 protected:
  void start() override;
  void update() override;

 private:
  void playFor(float seconds);
  bool inputArrived();

  struct Piece {
    float lastTime = 0;  // the clip time last seen, to notice when a round of it ends
    bool playing = false;  // as its animator's "play", kept here: the menu asks every frame
  };
  std::vector<Piece> state_;
  double playUntil_ = 0;  // unscaled seconds
  double restingSince_ = 0;
  engine::Vec2 lastPointer_;
};
