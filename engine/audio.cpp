/*
 * Resolves a clip's path to a device id at the moment of playing and hands it to the current
 * runtime's audio device, as music or as an effect by the source's group. The mixer maps parameter
 * names to groups.
 */
#include "engine/audio.h"

#include <cmath>
#include <limits>

#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {

float linearToDecibels(float v) {
  if (!(v > 0)) return -std::numeric_limits<float>::infinity();  // 0, negative and NaN
  return 20.0f * std::log10(v);
}

Mixer::Mixer(AudioDevice& device) : device_(&device) {
  params_["musicVol"] = AudioGroup::music;
  params_["sfxVol"] = AudioGroup::effects;
}

bool Mixer::setFloat(const std::string& name, float decibels) {
  auto it = params_.find(name);
  if (it == params_.end()) return false;
  device_->setGroupGain(it->second, decibels);
  return true;
}

namespace {
ClipId loadClip(const AudioClip& clip) {
  ClipId id = Runtime::current().audio().load(clip.path);
  // Logged on every failed attempt; the callers then play nothing, so music already running goes
  // on.
  if (id < 0) log("cannot load sound " + clip.path);
  return id;
}
}  // namespace

void AudioSource::play() {
  if (clip_.empty()) return;
  ClipId id = loadClip(clip_);
  if (id < 0) return;
  if (output.group == AudioGroup::music) {
    Runtime::current().audio().playMusic(id, loop);
    // Set only for music and cleared only by stop(): it says that this source started music, not
    // that the clip still sounds.
    playing_ = true;
  } else {
    Runtime::current().audio().playEffect(id);
  }
}

void AudioSource::stop() {
  if (output.group == AudioGroup::music && playing_) Runtime::current().audio().stopMusic();
  playing_ = false;
}

void AudioSource::playOneShot(const AudioClip& clip) {
  if (clip.empty()) return;
  ClipId id = loadClip(clip);
  if (id >= 0) Runtime::current().audio().playEffect(id);
}

}  // namespace engine
