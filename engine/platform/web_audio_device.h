#pragma once
// Sound in a browser page through the page's own Web Audio, without SDL's audio device: the
// browser decodes each clip once, off the page's thread, and plays it on its audio thread, so
// the page's thread mixes nothing 43 times a second and a page whose music plays can rest.
// Short clips (effects) are decoded when loaded, long ones (music) when first played, and
// only the playing piece of music is kept decoded. Music and effects have an audio context
// each: the music's buffers long, which a page at rest pays little for, the effects' answers
// a click at once and sleeps while none plays. Gains follow the group volumes; the page's
// audio starts with the player's first touch, click or key, as browsers ask.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio_device.h"

namespace engine::platform {

class WebAudioDevice : public AudioDevice {
 public:
  // Null (after one line on stderr) when the page has no Web Audio.
  static std::unique_ptr<WebAudioDevice> open();
  ~WebAudioDevice() override;

  ClipId load(const std::string& path) override;
  void playMusic(ClipId clip, bool loop) override;
  void stopMusic() override;
  void playEffect(ClipId clip) override;
  void setGroupGain(AudioGroup group, float decibels) override;

 private:
  WebAudioDevice() = default;
  std::unordered_map<std::string, ClipId> ids_;
};

}  // namespace engine::platform
