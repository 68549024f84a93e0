// The first-day script through the real program: from a fresh data directory it plays New
// game, the intro, the tutorial and the assignment to a served customer and the summary.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/run_program.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(FirstDayScript, PlaysTheFirstDayAndLeavesItsResults) {
  const fs::path script = fs::path(__FILE__).parent_path() / "first_day.script";
  const fs::path data =
      fs::temp_directory_path() / ("cakecafe_first_day_script_" + std::to_string(::getpid()));
  fs::remove_all(data);

  const ProgramRun r =
      runProgram("--headless --debug --script " + script.string() + " --data-dir " + data.string());
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("progress added"), std::string::npos) << r.output;
  // Waiters 2 -2 each, the chef 3 -3, rest and the explorer capped at 6; one customer, 10 money;
  // the explorer kado brought one cream; day 2 is next and the tutorial has been read.
  EXPECT_EQ(readFile(data / "chars.json"), R"({"stamina":[4,4,3,6,6,6]})");
  EXPECT_EQ(readFile(data / "inventory.json"), R"({"money":10,"ingredients":[0,0,0,0,0,1]})");
  EXPECT_EQ(readFile(data / "progress.json"),
            R"({"levelNum":2,"isNewGame":false,"haveReadTutorial":true})");
  fs::remove_all(data);
}

}  // namespace
