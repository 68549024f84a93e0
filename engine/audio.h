#pragma once
// Sound: clips, sources and the mixer. Sources play through the runtime's AudioDevice; the
// mixer's exposed parameters take decibels and set the gains of the two groups.
#include <map>
#include <string>

#include "engine/audio_device.h"
#include "engine/behaviour.h"

namespace engine {

// 20 * log10(v) in single precision: 1 -> 0 dB, 0.5 -> about -6.02 dB, 0 -> minus infinity.
// Never NaN: negative input gives minus infinity.
float linearToDecibels(float v);

// A sound file, by the path handed to AudioDevice::load.
struct AudioClip {
  std::string path;
  bool empty() const { return path.empty(); }
};

// Which group a source plays in.
struct MixerGroup {
  AudioGroup group = AudioGroup::effects;
};

// Exposed parameters of the runtime's mixer: "musicVol" and "sfxVol" (decibels).
class Mixer {
 public:
  explicit Mixer(AudioDevice& device);
  // Sets an exposed parameter and routes it to its group's gain. Unknown names change nothing
  // and return false.
  bool setFloat(const std::string& name, float decibels);
  MixerGroup music() const { return {AudioGroup::music}; }
  MixerGroup effects() const { return {AudioGroup::effects}; }

 private:
  AudioDevice* device_;
  std::map<std::string, AudioGroup> params_;
};

// The current runtime's mixer.
Mixer& mixer();

class AudioSource : public Behaviour {
 public:
  MixerGroup output;  // music: play() uses the music channel; effects: one-shots
  bool loop = false;

  void setClip(AudioClip clip) { clip_ = std::move(clip); }
  const AudioClip& clip() const { return clip_; }
  // Music mode: starts the clip from its beginning, replacing what played.
  void play();
  void stop();
  // Effect mode: plays `clip` once, overlapping other effects.
  void playOneShot(const AudioClip& clip);
  bool playing() const { return playing_; }

 private:
  AudioClip clip_;
  bool playing_ = false;
};

}  // namespace engine
