#pragma once
// An audio device without sound that records every call, for tests and headless runs.
#include <map>
#include <string>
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

  ClipId load(const std::string& path) override;
  void playMusic(ClipId clip, bool loop) override;
  void stopMusic() override;
  void playEffect(ClipId clip) override;
  void setGroupGain(AudioGroup group, float decibels) override;

  const std::vector<Call>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  // Path of the clip playing on the music channel, empty if none.
  const std::string& music() const { return music_; }
  float gain(AudioGroup group) const { return gains_.count(group) ? gains_.at(group) : 0.0f; }
  const std::string& pathOf(ClipId id) const;

 private:
  std::vector<Call> calls_;
  std::vector<std::string> paths_;
  std::string music_;
  std::map<AudioGroup, float> gains_;
};

}  // namespace engine
