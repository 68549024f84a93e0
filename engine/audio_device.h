#pragma once
// The sound output that the engine's audio sources and mixer drive. The SDL backend plays
// through SDL2_mixer; the null device (headless runs, tests) records what was asked of it.
#include <string>

namespace engine {

using ClipId = int;  // -1: no clip

enum class AudioGroup { music, effects };

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Loads a sound file (WAV or OGG); the same path gives the same id. -1 if it cannot be read.
  virtual ClipId load(const std::string& path) = 0;
  // Starts `clip` on the one music channel from its beginning, replacing what played.
  virtual void playMusic(ClipId clip, bool loop) = 0;
  virtual void stopMusic() = 0;
  // Plays `clip` once on a free effect channel; effects overlap.
  virtual void playEffect(ClipId clip) = 0;
  // Gain of a group in decibels; minus infinity (or any value below -80 dB) is silence.
  virtual void setGroupGain(AudioGroup group, float decibels) = 0;
};

}  // namespace engine
