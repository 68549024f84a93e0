#pragma once
// A behaviour that writes each hook it receives to a shared trace, for lifecycle tests.
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/object.h"

namespace enginetest {

using Trace = std::vector<std::string>;

class Probe : public engine::Behaviour {
 public:
  Probe(Trace& trace, std::string tag) : trace_(trace), tag_(std::move(tag)) {}
  ~Probe() override { trace_.push_back(tag_ + ".destroy"); }

 protected:
  void awake() override { trace_.push_back(tag_ + ".awake"); }
  void onEnable() override { trace_.push_back(tag_ + ".enable"); }
  void onDisable() override { trace_.push_back(tag_ + ".disable"); }
  void start() override { trace_.push_back(tag_ + ".start"); }
  void update() override { trace_.push_back(tag_ + ".update"); }
  void lateUpdate() override { trace_.push_back(tag_ + ".late"); }

 private:
  Trace& trace_;
  std::string tag_;
};

// Steps `rt` `n` frames of 1/60 s.
template <class R>
void frames(R& rt, int n) {
  for (int i = 0; i < n; ++i) rt.step(R::fixedStep);
}

}  // namespace enginetest
