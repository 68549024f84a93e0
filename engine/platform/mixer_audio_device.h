#pragma once
// Sound through SDL2_mixer: 44100 Hz stereo, the mixer's music stream for music, 16 channels
// for effects. A clip is only opened when it is first played: music is streamed from its file
// while it plays (only the playing piece is open), an effect is decoded whole into memory.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio_device.h"
#include "engine/platform/mixer_functions.h"

namespace engine::platform {

// Frees the mixer's chunks and music through the table, as the mixer may not be linked.
struct MixerFreer {
  const MixerFunctions* mix = nullptr;
  void operator()(Mix_Chunk* p) const { mix->FreeChunk(p); }
  void operator()(Mix_Music* p) const { mix->FreeMusic(p); }
};

class MixerAudioDevice : public AudioDevice {
 public:
  // Null (after one line on stderr) when there is no audio device to open or the mixer's
  // library cannot be loaded; `library` is its soname (kMixerLibrary, or a test's).
  static std::unique_ptr<MixerAudioDevice> open(const char* library = kMixerLibrary);
  ~MixerAudioDevice() override;

  ClipId load(const std::string& path) override;
  void playMusic(ClipId clip, bool loop) override;
  void stopMusic() override;
  void playEffect(ClipId clip) override;
  void setGroupGain(AudioGroup group, float decibels) override;

 private:
  explicit MixerAudioDevice(const MixerFunctions& mix) : mix_(mix) {}
  // The decoded effect, decoding it on first use; null when it cannot be read.
  Mix_Chunk* chunk(ClipId clip);

  using ChunkPtr = std::unique_ptr<Mix_Chunk, MixerFreer>;
  using MusicPtr = std::unique_ptr<Mix_Music, MixerFreer>;

  const MixerFunctions mix_;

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
