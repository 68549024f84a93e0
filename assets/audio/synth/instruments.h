#pragma once
// The band. Each instrument turns one note into a mono voice that starts and ends in silence;
// the voice may ring on past the held time.
#include <cstdint>
#include <vector>

namespace synth {

struct Voice {
  double hz = 440.0;
  double seconds = 0.5;  // how long the note is held
  float velocity = 0.8f;
  std::uint32_t seed = 1;  // for the instruments that use noise
};

using Voiced = std::vector<float>;
using Instrument = Voiced (*)(const Voice&);

// plucked.cpp: strings by a delay-line pluck.
Voiced ukulele(const Voice& v);
Voiced pizzicato(const Voice& v);
// mallets.cpp: struck bars and bells, as sums of decaying partials.
Voiced marimba(const Voice& v);
Voiced bell(const Voice& v);
Voiced glockenspiel(const Voice& v);
// keys.cpp: a soft electric piano (two-operator FM) and a warm saw pad.
Voiced electricPiano(const Voice& v);
Voiced warmPad(const Voice& v);
// bass.cpp: a round, slightly driven sine bass.
Voiced softBass(const Voice& v);
// drums.cpp: unpitched hits; they ignore hz.
Voiced brushTap(const Voice& v);
Voiced brushSwish(const Voice& v);
Voiced softKick(const Voice& v);
Voiced clap(const Voice& v);
Voiced shaker(const Voice& v);

}  // namespace synth
