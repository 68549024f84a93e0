#pragma once
// A ping-pong echo: each repeat crosses to the other side and loses some treble on the way.
#include <vector>

#include "assets/audio/synth/filters.h"

namespace synth {

struct EchoSettings {
  double seconds = 0.375;  // delay of one repeat
  float feedback = 0.35f;  // level of each repeat relative to the one before
  double toneHz = 3500.0;  // low-pass in the feedback path
};

class Echo {
 public:
  explicit Echo(const EchoSettings& settings);
  void process(float& l, float& r);  // wet only

 private:
  EchoSettings settings_;
  std::vector<float> left_, right_;
  std::size_t at_ = 0;
  Biquad toneLeft_, toneRight_;
};

}  // namespace synth
