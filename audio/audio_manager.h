#pragma once
// Plays the music and the sound effects and sets the two mixer volumes; clicks on every press
// of the primary pointer button, anywhere, also while the game is paused (unless what was
// pressed answers with a sound of its own).
#include <array>

#include "audio/sounds.h"
#include "engine/audio.h"
#include "engine/behaviour.h"

class AudioManager : public engine::Behaviour {
 public:
  // Designer-set
  engine::MixerGroup musicMixer{engine::AudioGroup::music};  // exposes "musicVol"
  engine::MixerGroup SFXMixer{engine::AudioGroup::effects};  // exposes "sfxVol"
  engine::AudioSource* musicSource = nullptr;                // one clip at a time, looping
  engine::AudioSource* sfxSource = nullptr;                  // overlapping one-shots

  // Linear volumes as the sliders show them (never decibels); set with the mixer's through
  // changeMusicVolume and changeEffectsVolume.
  float musVol = 0;
  float sfxVol = 0;

  // Designer-set clips
  std::array<engine::AudioClip, 3> musicClips;  // indexed by Music: cafe, heartbeat, bday
  std::array<engine::AudioClip, 8> soundClips;  // indexed by Sound

  // Makes the track the music source's clip and starts it from the beginning, every call.
  void startMusic(Music music);
  void playSound(Sound sfx);
  // The press of this frame plays `sfx` instead of the click: a tap that did something says
  // so. Without a press this frame it does nothing.
  void answerPress(Sound sfx);
  // The volume `newVol` (linear 0..1): the mixer goes to 20 x log10(v) dB; 0 is silence.
  void changeMusicVolume(float newVol);
  void changeEffectsVolume(float newVol);

 protected:
  void update() override;
  // After every behaviour's late update, where taps are handled: the press's sound.
  void advance(float dt) override;

 private:
  bool pressPending_ = false;
  Sound pressSound_ = Sound::click;
};
