// A whole first day with the keyboard alone, through the real program: keys_day.script has no
// tap, and the day it plays ends recorded as one played by taps would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/run_program.h"
#include "tests/save_folder.h"

namespace fs = std::filesystem;

namespace {

TEST(KeysDay, PlaysAWholeDayToThePreparationScreenWithKeysAlone) {
  const fs::path script = fs::path(__FILE__).parent_path() / "keys_day.script";
  std::ifstream in(script);
  std::stringstream text;
  text << in.rdbuf();
  ASSERT_FALSE(text.str().empty());
  std::istringstream lines(text.str());
  for (std::string line; std::getline(lines, line);)
    ASSERT_FALSE(line.starts_with("tap") || line.starts_with("drag")) << line;

  const SaveFolder data("cakecafe_keys_day_");
  const ProgramRun r = runProgram("--headless --script " + script.string() + " --data-dir " +
                                  data.dataDir().string());
  ASSERT_EQ(r.status, 0) << r.output;
  // The six slots in order by the first free friend: me and ora wait, pem cooks; one pair
  // served; day 2 is next.
  EXPECT_EQ(data.read("/chars.json"), R"({"stamina":[4,4,3,6,6,6]})");
  EXPECT_EQ(data.read("/inventory.json"), R"({"money":10,"ingredients":[0,0,0,0,0,1]})");
  EXPECT_EQ(data.read("/progress.json"),
            R"({"levelNum":2,"isNewGame":false,"haveReadTutorial":true})");
}

}  // namespace
