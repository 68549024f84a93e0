#pragma once
// The scene session as the flow tests start it: the main menu on an empty data directory, the
// day begun through the work assignment's taps.
#include "tests/scene_session.h"

class DaySession : public SceneSession {
 public:
  using Options = SceneSession::Options;
  DaySession() : DaySession(Options{}) {}
  explicit DaySession(Options options) : SceneSession(options) {}

  [[nodiscard]] testing::AssertionResult startDay(const std::array<int, 6>& slots = {0, 1, 2, 3, 4,
                                                                                     5}) {
    return startDayByTaps(slots);
  }
};
