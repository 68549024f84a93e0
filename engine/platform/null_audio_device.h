#pragma once
// The silent audio device of headless runs, tests and machines without sound. It reads no
// files, gives every path a stable id and records what it was asked, so a test can check
// that the music started or an effect played.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio_device.h"

namespace engine::platform {

struct AudioCall {
  enum class Kind { playMusic, stopMusic, playEffect, setGroupGain };
  Kind kind;
  ClipId clip = -1;
  bool loop = false;
  AudioGroup group = AudioGroup::music;
  float decibels = 0;
};

class NullAudioDevice : public AudioDevice {
 public:
  ClipId load(const std::string& path) override;  // -1 only for an empty path
  void playMusic(ClipId clip, bool loop) override;
  void stopMusic() override;
  void playEffect(ClipId clip) override;
  void setGroupGain(AudioGroup group, float decibels) override;

  const std::vector<AudioCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  // The path an id was loaded from; empty for an unknown id.
  std::string pathOf(ClipId clip) const;
  // The music playing now (-1: none) and whether it loops.
  ClipId music() const { return music_; }
  bool musicLoops() const { return musicLoops_; }
  // The paths of the effects played, oldest first (since the last clearCalls).
  std::vector<std::string> effectsPlayed() const;
  // The last gain set for a group; 0 dB before any.
  float gain(AudioGroup group) const;

 private:
  std::unordered_map<std::string, ClipId> ids_;
  std::vector<std::string> paths_;
  std::vector<AudioCall> calls_;
  ClipId music_ = -1;
  bool musicLoops_ = false;
  float gains_[2] = {0, 0};
};

}  // namespace engine::platform
