#pragma once
// An audio device standing in for one that opens later. Until then it keeps what is asked of
// it (the clips loaded, the music asked to play, the group gains) and drops effects; once the
// real device comes it hands all that over and from then on passes every call through. A
// window opens its sound after its first frame is on screen, so opening the sound device and
// the music never holds that frame back; the music starts a few frames later.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio_device.h"

namespace engine {

class DeferredAudioDevice : public AudioDevice {
 public:
  // Whether the real device has come.
  bool attached() const { return device_ != nullptr; }
  // The real device: takes over what was asked so far. Only once.
  void attach(std::unique_ptr<AudioDevice> device);

  // Before the device comes every non-empty path gets an id (whether the file can be read is
  // known once the device has it: its clip then plays nothing).
  ClipId load(const std::string& path) override;
  void playMusic(ClipId clip, bool loop) override;
  void stopMusic() override;
  void playEffect(ClipId clip) override;
  void setGroupGain(AudioGroup group, float decibels) override;

 private:
  ClipId deviceId(ClipId clip) const;

  std::unique_ptr<AudioDevice> device_;
  std::vector<std::string> paths_;  // by the ids given out
  std::unordered_map<std::string, ClipId> ids_;
  std::vector<ClipId> deviceIds_;  // the device's id of each clip, once attached
  struct Music {
    ClipId clip;
    bool loop;
  };
  std::optional<Music> music_;                 // asked before the device came
  std::array<std::optional<float>, 2> gains_;  // dB by AudioGroup, likewise
};

}  // namespace engine
