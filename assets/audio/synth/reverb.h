#pragma once
// A small room: eight damped feedback combs in parallel, then four allpasses, per channel, with
// slightly different delays left and right for width. Outputs the wet signal only.
#include <vector>

namespace synth {

struct ReverbSettings {
  float size = 0.8f;     // comb feedback, 0..~0.9: longer tail as it grows
  float damping = 0.4f;  // 0 bright .. 1 dark tail
};

class Reverb {
 public:
  explicit Reverb(const ReverbSettings& settings);
  void process(float& l, float& r);

 private:
  struct Comb {
    std::vector<float> line;
    std::size_t at = 0;
    float store = 0.0f;
  };
  struct Allpass {
    std::vector<float> line;
    std::size_t at = 0;
  };
  struct Channel {
    std::vector<Comb> combs;
    std::vector<Allpass> allpasses;
  };
  float run(Channel& channel, float input);

  ReverbSettings settings_;
  Channel left_, right_;
};

}  // namespace synth
