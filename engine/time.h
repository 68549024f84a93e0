#pragma once
// The game clock, advanced once per frame by the runtime. Game time is scaled by the global
// time scale, which lives as long as the runtime (it outlives scenes).
#include <cstdint>

namespace engine {

class Time {
 public:
  float deltaTime() const { return deltaTime_; }                  // scaled seconds of this frame
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }  // real seconds of this frame
  double gameTime() const { return gameTime_; }                   // sum of scaled frame times
  double unscaledTime() const { return unscaledTime_; }
  std::int64_t frameCount() const { return frameCount_; }  // frames begun so far
  float timeScale() const { return timeScale_; }
  // = 1. 0 halts seconds-waits, repeating timers, agents and animation; negative clamps to 0.
  // Takes effect from the next frame.
  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  // Called by the runtime at the start of a frame.
  void advance(float realDt) {
    unscaledDeltaTime_ = realDt;
    deltaTime_ = realDt * timeScale_;
    gameTime_ += deltaTime_;
    unscaledTime_ += realDt;
    ++frameCount_;
  }

 private:
  float deltaTime_ = 0, unscaledDeltaTime_ = 0;
  double gameTime_ = 0, unscaledTime_ = 0;
  std::int64_t frameCount_ = 0;
  float timeScale_ = 1;
};

// The current runtime's clock.
Time& time();

}  // namespace engine
