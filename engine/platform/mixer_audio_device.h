#pragma once
// Sound through SDL2_mixer: 44100 Hz stereo, the mixer's music stream for music, 16 channels
// for effects. A clip is only opened when it is first played: music is streamed from its file
// while it plays (only the playing piece is open), an effect is decoded whole into memory.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio_device.h"
#include "engine/platform/sdl_handles.h"

namespace engine::platform {

class MixerAudioDevice : public AudioDevice {
 public:
  // Null (after one line on stderr) when there is no audio device to open.
  static std::unique_ptr<MixerAudioDevice> open();
  ~MixerAudioDevice() override;

  ClipId load(const std::string& path) override;
  void playMusic(ClipId clip, bool loop) override;
  void stopMusic() override;
  void playEffect(ClipId clip) override;
  void setGroupGain(AudioGroup group, float decibels) override;

 private:
  MixerAudioDevice() = default;
  // The decoded effect, decoding it on first use; null when it cannot be read.
  Mix_Chunk* chunk(ClipId clip);

  struct Clip {
    std::string path;
    ChunkPtr chunk;       // decoded once played as an effect
    bool failed = false;  // reported once, not tried again
  };
  std::unordered_map<std::string, ClipId> ids_;
  std::vector<Clip> clips_;
  MusicPtr music_;  // the piece streaming now
};

}  // namespace engine::platform
