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
  // A new file for each script, so one test can hold several.
  std::string script(const std::string& text) {
    auto path = dir / ("script" + std::to_string(++scripts) + ".txt");
    std::ofstream(path) << text;
    return path.string();
  }
  std::string headless() { return "--headless --data-dir " + (dir / "data").string(); }
  int scripts = 0;
  SaveFolder folder{"cakecafe_cli_"};
  const fs::path& dir = folder.dataDir();
};

TEST_F(CommandLine, UnknownOptionPrintsUsageAndExits2) {
  ProgramRun r = run("--fly");
  // A wrong command line exits with 2; the failures at run time tested below exit with 1.
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("unknown option --fly"), std::string::npos);
  EXPECT_NE(r.output.find("usage: cakecafe"), std::string::npos);
}

TEST_F(CommandLine, VersionPrintsTheProjectVersion) {
  ProgramRun r = run("--version");
  EXPECT_EQ(r.status, 0);
  // The whole output is compared, so even one extra log line fails the test.
  EXPECT_EQ(r.output, "cakecafe " CAKECAFE_VERSION "\n");
}

TEST_F(CommandLine, HelpPrintsTheUsageAndEveryOptionAndExits0) {
  ProgramRun r = run("--help");
  EXPECT_EQ(r.status, 0);
  // rfind with position 0 can match only at the very start, which makes this a starts-with check.
  EXPECT_EQ(r.output.rfind("usage: cakecafe", 0), 0u) << r.output;
  for (const char* option : {"--data-dir", "--headless", "--script", "--log", "--help"}) {
    // The line break and two spaces tie the match to the option's own entry; a mention inside the
    // usage line would not count.
    EXPECT_NE(r.output.find(std::string("\n  ") + option), std::string::npos) << option;
  }
}

// The program finds its data from where it is: copied elsewhere with its data at the same
// relative place it runs; copied without it, it says so and fails.
TEST_F(CommandLine, TheProgramRunsWhereverItIsPutWithItsData) {
  const fs::path built(CAKECAFE_BINARY);
  const fs::path data = fs::weakly_canonical(built.parent_path() / CAKECAFE_DATA_FROM_PROGRAM);
  // The two copies live under separate folders, so the data laid out for the second is not beside
  // the first.
  const fs::path alone = dir / "alone" / "bin" / "cakecafe";
  fs::create_directories(alone.parent_path());
  fs::copy_file(built, alone);
  ProgramRun r = runCommand(alone.string() + " " + headless() + " --frames 2");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("cakecafe: the game's data is missing (no folder "), std::string::npos)
      << r.output;
  // Exactly one line break: the message stands alone, with no other output around it.
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;

  const fs::path moved = dir / "moved" / "bin" / "cakecafe";
  // weakly_canonical resolves the relative steps although nothing of this path exists yet;
  // canonical would throw here.
  const fs::path movedData = fs::weakly_canonical(moved.parent_path() / CAKECAFE_DATA_FROM_PROGRAM);
  fs::create_directories(moved.parent_path());
  fs::copy_file(built, moved);
  fs::create_directories(movedData);
  // The link needs an absolute target, since a relative one would be resolved from the link's own
  // folder. Audio is copied instead, and without the recursive option that takes only the files
  // directly inside it.
  fs::create_directory_symlink(fs::canonical(data / "art"), movedData / "art");
  fs::copy(data / "audio", movedData / "audio");
  const auto png = dir / "moved.png";
  r = runCommand(moved.string() + " " + headless() + " --frames 5 --screenshot " + png.string());
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_GT(fs::file_size(png), 10000u);
}

TEST_F(CommandLine, AWindowWithoutADisplaySaysSoInOneLineAndFails) {
  // Removing the three variables gives the same result on a desktop as on a machine without a
  // screen. SDL_VIDEODRIVER goes too, because it could select a driver that needs no display.
  // --headless is left out so that the program tries to open a window.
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
  // The font cache is kept in the test's folder as well, so the run does not depend on the user's
  // cache and leaves nothing behind.
  std::ofstream(conf) << "<?xml version=\"1.0\"?><fontconfig>"
                      << "<dir>/usr/share/fonts/truetype/dejavu</dir>"
                      << "<cachedir>" << (dir / "fc-cache").string() << "</cachedir></fontconfig>";
  // The assignment in front of the command sets the variable for this one run only.
  ProgramRun r = runCommand("FONTCONFIG_FILE=" + conf.string() + " " +
                            std::string(CAKECAFE_BINARY) + " " + headless() + " --frames 2");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("cakecafe: no font with Chinese glyphs: install"), std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("fonts-wqy-microhei"), std::string::npos);
}

// Debug lines are for --debug and the --log file; a normal start prints nothing.
TEST_F(CommandLine, DebugLinesOnlyWithDebugOrInTheLogFile) {
  // All three runs share one data folder, and the last two still expect a new game, so a few
  // frames at the menu must not start or save one.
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
  // The object never appears, so the wait ends by its 0.5 limit and the script fails instead of
  // hanging.
  ProgramRun r = run(headless() + " --script " + script("wait-for neverShown 0.5\n"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("line 1: timed out waiting for neverShown"), std::string::npos);
}

TEST_F(CommandLine, HeadlessFramesWriteTheScreenshot) {
  const auto png = dir / "menu.png";
  ProgramRun r = run(headless() + " --frames 30 --screenshot " + png.string());
  EXPECT_EQ(r.status, 0) << r.output;
  // ASSERT stops the test here when the picture is missing; file_size would otherwise throw on the
  // absent file.
  ASSERT_TRUE(fs::exists(png));
  EXPECT_GT(fs::file_size(png), 10000u);  // a real picture, not an empty canvas
}

// What cannot be done is refused, or reported, in one line and a failing exit: values that
// are missing or are the next option, options that do not go together, scripts that are no
// scripts, waits beyond an hour, and files that cannot be written.
TEST_F(CommandLine, WhatCannotBeDoneIsSaidInOneLineWithAFailingExit) {
  fs::create_directories(dir / "a-folder");
  const std::string big = script("wait 0.1\n" + std::string(2 << 20, '#') + "\n");
  struct Case {
    std::string args;
    int status;
    std::string says;  // the start of the first line printed
  };
  const Case cases[] = {
      {"--headless --data-dir ''", 2, "--data-dir needs a value, not an empty one"},
      {"--data-dir --headless", 2, "--data-dir needs a value, not the option --headless"},
      {headless() + " --autoplay --frames 5", 2,
       "--autoplay plays to the end: it takes no --frames"},
      {headless() + " --autoplay --script " + script("quit\n"), 2,
       "--autoplay and --script cannot be combined"},
      {headless() + " --frames 5 --script " + script("quit\n"), 2,
       "--script runs to its end: it takes no --frames"},
      {headless() + " --script " + (dir / "a-folder").string(), 1,
       (dir / "a-folder").string() + ": line 0: the script " + (dir / "a-folder").string() +
           " is not a file"},
      {headless() + " --script /dev/zero", 1,
       "/dev/zero: line 0: the script /dev/zero is not a file"},
      {headless() + " --script " + big, 1, big + ": line 0: the script " + big + " is larger than"},
      {headless() + " --script " + script("wait 1e30\n"), 1,
       "line 1: wait needs SECONDS, a number of 0 to 3600 (an hour)"},
      {headless() + " --script " + script("wait 0.1\nwait-for bNewGame 3601\n"), 1,
       "line 2: wait-for needs NAME [TIMEOUT], TIMEOUT a number of 0 to 3600 (an hour)"},
      {headless() + " --frames 2 --screenshot /dev/full", 1,
       "screenshot /dev/full failed: No space left on device"},
      {headless() + " --script " + script("wait 0.1\n") + " --screenshot /dev/full", 1,
       "screenshot /dev/full failed: No space left on device"},
      {headless() + " --frames 2 --log /dev/full", 1, "could not write the whole log to /dev/full"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ProgramRun r = run(c.args);
    EXPECT_EQ(r.status, c.status) << r.output;
    const std::string first = r.output.substr(0, r.output.find('\n'));
    EXPECT_NE(first.find(c.says), std::string::npos) << r.output;
  }
  // A wait of exactly an hour is a script's to ask for.
  EXPECT_EQ(run(headless() + " --script " + script("wait-for bNewGame 3600\n")).status, 0);
}

}  // namespace
