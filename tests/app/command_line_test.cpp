// The command-line contract, through the real program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/run_program.h"
#include "tests/save_folder.h"

namespace fs = std::filesystem;

namespace {

ProgramRun run(const std::string& args) {
  return runProgram(args);
}

class CommandLine : public ::testing::Test {
 protected:
  std::string script(const std::string& text) {
    auto path = dir / "script.txt";
    std::ofstream(path) << text;
    return path.string();
  }
  std::string headless() { return "--headless --data-dir " + (dir / "data").string(); }
  SaveFolder folder{"cakecafe_cli_"};
  const fs::path& dir = folder.dataDir();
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

TEST_F(CommandLine, HelpPrintsTheUsageAndEveryOptionAndExits0) {
  ProgramRun r = run("--help");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output.rfind("usage: cakecafe", 0), 0u) << r.output;
  for (const char* option : {"--data-dir", "--headless", "--script", "--log", "--help"}) {
    EXPECT_NE(r.output.find(std::string("\n  ") + option), std::string::npos) << option;
  }
}

// The program finds its data from where it is: copied elsewhere with its data at the same
// relative place it runs; copied without it, it says so and fails.
TEST_F(CommandLine, TheProgramRunsWhereverItIsPutWithItsData) {
  const fs::path built(CAKECAFE_BINARY);
  const fs::path data = fs::weakly_canonical(built.parent_path() / CAKECAFE_DATA_FROM_PROGRAM);
  const fs::path alone = dir / "alone" / "bin" / "cakecafe";
  fs::create_directories(alone.parent_path());
  fs::copy_file(built, alone);
  ProgramRun r = runCommand(alone.string() + " " + headless() + " --frames 2");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("cakecafe: the game's data is missing (no folder "), std::string::npos)
      << r.output;
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;

  const fs::path moved = dir / "moved" / "bin" / "cakecafe";
  const fs::path movedData = fs::weakly_canonical(moved.parent_path() / CAKECAFE_DATA_FROM_PROGRAM);
  fs::create_directories(moved.parent_path());
  fs::copy_file(built, moved);
  fs::create_directories(movedData);
  fs::create_directory_symlink(fs::canonical(data / "art"), movedData / "art");
  fs::copy(data / "audio", movedData / "audio");
  const auto png = dir / "moved.png";
  r = runCommand(moved.string() + " " + headless() + " --frames 5 --screenshot " + png.string());
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_GT(fs::file_size(png), 10000u);
}

TEST_F(CommandLine, AWindowWithoutADisplaySaysSoInOneLineAndFails) {
  ProgramRun r =
      runCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                 std::string(CAKECAFE_BINARY) + " --data-dir " + (dir / "data").string());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.output.rfind("cakecafe: no display to open the window on", 0), 0u) << r.output;
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

// A machine whose fonts lack Chinese glyphs (here: fontconfig told of Latin fonts only) gets the
// package to install instead of empty text.
TEST_F(CommandLine, WithoutAChineseFontTheGameNamesThePackageAndFails) {
  const auto conf = dir / "fonts.conf";
  std::ofstream(conf) << "<?xml version=\"1.0\"?><fontconfig>"
                      << "<dir>/usr/share/fonts/truetype/dejavu</dir>"
                      << "<cachedir>" << (dir / "fc-cache").string() << "</cachedir></fontconfig>";
  ProgramRun r = runCommand("FONTCONFIG_FILE=" + conf.string() + " " +
                            std::string(CAKECAFE_BINARY) + " " + headless() + " --frames 2");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("cakecafe: no font with Chinese glyphs: install"), std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("fonts-wqy-microhei"), std::string::npos);
}

// Debug lines are for --debug and the --log file; a normal start prints nothing.
TEST_F(CommandLine, DebugLinesOnlyWithDebugOrInTheLogFile) {
  ProgramRun quiet = run(headless() + " --frames 10");
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.output, "");
  const auto logFile = dir / "game.log";
  ProgramRun logged = run(headless() + " --frames 10 --log " + logFile.string());
  EXPECT_EQ(logged.output, "");
  std::ifstream in(logFile);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("is new game: True"), std::string::npos) << text;
  ProgramRun debug = run(headless() + " --frames 10 --debug");
  EXPECT_NE(debug.output.find("is new game: True"), std::string::npos) << debug.output;
}

TEST_F(CommandLine, ScriptStepThatCannotBeDoneNamesItsLineAndExits1) {
  ProgramRun r =
      run(headless() + " --script " + script("wait 0.1\n# a comment\ntap noSuchButton\n"));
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
