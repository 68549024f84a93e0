// The day's close, drawn frame by frame: at time-up (and at the debug button's end) the
// closing-time banner stands above everything of the day with the closing jingle, the day
// already recorded, and the summary opens only as the banner goes; with reduced motion the
// banner just stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "state/settings_file.h"
#include "state/texts.h"
#include "tests/core_parts.h"
#include "tests/shopday/shop_session.h"

namespace {

constexpr const char* kBoard = "banners/closing_time.svg";

// One drawn frame after the day ended.
struct Frame {
  double time = 0;  // game seconds since the first frame drawn with the day over
  bool banner = false, summary = false;
  std::optional<engine::Rect> board;  // where the banner's board was drawn
  bool boardOnTop = false;  // nothing after the board but its words, and they are the closing words
  float dimAlpha = 0;       // the banner's dim, drawn just before the board
  std::string clock;
};

Frame look() {
  Frame f;
  f.time = engine::time().gameTime();
  f.banner = SceneSession::shown("closingBanner");
  f.summary = SceneSession::shown("wSummary");
  f.clock = SceneSession::text("tCountdown");
  const auto& items = engine::Runtime::current().lastFrame().items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto* p = std::get_if<engine::DrawPicture>(&items[i]);
    if (!p || p->picture != kBoard) continue;
    f.board = p->dst;
    const auto* words =
        i + 2 == items.size() ? std::get_if<engine::DrawText>(&items[i + 1]) : nullptr;
    f.boardOnTop = words && words->text == texts::get("hud.closingTime");
    if (const auto* dim = i > 0 ? std::get_if<engine::DrawShape>(&items[i - 1]) : nullptr)
      f.dimAlpha = dim->fill.a;
  }
  return f;
}

// Every frame drawn from the end of the day (by `end`, or at time-up when it is empty) until
// the summary has stood for a second; `atEnd` runs after the first of them.
[[nodiscard]] testing::AssertionResult framesFromTheEnd(ShopSession& s, const std::string& end,
                                                        std::vector<Frame>& frames,
                                                        const std::function<void()>& atEnd) {
  frames.clear();
  double start = 0;
  s.session().setRenderEveryFrame(true);
  s.session().setFrameObserver([&] {
    if (!s.level().levelCompleted) return;
    frames.push_back(look());
    if (frames.size() == 1) {
      start = frames.back().time;
      atEnd();
    }
    frames.back().time -= start;
  });
  testing::AssertionResult r = s.run(end);
  if (r)
    r = s.until(
        [&] { return !frames.empty() && frames.back().summary && frames.back().time > 2.5; }, 60,
        "summary after the day's end");
  s.session().setFrameObserver(nullptr);
  return r;
}

// A day of 40 s in which waiter 1 still carries table 3's dish when it ends: the dish's table
// badge is a picture of the day drawn after the HUD, and the banner must cover it too.
[[nodiscard]] testing::AssertionResult dayEndingWithADishInHand(ShopSession& s) {
  if (auto r = s.enterShop(); !r) return r;
  s.level().clock.digits = {0, 0, 4, 0};
  if (auto r = s.startDay(); !r) return r;
  if (auto r = s.seat(0, 2); !r) return r;
  if (auto r = s.fetchDish(0, 2); !r) return r;
  if (s.level().levelCompleted) return testing::AssertionFailure() << "the day ended too soon";
  return testing::AssertionSuccess();
}

struct ReducedMotion {
  explicit ReducedMotion(bool on) : was(currentSettings().reducedMotion) {
    currentSettings().reducedMotion = on;
  }
  ~ReducedMotion() { currentSettings().reducedMotion = was; }
  bool was;
};

TEST(ClosingTime, TheBannerStandsAboveEverythingWithTheJingleThenTheSummaryOpens) {
  const struct {
    const char* name;
    const char* end;  // how the day ends
  } cases[] = {{"time-up", ""}, {"the debug button", "tap bComplete"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShopSession s;
    ASSERT_TRUE(dayEndingWithADishInHand(s));
    const int progress = theState().progress;
    s.session().recordedAudio()->clearCalls();
    std::string savedAtEnd;
    bool badgeAtEnd = false;
    std::vector<Frame> frames;
    ASSERT_TRUE(framesFromTheEnd(s, c.end, frames, [&] {
      savedAtEnd = s.read("/progress.json");
      badgeAtEnd = SceneSession::shown("tTableNum");
    }));

    // Recorded as the day ends, not when the summary opens.
    EXPECT_EQ(savedAtEnd, R"({"levelNum":)" + std::to_string(progress + 1) +
                              R"(,"isNewGame":false,"haveReadTutorial":true})");
    EXPECT_TRUE(badgeAtEnd) << "the waiter's dish badge under the banner";

    std::size_t i = 0;
    for (; i < frames.size() && frames[i].banner; ++i) {
      SCOPED_TRACE("banner frame at " + std::to_string(frames[i].time) + " s");
      EXPECT_FALSE(frames[i].summary);
      EXPECT_TRUE(frames[i].boardOnTop) << "something of the day drawn over the banner";
      EXPECT_EQ(frames[i].clock, frames[0].clock) << "the clock holds";
    }
    ASSERT_GT(i, 0u) << "no banner as the day ended";
    EXPECT_NEAR(frames[i - 1].time, s.level().closingTime, 1.5 / 60) << "how long it stood";
    // The summary takes the banner's place in the very next frame and keeps it.
    for (; i < frames.size(); ++i) {
      EXPECT_TRUE(frames[i].summary) << frames[i].time << " s";
      EXPECT_FALSE(frames[i].banner) << frames[i].time << " s";
    }

    // The jingle once; after it (the last ten seconds may tick before), no effect at all.
    EXPECT_EQ(effectsPlayed(s, "closing"), 1);
    bool jingled = false;
    for (const auto& call : s.session().recordedAudio()->calls()) {
      if (call.what != "playEffect") continue;
      EXPECT_FALSE(jingled) << call.path << " played after the jingle";
      jingled = jingled || std::filesystem::path(call.path).stem() == "closing";
    }
  }
}

// The board drops in and settles; with reduced motion it stands where it settles from the
// first frame, over a dim that stands too. Either way nothing under it takes a tap.
TEST(ClosingTime, TheBoardDropsInOrWithReducedMotionJustStands) {
  std::optional<engine::Rect> settled;
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    ShopSession s;
    ReducedMotion motion(reduced);  // after the session has read the settings file
    ASSERT_TRUE(dayEndingWithADishInHand(s));
    s.session().setRenderEveryFrame(true);
    ASSERT_TRUE(s.run("tap bComplete"));
    std::vector<Frame> frames;
    for (int k = 0; k < 60; ++k) {  // a second of the banner's moment
      frames.push_back(look());
      ASSERT_TRUE(frames.back().board) << "no board in frame " << k;
      s.frames(1);
    }
    const engine::Rect last = *frames.back().board;
    if (!settled) settled = last;
    EXPECT_EQ(last, *settled) << "both settle in one place";
    if (reduced) {
      for (const Frame& f : frames) {
        EXPECT_EQ(*f.board, last);
        EXPECT_FLOAT_EQ(f.dimAlpha, frames.back().dimAlpha);
      }
    } else {
      EXPECT_LT(frames.front().board->y, last.y - 300) << "it starts high above";
      EXPECT_LT(frames.front().dimAlpha, frames.back().dimAlpha) << "the dim comes up";
      EXPECT_EQ(*frames[40].board, last) << "settled after two thirds of a second";
    }
    EXPECT_GT(frames.back().dimAlpha, 0.0f);

    // The gear under the banner opens no pause window: the shop is closing.
    ASSERT_TRUE(s.run("tap bSettings\nwait 0.1"));
    EXPECT_FALSE(SceneSession::shown("pauseWnd"));
    EXPECT_EQ(engine::time().timeScale(), 1.0f);
    ASSERT_TRUE(s.run("wait-for wSummary 2"));
  }
}

}  // namespace
