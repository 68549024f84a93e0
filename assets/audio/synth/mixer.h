#pragma once
// Renders parts (an instrument playing a list of notes) onto a dry bus and two effect sends,
// then runs the echo and the reverb over the sends and sums everything.
#include <cstdint>
#include <vector>

#include "assets/audio/synth/buffer.h"
#include "assets/audio/synth/echo.h"
#include "assets/audio/synth/instruments.h"
#include "assets/audio/synth/reverb.h"
#include "assets/audio/synth/score.h"

namespace synth {

struct Part {
  Instrument instrument = nullptr;
  std::vector<Note> notes;
  float gain = 1.0f;
  float pan = 0.0f;     // -1 left .. 1 right
  float reverb = 0.0f;  // send levels
  float echo = 0.0f;
  std::uint32_t seed = 1;  // noise seeds of the notes are drawn from it
};

class Mixer {
 public:
  // `frames` is the length of the result; with Edge::wrap it is one turn of a loop.
  Mixer(std::size_t frames, Edge edge, Tempo tempo);

  void add(const Part& part);
  // Mono voice at a time in seconds, for effect scores that are not on a beat grid.
  void addAt(double seconds, const Voiced& voice, float gain, float pan, float reverb);

  StereoBuffer mixdown(const ReverbSettings& reverb, const EchoSettings& echo);

 private:
  Edge edge_;
  Tempo tempo_;
  StereoBuffer dry_, reverbSend_, echoSend_;
};

// Scales `buffer` so its peak sits at `peakDb` dBFS (negative) and converts it to 16-bit PCM,
// interleaved left/right, or averaged into one channel when `channels` is 1.
std::vector<std::int16_t> toPcm16(StereoBuffer buffer, double peakDb, int channels);

}  // namespace synth
