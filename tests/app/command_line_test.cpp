// The command-line contract, through the real program.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct RunResult {
  int status = -1;
  std::string output;  // standard output and standard error together
};

RunResult run(const std::string& args) {
  RunResult r;
  const std::string cmd = std::string(CAKECAFE_BINARY) + " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::array<char, 4096> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
  const int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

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
  RunResult r = run("--fly");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("unknown option --fly"), std::string::npos);
  EXPECT_NE(r.output.find("usage: cakecafe"), std::string::npos);
}

TEST_F(CommandLine, VersionPrintsTheProjectVersion) {
  RunResult r = run("--version");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, "cakecafe " CAKECAFE_VERSION "\n");
}

TEST_F(CommandLine, ScriptStepThatCannotBeDoneNamesItsLineAndExits1) {
  RunResult r = run(headless() + " --script " + script("wait 0.1\n# a comment\ntap noSuchButton\n"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("line 3: no shown object named noSuchButton"), std::string::npos)
      << r.output;
}

TEST_F(CommandLine, WaitForTimesOutWithItsLine) {
  RunResult r = run(headless() + " --script " + script("wait-for neverShown 0.5\n"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("line 1: timed out waiting for neverShown"), std::string::npos);
}

TEST_F(CommandLine, HeadlessFramesWriteTheScreenshot) {
  const auto png = dir / "menu.png";
  RunResult r = run(headless() + " --frames 30 --screenshot " + png.string());
  EXPECT_EQ(r.status, 0) << r.output;
  ASSERT_TRUE(fs::exists(png));
  EXPECT_GT(fs::file_size(png), 10000u);  // a real picture, not an empty canvas
}

}  // namespace
