#include <algorithm>
#include <cmath>
#include <span>

#include "assets/audio/synth/buffer.h"
#include "assets/audio/synth/envelope.h"
#include "assets/audio/synth/instruments.h"
#include "assets/audio/synth/oscillators.h"

namespace synth {

namespace {

struct Partial {
  double ratio;    // of the struck pitch
  double level;    // at full velocity
  double seconds;  // decay time constant at A4; lower notes ring longer
};

// Rings for as long as its slowest partial needs to fall about 50 dB, whatever the held time.
Voiced struck(const Voice& v, std::span<const Partial> partials, double brightness) {
  const double scale = std::clamp(std::sqrt(440.0 / v.hz), 0.5, 1.6);
  double longest = 0.0;
  for (const Partial& p : partials) longest = std::max(longest, p.seconds * scale);
  Voiced out(framesFor(longest * 5.8));
  for (std::size_t k = 0; k < partials.size(); ++k) {
    const Partial& p = partials[k];
    const double hz = v.hz * p.ratio;
    if (hz > 0.45 * kSampleRate) continue;
    // Soft strikes excite the upper partials less.
    const double level = p.level * (k == 0 ? 1.0 : std::pow(v.velocity, brightness));
    const double fall = std::exp(-1.0 / (p.seconds * scale * kSampleRate));
    SineOsc osc(hz);
    double gain = level * v.velocity;
    for (float& s : out) {
      s += static_cast<float>(osc.next() * gain);
      gain *= fall;
    }
  }
  fadeEdges(out, 0.0012, 0.03);
  return out;
}

constexpr Partial kMarimba[] = {{1.0, 1.0, 0.32}, {3.93, 0.22, 0.07}, {9.2, 0.06, 0.02}};
constexpr Partial kBell[] = {{1.0, 1.0, 0.55},  {2.0, 0.45, 0.35},  {2.76, 0.35, 0.25},
                             {4.07, 0.2, 0.14}, {5.43, 0.12, 0.09}, {0.5, 0.15, 0.7}};
constexpr Partial kGlockenspiel[] = {
    {1.0, 1.0, 0.45}, {2.76, 0.3, 0.12}, {5.4, 0.14, 0.06}, {8.93, 0.06, 0.03}};

}  // namespace

Voiced marimba(const Voice& v) {
  return struck(v, kMarimba, 1.5);
}
Voiced bell(const Voice& v) {
  return struck(v, kBell, 1.0);
}
Voiced glockenspiel(const Voice& v) {
  return struck(v, kGlockenspiel, 1.2);
}

}  // namespace synth
