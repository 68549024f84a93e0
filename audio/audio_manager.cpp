#include "audio/audio_manager.h"

#include "engine/input.h"

namespace {

// The clip of an enumeration value, or nullptr for `none` and anything out of range.
template <class Clips, class E>
const engine::AudioClip* clipOf(const Clips& clips, E value) {
  const int i = static_cast<int>(value);
  if (i < 0 || i >= static_cast<int>(clips.size())) return nullptr;
  return &clips[i];
}

}  // namespace

void AudioManager::update() {
  if (engine::input().primaryPressed()) {
    pressPending_ = true;
    pressSound_ = eSFX::click;
  }
}

void AudioManager::AnswerPress(eSFX _sfx) {
  if (pressPending_) pressSound_ = _sfx;
}

void AudioManager::advance(float) {
  if (!pressPending_) return;
  pressPending_ = false;
  PlaySFX(pressSound_);
}

void AudioManager::StartMusic(eMusic _music) {
  const engine::AudioClip* clip = clipOf(aMusic, _music);
  if (!clip || !musicSource) return;
  musicSource->setClip(*clip);
  musicSource->play();
}

void AudioManager::PlaySFX(eSFX _sfx) {
  const engine::AudioClip* clip = clipOf(aSFX, _sfx);
  if (!clip || !sfxSource) return;
  sfxSource->playOneShot(*clip);
}

void AudioManager::ChangeMusicVolume(float _newVol) {
  musVol = _newVol;
  engine::mixer().setFloat("musicVol", engine::linearToDecibels(_newVol));
}

void AudioManager::ChangeSFXVolume(float _newVol) {
  sfxVol = _newVol;
  engine::mixer().setFloat("sfxVol", engine::linearToDecibels(_newVol));
}
