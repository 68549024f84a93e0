// The command-line contract, through the real program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/run_program.h"

namespace fs = std::filesystem;

namespace {

ProgramRun run(const std::string& args) { return runProgram(args); }

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("cakecafe_cli_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string script(const std::string& text) {
    auto path = dir / "script.txt";
    std::ofstream(path) << text;
    return path.string();
  }
  std::string headless() { return "--headless --data-dir " + (dir / "data").string(); }
  fs::path dir;
};

TEST_F(CommandLine, UnknownOptionPrintsUsageAndExits2) {
  ProgramRun r = run("--fly");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("unknown option --fly"), std::string::npos);
  EXPECT_NE(r.output.find("usage: cakecafe"), std::string::npos);
}

TEST_F(CommandLine, VersionPrintsTheProjectVersion) {
  ProgramRun r = run("--version");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, "cakecafe " CAKECAFE_VERSION "\n");
}

TEST_F(CommandLine, ScriptStepThatCannotBeDoneNamesItsLineAndExits1) {
  ProgramRun r = run(headless() + " --script " + script("wait 0.1\n# a comment\ntap noSuchButton\n"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("line 3: no shown object named noSuchButton"), std::string::npos)
      << r.output;
}

TEST_F(CommandLine, WaitForTimesOutWithItsLine) {
  ProgramRun r = run(headless() + " --script " + script("wait-for neverShown 0.5\n"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("line 1: timed out waiting for neverShown"), std::string::npos);
}

TEST_F(CommandLine, HeadlessFramesWriteTheScreenshot) {
  const auto png = dir / "menu.png";
  ProgramRun r = run(headless() + " --frames 30 --screenshot " + png.string());
  EXPECT_EQ(r.status, 0) << r.output;
  ASSERT_TRUE(fs::exists(png));
  EXPECT_GT(fs::file_size(png), 10000u);  // a real picture, not an empty canvas
}

}  // namespace
