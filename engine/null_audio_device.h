#pragma once
// The silent audio device of headless runs, tests and machines without sound. It reads no
// files, gives every path a stable id and records what it was asked, so a test can check
// that the music started or an effect played.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio_device.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
 public:
  struct Call {
    std::string what;  // "load", "playMusic", "stopMusic", "playEffect", "setGroupGain"
    std::string path;  // clip path for load/play, empty otherwise
    bool loop = false;
    AudioGroup group = AudioGroup::music;
    float decibels = 0;
  };

  ClipId load(const std::string& path) override;  // -1 only for an empty path
  void playMusic(ClipId clip, bool loop) override;
  void stopMusic() override;
  void playEffect(ClipId clip) override;
  void setGroupGain(AudioGroup group, float decibels) override;

  const std::vector<Call>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  // Path of the clip playing on the music channel, empty if none.
  const std::string& music() const { return music_; }
  // The last gain set for a group; 0 dB before any.
  float gain(AudioGroup group) const { return gains_[static_cast<int>(group)]; }
  // The path an id was loaded from; empty for an unknown id.
  const std::string& pathOf(ClipId id) const;

 private:
  std::vector<Call> calls_;
  std::unordered_map<std::string, ClipId> ids_;
  std::vector<std::string> paths_;
  std::string music_;
  float gains_[2] = {0, 0};
};

}  // namespace engine
