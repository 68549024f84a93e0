/*
 * Records each request and plays nothing. A clip's id is its position in paths_, while ids_ finds
 * that position again by path.
 */
#include "engine/null_audio_device.h"

namespace engine {

ClipId NullAudioDevice::load(const std::string& path) {
  calls_.push_back({"load", path});
  if (path.empty()) return -1;
  // The first path gets 0, the next new one 1; loading the first again inserts nothing and returns
  // 0.
  auto [it, added] = ids_.try_emplace(path, static_cast<ClipId>(paths_.size()));
  if (added) paths_.push_back(path);
  return it->second;
}

// An unknown id leaves music_ empty, yet the call is still recorded.
void NullAudioDevice::playMusic(ClipId clip, bool loop) {
  music_ = pathOf(clip);
  calls_.push_back({"playMusic", music_, loop});
}

void NullAudioDevice::stopMusic() {
  music_.clear();
  calls_.push_back({"stopMusic", ""});
}

void NullAudioDevice::playEffect(ClipId clip) {
  calls_.push_back({"playEffect", pathOf(clip)});
}

void NullAudioDevice::setGroupGain(AudioGroup group, float decibels) {
  gains_[static_cast<int>(group)] = decibels;
  calls_.push_back({"setGroupGain", "", false, group, decibels});
}

const std::string& NullAudioDevice::pathOf(ClipId id) const {
  // Static, so that the returned reference outlives the call.
  static const std::string none;
  return id >= 0 && static_cast<size_t>(id) < paths_.size() ? paths_[static_cast<size_t>(id)]
                                                            : none;
}

}  // namespace engine
