// The records and the album through the real program and scenes: two campaigns of the built-in
// player into one data folder give an album of two festivals, each cake drawn as its ending
// drew it, with the figures the campaign printed, and its ending played again; the album's
// button shows only once a festival is finished; a damaged records file is kept as .bad and
// the records start afresh.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "planning/target_texts.h"
#include "state/record_keeper.h"
#include "tests/run_program.h"
#include "tests/scene_session.h"

namespace {

// What a campaign printed: its pairs served in all, its best day's number and income.
struct Campaign {
  int served = 0;
  int bestDay = 0, bestIncome = -1;
};

[[nodiscard]] testing::AssertionResult autoplay(const SceneSession& s, int seed, Campaign& out) {
  const ProgramRun run = runProgram("--headless --autoplay --seed " + std::to_string(seed) +
                                        " --data-dir " + s.dataDir().string(),
                                    "2>/dev/null");
  if (run.status != 0) return testing::AssertionFailure() << "autoplay ended with " << run.status;
  static const std::regex line(R"(^day (\d+): served (\d+), income (\d+), money (\d+)$)");
  std::istringstream in(run.output);
  for (std::string text; std::getline(in, text);) {
    std::smatch m;
    if (!std::regex_match(text, m, line)) continue;
    out.served += std::stoi(m[2]);
    if (std::stoi(m[3]) > out.bestIncome) out = {out.served, std::stoi(m[1]), std::stoi(m[3])};
  }
  return testing::AssertionSuccess();
}

// The festival cake as drawn: every shown object of the cake area, by its path.
std::vector<std::string> shownCake() {
  std::vector<std::string> out;
  const std::function<void(const engine::Object&, const std::string&)> walk =
      [&](const engine::Object& o, const std::string& path) {
        if (!o.activeInHierarchy()) return;
        out.push_back(path);
        for (const auto& c : o.children()) walk(*c, path + "/" + c->name());
      };
  if (const engine::Object* area = SceneSession::any("cakeArea")) walk(*area, "cakeArea");
  return out;
}

// The ending as the game shows it for the saved, finished game.
struct Ending {
  std::vector<std::string> cake;
  std::string caption;
  bool confetti = false;
};

[[nodiscard]] testing::AssertionResult endingOfTheSave(SceneSession& s, Ending& out) {
  s.restart();
  if (auto r = s.enterPrep(); !r) return r;
  out = {shownCake(), SceneSession::text("endingTextFrame/caption"),
         SceneSession::shown("particles")};
  return testing::AssertionSuccess();
}

TEST(AlbumFlow, TwoCampaignsGiveAnAlbumOfTwoCakesMatchingTheirEndings) {
  SceneSession s;
  ASSERT_TRUE(s.run("wait-for bNewGame 5\nwait 0.1"));
  EXPECT_FALSE(SceneSession::shown("bAlbum"));  // no festival finished yet

  Campaign played[2];
  Ending endings[2];
  int money[2] = {};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE("campaign " + std::to_string(k + 1));
    ASSERT_TRUE(autoplay(s, k + 1, played[k]));
    money[k] = nlohmann::json::parse(s.read("/inventory.json"))["money"].get<int>();
    ASSERT_TRUE(endingOfTheSave(s, endings[k]));
    EXPECT_FALSE(endings[k].cake.empty());
  }

  s.restart();
  ASSERT_TRUE(s.run("wait-for bAlbum 5\ntap bAlbum\nwait-for bPlayEnding 5\nwait 0.1"));
  EXPECT_EQ(engine::activeScene(), 3);
  // The album opens at the newest festival; the arrows turn to the other, round the end.
  for (int k : {1, 0}) {
    SCOPED_TRACE("page " + std::to_string(k + 1));
    EXPECT_EQ(SceneSession::text("tAlbumPage"),
              "第 " + std::to_string(k + 1) + " 届蛋糕节，共 2 届");
    EXPECT_EQ(shownCake(), endings[k].cake);
    EXPECT_EQ(SceneSession::text("tAlbumDate"), localDate());
    EXPECT_EQ(SceneSession::text("tAlbumMoney"), std::to_string(money[k]));
    EXPECT_EQ(SceneSession::text("tAlbumCake"), targettexts::cakeName(3));
    EXPECT_EQ(SceneSession::text("tAlbumServed"), std::to_string(played[k].served));
    EXPECT_EQ(SceneSession::text("tAlbumBestDay"), "第 " + std::to_string(played[k].bestDay) +
                                                       " 天 · " +
                                                       std::to_string(played[k].bestIncome));
    EXPECT_FALSE(SceneSession::shown("endingTextFrame"));
    // The best day ever: the first day that earned the most, over both campaigns.
    const Campaign& best = played[1].bestIncome > played[0].bestIncome ? played[1] : played[0];
    EXPECT_EQ(SceneSession::text("tBestEver"), "历史最佳一天：" + localDate() + " 第 " +
                                                   std::to_string(best.bestDay) + " 天，赚了 " +
                                                   std::to_string(best.bestIncome));

    // The ending again: its caption and confetti over the same cake, until back to the album.
    ASSERT_TRUE(s.run("tap bPlayEnding\nwait 0.3"));
    EXPECT_FALSE(SceneSession::shown("albumPanel"));
    EXPECT_EQ(SceneSession::text("endingTextFrame/caption"), endings[k].caption);
    EXPECT_EQ(SceneSession::shown("particles"), endings[k].confetti);
    EXPECT_EQ(shownCake(), endings[k].cake);
    ASSERT_TRUE(s.run("wait-text bBackToMain/face/text 回到相册\ntap bBackToMain\nwait 0.1"));
    EXPECT_TRUE(SceneSession::shown("albumPanel"));
    EXPECT_FALSE(SceneSession::shown("endingTextFrame"));
    if (k == 1) {
      ASSERT_TRUE(s.run("tap bAlbumNext\nwait-for bPlayEnding 5\nwait 0.1"));
    }
  }
  // Nothing of the saved game was touched: the finished game is still there.
  EXPECT_EQ(nlohmann::json::parse(s.read("/progress.json"))["levelNum"].get<int>(), 11);
  ASSERT_TRUE(s.run("key escape\nwait-for bNewGame 5"));
  EXPECT_EQ(engine::activeScene(), 0);
}

TEST(AlbumFlow, ADamagedRecordsFileIsKeptAsBadAndTheRecordsStartAfresh) {
  const std::string festival =
      R"({"date":"2027-01-02","money":900,"tiers":1,"goals":[800,1400,1900],)"
      R"("ingredients":[0,1,0,2,0,1],"served":90,)"
      R"("bestDay":{"day":2,"income":120,"served":12,"date":"2027-01-02"}})";
  const auto withFestival = [](const std::string& f) {
    return R"({"campaign":{"day":0,"served":0},"festivals":[)" + f + "]}";
  };
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"not JSON", "{\"festivals\": [{"},
      {"not an object", "[1, 2, 3]"},
      {"festivals not a list", R"({"campaign":{"day":0,"served":0},"festivals":"cake"})"},
      {"five tiers",
       withFestival(std::regex_replace(festival, std::regex("\"tiers\":1"), "\"tiers\":5"))},
      {"five ingredients",
       withFestival(std::regex_replace(festival, std::regex("\\[0,1,0,2,0,1\\]"), "[0,1,0,2,0]"))},
      {"negative money",
       withFestival(std::regex_replace(festival, std::regex("\"money\":900"), "\"money\":-900"))},
      {"a festival without its best day",
       withFestival(festival.substr(0, festival.find(",\"bestDay\"")) + "}")},
  };
  SceneSession s;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(s.path("/records.json.bad"));
    s.write("/records.json", c.text);
    s.load(SavedGame{.levelNum = 4, .money = 420});
    ASSERT_TRUE(s.run("wait-for bContinue 5\nwait 0.1"));
    ASSERT_TRUE(s.exists("/records.json.bad"));
    EXPECT_EQ(s.read("/records.json.bad"), c.text);
    EXPECT_FALSE(SceneSession::shown("bAlbum"));  // the album starts afresh, empty

    // The next day's end writes fresh records: that day alone, the damaged copy kept.
    ASSERT_TRUE(s.continueToAssignment());
    ASSERT_TRUE(s.startDayByTaps());
    ASSERT_TRUE(s.run("tap bAddCustomer\ntap bComplete\nwait-for wSummary 5"));
    const auto records = nlohmann::json::parse(s.read("/records.json"));
    EXPECT_TRUE(records["festivals"].empty());
    EXPECT_EQ(records["bestDay"]["income"], 10);
    EXPECT_EQ(records["campaign"]["served"], 1);
    EXPECT_EQ(s.read("/records.json.bad"), c.text);
  }
  // A sound file reads back as it was written: nothing is set aside.
  std::filesystem::remove(s.path("/records.json.bad"));
  const std::string sound = withFestival(festival);
  s.write("/records.json", sound);
  s.restart();
  ASSERT_TRUE(s.run("wait-for bAlbum 5"));
  EXPECT_FALSE(s.exists("/records.json.bad"));
  EXPECT_EQ(s.read("/records.json"), sound);
}

}  // namespace
