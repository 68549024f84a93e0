/*
 * Places mono voices on a dry bus and, at reduced levels, on the reverb and echo sends, then folds
 * the processed sends back into one stereo result. Notes are positioned through the tempo and
 * loose effects by seconds, but both take the same edge rule. The last step normalises that result
 * and converts it to 16-bit samples.
 */
#include "assets/audio/synth/mixer.h"

#include <algorithm>
#include <cmath>

#include "assets/audio/synth/oscillators.h"
#include "assets/audio/synth/process.h"

namespace synth {

Mixer::Mixer(std::size_t frames, Edge edge, Tempo tempo)
    : edge_(edge), tempo_(tempo), dry_(frames), reverbSend_(frames), echoSend_(frames) {}

void Mixer::add(const Part& part) {
  std::uint32_t index = 0;
  for (const Note& note : part.notes) {
    // The length is measured between two beat positions, so any swing in the tempo applies to both
    // ends. The running index gives each note its own seed, and the same part still renders the
    // same way every time.
    const Voice voice{.hz = hzOf(note.pitch),
                      .seconds = tempo_.secondsBetween(note.beat, note.beat + note.beats),
                      .velocity = note.velocity,
                      .seed = mixSeed(part.seed, index++)};
    const Voiced sound = part.instrument(voice);
    const auto start = static_cast<std::ptrdiff_t>(std::lround(tempo_.frameAt(note.beat)));
    dry_.addVoice(start, sound, part.gain, part.pan, edge_);
    if (part.reverb > 0.0f)
      reverbSend_.addVoice(start, sound, part.gain * part.reverb, part.pan, edge_);
    if (part.echo > 0.0f) echoSend_.addVoice(start, sound, part.gain * part.echo, part.pan, edge_);
  }
}

void Mixer::addAt(double seconds, const Voiced& voice, float gain, float pan, float reverb) {
  const auto start = static_cast<std::ptrdiff_t>(std::lround(seconds * kSampleRate));
  dry_.addVoice(start, voice, gain, pan, edge_);
  if (reverb > 0.0f) reverbSend_.addVoice(start, voice, gain * reverb, pan, edge_);
}

// Call this once, after every voice has been added: the sends are overwritten with their wet
// signals. The echo has to run first because half of its output feeds the reverb.
StereoBuffer Mixer::mixdown(const ReverbSettings& reverb, const EchoSettings& echo) {
  Echo delay(echo);
  runProcessor(delay, echoSend_, edge_);
  // The echoes go through the room too, so they sit in the same space as the notes.
  reverbSend_.mix(echoSend_, 0.5f);
  Reverb room(reverb);
  runProcessor(room, reverbSend_, edge_);
  StereoBuffer out = dry_;
  out.mix(echoSend_, 1.0f);
  out.mix(reverbSend_, 1.0f);
  return out;
}

std::vector<std::int16_t> toPcm16(StereoBuffer buffer, double peakDb, int channels) {
  // The channels are averaged before the peak is measured, since averaging can lower it: 1.0 on
  // the left and 0.0 on the right leave 0.5.
  if (channels == 1) {
    for (std::size_t i = 0; i < buffer.frames(); ++i) {
      buffer.left[i] = buffer.right[i] = 0.5f * (buffer.left[i] + buffer.right[i]);
    }
  }
  const float peak = buffer.peak();
  // At -3 dB the peak becomes about 0.708, or 23197 after quantising. Silence is left alone, which
  // avoids dividing by zero.
  if (peak > 0.0f) buffer.scale(static_cast<float>(std::pow(10.0, peakDb / 20.0)) / peak);
  auto quantise = [](float s) {
    return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  };
  std::vector<std::int16_t> pcm;
  pcm.reserve(buffer.frames() * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < buffer.frames(); ++i) {
    if (channels == 1) {
      pcm.push_back(quantise(buffer.left[i]));
    } else {
      pcm.push_back(quantise(buffer.left[i]));
      pcm.push_back(quantise(buffer.right[i]));
    }
  }
  return pcm;
}

}  // namespace synth
