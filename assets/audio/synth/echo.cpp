#include "assets/audio/synth/echo.h"

#include "assets/audio/synth/envelope.h"

namespace synth {

Echo::Echo(const EchoSettings& settings)
    : settings_(settings),
      left_(framesFor(settings.seconds)),
      right_(framesFor(settings.seconds)),
      toneLeft_(Biquad::lowpass(settings.toneHz)),
      toneRight_(Biquad::lowpass(settings.toneHz)) {}

void Echo::process(float& l, float& r) {
  const float outL = left_[at_];
  const float outR = right_[at_];
  // The input enters on the left only; the feedback swaps sides every repeat.
  left_[at_] = 0.5f * (l + r) + toneRight_.process(outR) * settings_.feedback;
  right_[at_] = toneLeft_.process(outL) * settings_.feedback;
  if (++at_ == left_.size()) at_ = 0;
  l = outL;
  r = outR;
}

}  // namespace synth
