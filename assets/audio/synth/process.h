#pragma once
// Runs a stateful stereo processor (filter, echo, reverb) over a whole buffer in place.
#include "assets/audio/synth/buffer.h"

namespace synth {

// A processor has `void process(float& left, float& right)`. For a loop it first hears the
// whole loop once and its output is thrown away: its state at frame 0 is then the state it
// would have after the loop's last frame, so filters and echoes run straight across the seam.
template <class Processor>
void runProcessor(Processor& processor, StereoBuffer& buffer, Edge edge) {
  if (edge == Edge::wrap) {
    for (std::size_t i = 0; i < buffer.frames(); ++i) {
      float l = buffer.left[i];
      float r = buffer.right[i];
      processor.process(l, r);
    }
  }
  for (std::size_t i = 0; i < buffer.frames(); ++i) {
    processor.process(buffer.left[i], buffer.right[i]);
  }
}

}  // namespace synth
