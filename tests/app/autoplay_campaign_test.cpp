// The built-in player plays a whole campaign through the real program, headless: ten days to
// the ending, with files that agree with what it printed, and the same output for the same seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/run_program.h"
#include "tests/save_folder.h"

namespace fs = std::filesystem;

namespace {

// Served and income are the day's own; money is the running total after it.
struct DayLine {
  int day, served, income, money;
};

std::vector<DayLine> dayLines(const std::string& output) {
  // Lines of any other shape are skipped. "day 3: served 12, income 120, money 340" becomes {3,
  // 12, 120, 340}.
  static const std::regex line(R"(^day (\d+): served (\d+), income (\d+), money (\d+)$)");
  std::vector<DayLine> days;
  std::istringstream in(output);
  for (std::string text; std::getline(in, text);) {
    std::smatch m;
    if (std::regex_match(text, m, line))
      days.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])});
  }
  return days;
}

// A missing or malformed file makes parse throw, which fails the test that asked for it.
nlohmann::json readJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

class AutoplayCampaign : public ::testing::Test {
 protected:
  // Each run gets its own folder under base, so no campaign continues from another's save.
  ProgramRun play(const std::string& seed, const std::string& dirName) {
    // Only what the player prints is compared; the debug log goes elsewhere.
    return runProgram(
        "--headless --autoplay --seed " + seed + " --data-dir " + (base / dirName).string(),
        "2>/dev/null");
  }
  // Must stay declared before base, which refers to a path this object owns.
  SaveFolder folder{"cakecafe_autoplay_"};
  const fs::path& base = folder.dataDir();
};

TEST_F(AutoplayCampaign, PlaysTenDaysToTheEndingWithFilesThatMatchThePrintedMoney) {
  const ProgramRun run = play("1", "data");
  ASSERT_EQ(run.status, 0) << run.output;

  const std::vector<DayLine> days = dayLines(run.output);
  // Stops here on a wrong count, since front() below needs at least one day.
  ASSERT_EQ(days.size(), 10u) << run.output;
  int money = 0;
  for (size_t i = 0; i < days.size(); ++i) {
    SCOPED_TRACE("day " + std::to_string(i + 1));
    EXPECT_EQ(days[i].day, static_cast<int>(i) + 1);
    // 10 is tuning::oneCustomerEarning. Summing the incomes from 0 must then reproduce each
    // printed total, so a day that lost or doubled money shows up by its number.
    EXPECT_EQ(days[i].income, days[i].served * 10);
    money += days[i].income;
    EXPECT_EQ(days[i].money, money);
  }
  // Without this, a campaign that served nobody would pass the sums above with zeros.
  EXPECT_GT(days.front().served, 0);

  std::smatch tiers;
  // One tier for each money goal reached, and there are three goals, hence 0 to 3.
  ASSERT_TRUE(std::regex_search(run.output, tiers, std::regex(R"(cake tiers: ([0-3])\n$)")))
      << run.output;

  const fs::path data = base / "data";
  EXPECT_EQ(readJson(data / "inventory.json")["money"], money);
  // The day counter after the last day: 1 + 10 - 1 is day 10, and finishedProgress is one more.
  EXPECT_EQ(readJson(data / "progress.json")["levelNum"], 11);
  const nlohmann::json chars = readJson(data / "chars.json");
  // Work costs 2 or 3 and rest gives 3, yet the saved value has to stay between 0 and the maximum
  // of 6.
  for (int s : chars["stamina"]) {
    EXPECT_GE(s, 0);
    EXPECT_LE(s, 6);
  }
}

TEST_F(AutoplayCampaign, TheSameSeedPlaysTheSameCampaign) {
  const ProgramRun first = play("5", "first");
  const ProgramRun second = play("5", "second");
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_EQ(first.output, second.output);
}

}  // namespace
