/*
 * Mixes mono voices into a stereo buffer and shapes the result. addVoice does the placing and
 * panning, adding to what is there, so voices can overlap in any order. The other methods work on
 * whole channels and count on left and right having equal length.
 */
#include "assets/audio/synth/buffer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace synth {

void StereoBuffer::addVoice(std::ptrdiff_t start, std::span<const float> voice, float gain,
                            float pan, Edge edge) {
  const auto n = static_cast<std::ptrdiff_t>(frames());
  if (n == 0) return;
  // Maps pan from -1..1 to an angle from 0 to a quarter turn. Centre gives about 0.707 on both
  // sides, and the squares of the gains add up to 1.
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
  const auto gl = static_cast<float>(gain * std::cos(angle));
  const auto gr = static_cast<float>(gain * std::sin(angle));
  // Copies in runs that do not cross the buffer's end, wrapping or dropping what falls outside.
  std::size_t from = 0;
  std::ptrdiff_t at = start;
  while (from < voice.size()) {
    if (edge == Edge::wrap) {
      at %= n;
      // % keeps the sign in C++: with n = 100, a start of -30 stays -30 and becomes 70 here.
      if (at < 0) at += n;
    } else if (at < 0) {
      // A start of -100 skips the voice's first 100 samples; if that is the whole voice, the loop
      // ends.
      from += static_cast<std::size_t>(-at);
      at = 0;
      continue;
    } else if (at >= n) {
      return;
    }
    const auto run = std::min(voice.size() - from, static_cast<std::size_t>(n - at));
    float* l = left.data() + at;
    float* r = right.data() + at;
    for (std::size_t i = 0; i < run; ++i) {
      l[i] += voice[from + i] * gl;
      r[i] += voice[from + i] * gr;
    }
    from += run;
    at += static_cast<std::ptrdiff_t>(run);
  }
}

void StereoBuffer::mix(const StereoBuffer& other, float gain) {
  assert(other.frames() == frames());
  for (std::size_t i = 0; i < frames(); ++i) {
    left[i] += other.left[i] * gain;
    right[i] += other.right[i] * gain;
  }
}

void StereoBuffer::scale(float gain) {
  for (float& s : left) s *= gain;
  for (float& s : right) s *= gain;
}

void StereoBuffer::fadeOut(double seconds) {
  const std::size_t n = frames();
  const auto count = std::min(n, static_cast<std::size_t>(seconds * kSampleRate));
  for (std::size_t i = 0; i < count; ++i) {
    // i counts back from the end, so the last frame gets gain 0 and earlier ones rise towards 1.
    const auto g = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / count));
    left[n - 1 - i] *= g;
    right[n - 1 - i] *= g;
  }
}

float StereoBuffer::peak() const {
  float p = 0.0f;
  for (float s : left) p = std::max(p, std::abs(s));
  for (float s : right) p = std::max(p, std::abs(s));
  return p;
}

}  // namespace synth
