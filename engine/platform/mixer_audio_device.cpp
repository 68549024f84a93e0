#include "engine/platform/mixer_audio_device.h"

#include <cstdio>

#include "engine/platform/mixer_volume.h"

namespace engine::platform {
namespace {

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
  Mix_AllocateChannels(kEffectChannels);
  return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

MixerAudioDevice::~MixerAudioDevice() {
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  music_.reset();
  clips_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

ClipId MixerAudioDevice::load(const std::string& path) {
  if (auto it = ids_.find(path); it != ids_.end()) return it->second;
  // Only the file's presence is checked now; it is opened when played.
  if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
    SDL_RWclose(file);
  } else {
    std::fprintf(stderr, "sound %s cannot be read: %s\n", path.c_str(), SDL_GetError());
    return -1;
  }
  ClipId id = static_cast<ClipId>(clips_.size());
  clips_.push_back({path, nullptr});
  ids_.emplace(path, id);
  return id;
}

Mix_Chunk* MixerAudioDevice::chunk(ClipId clip) {
  if (clip < 0 || static_cast<size_t>(clip) >= clips_.size()) return nullptr;
  Clip& c = clips_[static_cast<size_t>(clip)];
  if (!c.chunk && !c.failed) {
    c.chunk.reset(Mix_LoadWAV(c.path.c_str()));
    if (!c.chunk) {
      c.failed = true;
      std::fprintf(stderr, "sound %s cannot be read: %s\n", c.path.c_str(), Mix_GetError());
    }
  }
  return c.chunk.get();
}

void MixerAudioDevice::playMusic(ClipId clip, bool loop) {
  stopMusic();
  if (clip < 0 || static_cast<size_t>(clip) >= clips_.size()) return;
  const std::string& path = clips_[static_cast<size_t>(clip)].path;
  music_.reset(Mix_LoadMUS(path.c_str()));
  if (!music_) {
    std::fprintf(stderr, "music %s cannot be read: %s\n", path.c_str(), Mix_GetError());
    return;
  }
  Mix_PlayMusic(music_.get(), loop ? -1 : 0);
}

void MixerAudioDevice::stopMusic() {
  Mix_HaltMusic();
  music_.reset();
}

void MixerAudioDevice::playEffect(ClipId clip) {
  // All effect channels busy: this one is dropped rather than cutting another short.
  if (Mix_Chunk* c = chunk(clip)) Mix_PlayChannel(-1, c, 0);
}

void MixerAudioDevice::setGroupGain(AudioGroup group, float decibels) {
  int volume = mixerVolumeFromDecibels(decibels);
  if (group == AudioGroup::music) {
    Mix_VolumeMusic(volume);
    return;
  }
  Mix_Volume(-1, volume);
}

}  // namespace engine::platform
