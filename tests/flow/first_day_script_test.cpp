// The first-day script through the real program: from a fresh data directory it plays New
// game, the intro, the tutorial and the assignment to a served customer and the summary.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/run_program.h"
#include "tests/save_folder.h"

namespace fs = std::filesystem;

namespace {

TEST(FirstDayScript, PlaysTheFirstDayAndLeavesItsResults) {
  const fs::path script = fs::path(__FILE__).parent_path() / "first_day.script";
  const SaveFolder data("cakecafe_first_day_script_");

  const ProgramRun r = runProgram("--headless --debug --script " + script.string() +
                                  " --data-dir " + data.dataDir().string());
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("progress added"), std::string::npos) << r.output;
  // Waiters 2 -2 each, the chef 3 -3, rest and the explorer capped at 6; one customer, 10 money;
  // the explorer kado brought one cream; day 2 is next and the tutorial has been read.
  EXPECT_EQ(data.read("/chars.json"), R"({"stamina":[4,4,3,6,6,6]})");
  EXPECT_EQ(data.read("/inventory.json"), R"({"money":10,"ingredients":[0,0,0,0,0,1]})");
  EXPECT_EQ(data.read("/progress.json"),
            R"({"levelNum":2,"isNewGame":false,"haveReadTutorial":true})");
}

}  // namespace
