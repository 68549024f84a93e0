#include "engine/platform/mixer_audio_device.h"

#include <SDL.h>

#include <cstdio>
#include <optional>

#include "engine/platform/mixer_volume.h"

namespace engine::platform {
namespace {

constexpr int kEffectChannels = 16;

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open(const char* library) {
  std::string why;
  const std::optional<MixerFunctions> mix = loadMixerFunctions(library, why);
  if (!mix) {
    std::fprintf(stderr, "no audio, playing silently: %s\n", why.c_str());
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "no audio, playing silently: %s\n", SDL_GetError());
    return nullptr;
  }
  mix->Init(MIX_INIT_OGG);
  if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "no audio, playing silently: %s\n", Mix_GetError());
    mix->Quit();
    // The audio subsystem stays up, idle, until the process ends: quitting it joins the
    // sound backend's device-watching thread, which sleeps in 0.1 s steps, and on a machine
    // without sound that held the first frame back by 0.1 s.
    return nullptr;
  }
  mix->AllocateChannels(kEffectChannels);
  return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(*mix));
}

MixerAudioDevice::~MixerAudioDevice() {
  mix_.HaltMusic();
  mix_.HaltChannel(-1);
  music_.reset();
  clips_.clear();
  mix_.CloseAudio();
  mix_.Quit();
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
    c.chunk = ChunkPtr(mix_.LoadWAV(c.path.c_str()), MixerFreer{&mix_});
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
  music_ = MusicPtr(mix_.LoadMUS(path.c_str()), MixerFreer{&mix_});
  if (!music_) {
    std::fprintf(stderr, "music %s cannot be read: %s\n", path.c_str(), Mix_GetError());
    return;
  }
  mix_.PlayMusic(music_.get(), loop ? -1 : 0);
}

void MixerAudioDevice::stopMusic() {
  mix_.HaltMusic();
  music_.reset();
}

void MixerAudioDevice::playEffect(ClipId clip) {
  // All effect channels busy: this one is dropped rather than cutting another short.
  if (Mix_Chunk* c = chunk(clip)) mix_.PlayChannel(-1, c, 0);
}

void MixerAudioDevice::setGroupGain(AudioGroup group, float decibels) {
  int volume = mixerVolumeFromDecibels(decibels);
  if (group == AudioGroup::music) {
    mix_.VolumeMusic(volume);
    return;
  }
  mix_.Volume(-1, volume);
}

}  // namespace engine::platform
