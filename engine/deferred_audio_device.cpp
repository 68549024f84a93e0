/*
 * Takes audio calls before a real device exists and forwards them once one is attached. Until then
 * it remembers the loaded paths, each group's last gain and the music last asked for, which
 * attach() replays. Callers keep ids that index paths_; deviceIds_ holds the device's own id at
 * the same index.
 */
#include "engine/deferred_audio_device.h"

namespace engine {

void DeferredAudioDevice::attach(std::unique_ptr<AudioDevice> device) {
  // Only the first device is taken; a null or a later one changes nothing.
  if (device_ || !device) return;
  device_ = std::move(device);
  // Gains go before the music, so it starts at the volume last set.
  for (int group = 0; group < static_cast<int>(gains_.size()); ++group)
    if (gains_[group]) device_->setGroupGain(static_cast<AudioGroup>(group), *gains_[group]);
  // Loading in paths_ order keeps the indexes matched; a failed load still fills its place with
  // -1.
  for (const std::string& path : paths_) deviceIds_.push_back(device_->load(path));
  if (music_) device_->playMusic(deviceId(music_->clip), music_->loop);
  music_.reset();
}

ClipId DeferredAudioDevice::load(const std::string& path) {
  if (path.empty()) return -1;
  auto [it, added] = ids_.try_emplace(path, static_cast<ClipId>(paths_.size()));
  if (added) {
    paths_.push_back(path);
    if (device_) deviceIds_.push_back(device_->load(path));
  }
  return it->second;
}

ClipId DeferredAudioDevice::deviceId(ClipId clip) const {
  if (clip < 0 || static_cast<size_t>(clip) >= deviceIds_.size()) return -1;
  return deviceIds_[static_cast<size_t>(clip)];
}

void DeferredAudioDevice::playMusic(ClipId clip, bool loop) {
  if (device_) {
    device_->playMusic(deviceId(clip), loop);
  } else if (clip >= 0 && static_cast<size_t>(clip) < paths_.size()) {
    music_ = Music{clip, loop};
  } else {
    music_.reset();  // as a device does: what played before is replaced, by nothing
  }
}

void DeferredAudioDevice::stopMusic() {
  if (device_) device_->stopMusic();
  music_.reset();
}

// An effect answers something that just happened: played late it would answer nothing.
void DeferredAudioDevice::playEffect(ClipId clip) {
  if (device_) device_->playEffect(deviceId(clip));
}

void DeferredAudioDevice::setGroupGain(AudioGroup group, float decibels) {
  if (device_) {
    device_->setGroupGain(group, decibels);
    return;
  }
  gains_[static_cast<size_t>(group)] = decibels;
}

}  // namespace engine
