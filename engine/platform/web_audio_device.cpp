#include "engine/platform/web_audio_device.h"

#include <emscripten.h>

#include <cstdio>

#include "engine/platform/mixer_volume.h"

namespace engine::platform {
namespace {

// What follows up to the next clang-format comment is JavaScript.
// clang-format off
// The page's side: an audio context and a gain for each group. The music's context has a long
// buffer, so the browser's audio threads wake seldom while it plays; the effects' has the usual
// short one, to answer a click at once, and sleeps while no effect plays. Clips are numbered
// as loaded; each keeps its file's path and, once decoded, its samples.
EM_JS(int, cc_audio_open, (), {
  const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
  if (!Context) return 0;
  const contexts = [new Context({latencyHint: 0.5}), new Context()];
  const gains = contexts.map((ctx) => {
    const gain = ctx.createGain();
    gain.connect(ctx.destination);
    return gain;
  });
  const music = contexts[0];
  const effects = contexts[1];
  const audio = {contexts, gains, clips: [], playing: null, wanted: -1, effects: 0, idle: 0};
  const resume = (ctx) => {
    if (ctx.state !== 'running' && !document.hidden) ctx.resume().catch(() => {});
  };
  // Browsers start a page's audio only after the player did something on it.
  const wake = () => {
    resume(music);
    if (audio.effects > 0) resume(effects);
  };
  for (const type of ['pointerdown', 'touchend', 'keydown']) {
    addEventListener(type, wake, {capture: true, passive: true});
  }
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) {
      for (const ctx of contexts) ctx.suspend().catch(() => {});
    } else {
      wake();
    }
  });
  // The effects' context runs from an effect's start until a while after the last one ended,
  // so that a run of effects does not wake it each time.
  const lingerMs = 3000;
  audio.effectStarted = () => {
    clearTimeout(audio.idle);
    resume(effects);
  };
  audio.effectEnded = () => {
    if (--audio.effects > 0) return;
    clearTimeout(audio.idle);
    audio.idle = setTimeout(() => {
      if (audio.effects === 0) effects.suspend().catch(() => {});
    }, lingerMs);
  };
  effects.suspend().catch(() => {});
  // A clip that cannot be read or decoded is reported once and stays silent.
  audio.decode = (clip, group) => {
    if (!clip.decoding) {
      clip.decoding = Promise.resolve()
        .then(() => contexts[group].decodeAudioData(FS.readFile(clip.path).buffer))
        .then((buffer) => {
          clip.buffer = buffer;
          return buffer;
        }, (e) => {
          console.error('sound ' + clip.path + ' cannot be decoded: ' + e);
          return null;
        });
    }
    return clip.decoding;
  };
  Module.ccAudio = audio;
  return 1;
});

EM_JS(void, cc_audio_close, (), {
  const audio = Module.ccAudio;
  if (!audio) return;
  for (const ctx of audio.contexts) ctx.close().catch(() => {});
  Module.ccAudio = null;
});

// -1 when the file cannot be read. A short clip (an effect, wanted the moment it is played)
// is decoded now; a long one (music) when it is first played.
EM_JS(int, cc_audio_load, (const char* path, int shortBytes), {
  const audio = Module.ccAudio;
  const file = UTF8ToString(path);
  let size = 0;
  try {
    size = FS.stat(file).size;
  } catch (e) {
    return -1;
  }
  const clip = {path: file};
  audio.clips.push(clip);
  if (size < shortBytes) audio.decode(clip, 1);
  return audio.clips.length - 1;
});

EM_JS(void, cc_audio_stop_music, (), {
  const audio = Module.ccAudio;
  audio.wanted = -1;
  if (audio.playing) {
    audio.playing.source.stop();
    // Only the playing piece stays decoded.
    const clip = audio.clips[audio.playing.clip];
    clip.buffer = null;
    clip.decoding = null;
    audio.playing = null;
  }
});

EM_JS(void, cc_audio_play_music, (int id, int loop), {
  const audio = Module.ccAudio;
  const clip = audio.clips[id];
  audio.wanted = id;
  audio.decode(clip, 0).then((buffer) => {
    if (!buffer || audio.playing) return;
    // Another piece was asked for while this one was decoding: it is not kept.
    if (audio.wanted !== id) {
      clip.buffer = null;
      clip.decoding = null;
      return;
    }
    const source = audio.contexts[0].createBufferSource();
    source.buffer = buffer;
    source.loop = !!loop;
    source.connect(audio.gains[0]);
    source.start();
    audio.playing = {clip: id, source};
    source.onended = () => {
      if (audio.playing && audio.playing.source === source) audio.playing = null;
    };
  });
});

EM_JS(void, cc_audio_play_effect, (int id, int most), {
  const audio = Module.ccAudio;
  const clip = audio.clips[id];
  if (!clip.buffer) {  // not decoded yet: heard next time
    audio.decode(clip, 1);
    return;
  }
  if (audio.effects >= most) return;
  const source = audio.contexts[1].createBufferSource();
  source.buffer = clip.buffer;
  source.connect(audio.gains[1]);
  audio.effects++;
  source.onended = audio.effectEnded;
  audio.effectStarted();
  source.start();
});

EM_JS(void, cc_audio_set_gain, (int group, double gain), {
  Module.ccAudio.gains[group].gain.value = gain;
});

// clang-format on

constexpr int kEffectsAtOnce = 16;         // as many as a desktop's mixer has channels
constexpr int kShortClipBytes = 64 << 10;  // effects are a few kilobytes, music hundreds

}  // namespace

std::unique_ptr<WebAudioDevice> WebAudioDevice::open() {
  if (!cc_audio_open()) {
    std::fprintf(stderr, "no Web Audio in this browser, playing silently\n");
    return nullptr;
  }
  return std::unique_ptr<WebAudioDevice>(new WebAudioDevice());
}

WebAudioDevice::~WebAudioDevice() {
  cc_audio_close();
}

ClipId WebAudioDevice::load(const std::string& path) {
  if (auto it = ids_.find(path); it != ids_.end()) return it->second;
  const ClipId id = cc_audio_load(path.c_str(), kShortClipBytes);
  if (id < 0) {
    std::fprintf(stderr, "sound %s cannot be read\n", path.c_str());
    return -1;
  }
  ids_.emplace(path, id);
  return id;
}

void WebAudioDevice::playMusic(ClipId clip, bool loop) {
  stopMusic();
  if (clip >= 0) cc_audio_play_music(clip, loop ? 1 : 0);
}

void WebAudioDevice::stopMusic() {
  cc_audio_stop_music();
}

void WebAudioDevice::playEffect(ClipId clip) {
  if (clip >= 0) cc_audio_play_effect(clip, kEffectsAtOnce);
}

void WebAudioDevice::setGroupGain(AudioGroup group, float decibels) {
  // The same loudness as the desktop's mixer at the same setting.
  const double gain = static_cast<double>(mixerVolumeFromDecibels(decibels)) / kMixerFullVolume;
  cc_audio_set_gain(group == AudioGroup::music ? 0 : 1, gain);
}

}  // namespace engine::platform
