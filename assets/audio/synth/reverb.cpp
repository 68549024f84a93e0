#include "assets/audio/synth/reverb.h"

#include <array>

namespace synth {

namespace {

// Delay lengths in frames at 44.1 kHz (about 25 to 37 ms for the combs), chosen so that no two
// share a factor: their echoes never line up into a flutter.
constexpr std::array<std::size_t, 8> kCombFrames = {1103, 1181, 1259, 1327, 1409, 1481, 1543, 1613};
constexpr std::array<std::size_t, 4> kAllpassFrames = {557, 433, 347, 229};
constexpr std::size_t kRightOffset = 27;
constexpr float kInputGain = 0.03f;  // the eight combs add up; keeps the tail near the dry level

}  // namespace

Reverb::Reverb(const ReverbSettings& settings) : settings_(settings) {
  for (auto* channel : {&left_, &right_}) {
    const std::size_t extra = channel == &right_ ? kRightOffset : 0;
    for (std::size_t n : kCombFrames) channel->combs.push_back({std::vector<float>(n + extra)});
    for (std::size_t n : kAllpassFrames) {
      channel->allpasses.push_back({std::vector<float>(n + extra)});
    }
  }
}

float Reverb::run(Channel& channel, float input) {
  const float in = input * kInputGain;
  float out = 0.0f;
  for (Comb& c : channel.combs) {
    const float y = c.line[c.at];
    c.store = y * (1.0f - settings_.damping) + c.store * settings_.damping;
    c.line[c.at] = in + c.store * settings_.size;
    if (++c.at == c.line.size()) c.at = 0;
    out += y;
  }
  for (Allpass& a : channel.allpasses) {
    const float y = a.line[a.at];
    a.line[a.at] = out + y * 0.5f;
    if (++a.at == a.line.size()) a.at = 0;
    out = y - out;
  }
  return out;
}

void Reverb::process(float& l, float& r) {
  const float mono = 0.5f * (l + r);
  l = run(left_, mono);
  r = run(right_, mono);
}

}  // namespace synth
