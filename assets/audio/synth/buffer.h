#pragma once
// Sample buffers the synthesiser renders into: 32-bit float, 44.1 kHz, one vector per channel.
#include <cstddef>
#include <span>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;

// What happens to sound that runs past the end of a buffer: a one-shot cuts it, a loop wraps it
// round to the start, so the seam hears the same ring-out as any other bar line.
enum class Edge { clip, wrap };

struct StereoBuffer {
  std::vector<float> left;
  std::vector<float> right;

  explicit StereoBuffer(std::size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
  std::size_t frames() const { return left.size(); }

  // Adds a mono voice from frame `start`, panned with constant power (-1 left, 0 centre, 1 right).
  void addVoice(std::ptrdiff_t start, std::span<const float> voice, float gain, float pan,
                Edge edge);
  // Adds `other`, which must have the same length, scaled by `gain`.
  void mix(const StereoBuffer& other, float gain);
  void scale(float gain);
  // Fades the last `seconds` to silence along a raised cosine: the end of a one-shot.
  void fadeOut(double seconds);
  float peak() const;  // largest absolute sample of either channel
};

}  // namespace synth
