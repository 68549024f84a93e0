#include "engine/platform/mixer_audio_device.h"

#include <cstdio>

#include "engine/platform/mixer_volume.h"

namespace engine::platform {
namespace {

constexpr int kMusicChannel = 0;
constexpr int kEffectChannels = 16;

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "no audio, playing silently: %s\n", SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "no audio, playing silently: %s\n", Mix_GetError());
    Mix_Quit();
    // The audio subsystem stays up, idle, until the process ends: quitting it joins the
    // sound backend's device-watching thread, which sleeps in 0.1 s steps, and on a machine
    // without sound that held the first frame back by 0.1 s.
    return nullptr;
  }
  Mix_AllocateChannels(1 + kEffectChannels);
  Mix_ReserveChannels(1);  // effects never take the music channel
  return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

MixerAudioDevice::~MixerAudioDevice() {
  Mix_HaltChannel(-1);
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

ClipId MixerAudioDevice::load(const std::string& path) {
  if (auto it = ids_.find(path); it != ids_.end()) return it->second;
  ChunkPtr loaded(Mix_LoadWAV(path.c_str()));
  if (!loaded) {
    std::fprintf(stderr, "sound %s cannot be read: %s\n", path.c_str(), Mix_GetError());
    return -1;
  }
  ClipId id = static_cast<ClipId>(chunks_.size());
  chunks_.push_back(std::move(loaded));
  ids_.emplace(path, id);
  return id;
}

Mix_Chunk* MixerAudioDevice::chunk(ClipId clip) const {
  if (clip < 0 || static_cast<size_t>(clip) >= chunks_.size()) return nullptr;
  return chunks_[static_cast<size_t>(clip)].get();
}

void MixerAudioDevice::playMusic(ClipId clip, bool loop) {
  Mix_HaltChannel(kMusicChannel);
  if (Mix_Chunk* c = chunk(clip)) Mix_PlayChannel(kMusicChannel, c, loop ? -1 : 0);
}

void MixerAudioDevice::stopMusic() {
  Mix_HaltChannel(kMusicChannel);
}

void MixerAudioDevice::playEffect(ClipId clip) {
  // All effect channels busy: this one is dropped rather than cutting another short.
  if (Mix_Chunk* c = chunk(clip)) Mix_PlayChannel(-1, c, 0);
}

void MixerAudioDevice::setGroupGain(AudioGroup group, float decibels) {
  int volume = mixerVolumeFromDecibels(decibels);
  if (group == AudioGroup::music) {
    Mix_Volume(kMusicChannel, volume);
    return;
  }
  for (int channel = 1; channel <= kEffectChannels; ++channel) Mix_Volume(channel, volume);
}

}  // namespace engine::platform
