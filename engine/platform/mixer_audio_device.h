#pragma once
// Sound through SDL2_mixer: 44100 Hz stereo, channel 0 kept for music, 16 channels for
// effects. Clips are decoded whole into memory when loaded.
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
  Mix_Chunk* chunk(ClipId clip) const;

  std::unordered_map<std::string, ClipId> ids_;
  std::vector<ChunkPtr> chunks_;
};

}  // namespace engine::platform
