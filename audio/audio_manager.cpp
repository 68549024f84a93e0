/*
 * Turns a primary press into one sound, chosen late: update() records it with the click as
 * default, answerPress() may swap the sound, and advance() plays it and clears the flag. An answer
 * therefore counts only between those two calls.
 */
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
    // Resets the choice, so an answer to an earlier press cannot carry over.
    pressSound_ = Sound::click;
  }
}

void AudioManager::answerPress(Sound sfx) {
  // With several answers to one press, the last one wins.
  if (pressPending_) pressSound_ = sfx;
}

void AudioManager::advance(float) {
  if (!pressPending_) return;
  pressPending_ = false;
  playSound(pressSound_);
}

void AudioManager::startMusic(Music music) {
  const engine::AudioClip* clip = clipOf(musicClips, music);
  // Returning here leaves the current track playing.
  if (!clip || !musicSource) return;
  musicSource->setClip(*clip);
  musicSource->play();
}

void AudioManager::playSound(Sound sfx) {
  const engine::AudioClip* clip = clipOf(soundClips, sfx);
  if (!clip || !sfxSource) return;
  sfxSource->playOneShot(*clip);
}

void AudioManager::changeMusicVolume(float newVol) {
  musVol = newVol;
  engine::mixer().setFloat("musicVol", engine::linearToDecibels(newVol));
}

void AudioManager::changeEffectsVolume(float newVol) {
  sfxVol = newVol;
  engine::mixer().setFloat("sfxVol", engine::linearToDecibels(newVol));
}
