#pragma once
// Second-order filters (the usual audio-cookbook biquads) and the bus processors built on them.

namespace synth {

class Biquad {
 public:
  static Biquad lowpass(double hz, double q = 0.7071);
  static Biquad highpass(double hz, double q = 0.7071);
  static Biquad bandpass(double hz, double q);  // 0 dB at the centre
  float process(float x);

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The same filter on both channels of a bus; a processor for runProcessor().
class StereoFilter {
 public:
  explicit StereoFilter(const Biquad& shape) : left_(shape), right_(shape) {}
  void process(float& l, float& r) {
    l = left_.process(l);
    r = right_.process(r);
  }

 private:
  Biquad left_, right_;
};

}  // namespace synth
