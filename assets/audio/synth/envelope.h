#pragma once
// Loudness shapes over time, in seconds.
#include <vector>

namespace synth {

// Attack to full, exponential fall towards `sustain` (time constant `decay`), then a straight
// release to silence once the note has been held for `held` seconds.
struct Adsr {
  double attack = 0.005;
  double decay = 0.3;
  double sustain = 0.7;
  double release = 0.1;

  double at(double t, double held) const;
  double length(double held) const { return held + release; }
};

// Raised-cosine fades at both ends of a voice, so no voice ever starts or stops with a step.
void fadeEdges(std::vector<float>& voice, double fadeInSeconds, double fadeOutSeconds);

// Number of frames in `seconds`, never less than one.
std::size_t framesFor(double seconds);

}  // namespace synth
