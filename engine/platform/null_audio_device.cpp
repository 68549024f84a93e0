/*
 * Answers audio calls by recording them and keeping a small state of what would be playing. An id
 * is an index into paths_, handed out by load, and playMusic and effectsPlayed check ids through
 * pathOf.
 */
#include "engine/platform/null_audio_device.h"

namespace engine::platform {

ClipId NullAudioDevice::load(const std::string& path) {
  if (path.empty()) return -1;
  // The candidate id is the next free index, so the first path gets 0, the second 1, and a
  // repeated path keeps its id.
  auto [it, added] = ids_.try_emplace(path, static_cast<ClipId>(paths_.size()));
  if (added) paths_.push_back(path);
  return it->second;
}

void NullAudioDevice::playMusic(ClipId clip, bool loop) {
  calls_.push_back({AudioCall::Kind::playMusic, clip, loop});
  // An unknown id is still recorded, but it ends whatever music was playing.
  music_ = pathOf(clip).empty() ? -1 : clip;
  musicLoops_ = music_ >= 0 && loop;
}

void NullAudioDevice::stopMusic() {
  calls_.push_back({AudioCall::Kind::stopMusic});
  music_ = -1;
  musicLoops_ = false;
}

void NullAudioDevice::playEffect(ClipId clip) {
  calls_.push_back({AudioCall::Kind::playEffect, clip});
}

void NullAudioDevice::setGroupGain(AudioGroup group, float decibels) {
  calls_.push_back({AudioCall::Kind::setGroupGain, -1, false, group, decibels});
  gains_[static_cast<int>(group)] = decibels;
}

std::string NullAudioDevice::pathOf(ClipId clip) const {
  if (clip < 0 || static_cast<size_t>(clip) >= paths_.size()) return {};
  return paths_[static_cast<size_t>(clip)];
}

std::vector<std::string> NullAudioDevice::effectsPlayed() const {
  std::vector<std::string> out;
  for (const AudioCall& call : calls_) {
    if (call.kind == AudioCall::Kind::playEffect && !pathOf(call.clip).empty())
      out.push_back(pathOf(call.clip));
  }
  return out;
}

float NullAudioDevice::gain(AudioGroup group) const {
  return gains_[static_cast<int>(group)];
}

}  // namespace engine::platform
