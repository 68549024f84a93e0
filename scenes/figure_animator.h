#pragma once
// The animation of a walking figure: standing and walking, front and back view, and for the
// waiters the carrying pose. Parameters: "isMoving", "isUp" (back view), "hasFood".
#include <string>

#include "engine/animator.h"
#include "engine/object.h"

// Picture names of one figure: `base` + "_front_walk1.svg" and so on ("chars/me").
struct FigurePictures {
  std::string base;
  bool carries = false;  // has the "_carry_" frames and the "hasFood" parameter
};

// Adds the Animator to `figure`, driving the picture of its child `bodyPath`, or of `figure`
// itself when `bodyPath` is empty (the cheapest: no look-up by name every frame).
engine::Animator& addFigureAnimator(engine::Object& figure, const std::string& bodyPath,
                                    const FigurePictures& pictures);

// Seconds of one walking cycle (two steps).
inline constexpr float walkCycle = 0.5f;
