// The game-speed assist slows the whole shop day together: the built-in player's campaign at
// 60 % serves within one pair of the campaign at 100 % every day, while each day lasts 1/0.6
// as many frames. Off, the settings file keeps the day as written.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/game_session.h"
#include "shopday/day_controller.h"
#include "tests/save_folder.h"

namespace {

struct Campaign {
  std::vector<int> served;      // per day
  std::vector<long> dayFrames;  // frames while each day's clock ran
};

Campaign playAt(int speed) {
  const SaveFolder data("cakecafe_game_speed_");
  std::ofstream(data.path("/settings.json")) << "{\"gameSpeed\": " << speed << "}\n";
  SessionOptions o;
  o.dataDir = data.dataDir().string();
  GameSession session(o);
  Campaign c;
  bool running = false;
  session.setFrameObserver([&] {
    const DayController* day = session.shopDay();
    const bool now = day && day->dayUnderway();
    if (now && !running) c.dayFrames.push_back(0);
    if (now) ++c.dayFrames.back();
    running = now;
  });
  std::ostringstream out;
  EXPECT_EQ(runAutoplay(session, out), 0) << out.str();
  static const std::regex line(R"(^day \d+: served (\d+),)");
  std::istringstream in(out.str());
  for (std::string text; std::getline(in, text);) {
    std::smatch m;
    if (std::regex_search(text, m, line)) c.served.push_back(std::stoi(m[1]));
  }
  return c;
}

TEST(GameSpeed, SixtyPercentServesAsMuchOverLongerDays) {
  const Campaign full = playAt(100), slow = playAt(60);
  ASSERT_EQ(full.served.size(), 10u);
  ASSERT_EQ(slow.served.size(), full.served.size());
  ASSERT_EQ(slow.dayFrames.size(), full.dayFrames.size());
  for (size_t d = 0; d < full.served.size(); ++d) {
    SCOPED_TRACE("day " + std::to_string(d + 1));
    EXPECT_LE(std::abs(slow.served[d] - full.served[d]), 1);
    const double ratio = static_cast<double>(slow.dayFrames[d]) / full.dayFrames[d];
    EXPECT_NEAR(ratio, 1 / 0.6, 0.01);
  }
}

}  // namespace
