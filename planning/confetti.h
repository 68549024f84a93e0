#pragma once
// Confetti drifting down over the whole canvas: stars, hearts and dots in the friends'
// colours, swaying and fluttering as they fall. Pieces that leave the bottom start again
// above the top. Its own random source keeps the game's one source untouched.
#include <vector>

#include "engine/engine.h"

class Confetti : public engine::Behaviour {
 public:
  int count = 70;  // pieces on screen at once

 protected:
  void start() override;
  void update() override;

 private:
  struct Piece {
    engine::RectTransform* rect;
    float baseX, fallSpeed, swayAmp, swaySpeed, flutterSpeed, phase, size;
  };
  void respawn(Piece& p, bool anywhere);

  engine::Random random_{20261224u};
  std::vector<Piece> pieces_;
  float time_ = 0;
};
