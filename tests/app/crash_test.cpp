// The real program killed (SIGKILL, sent to itself by its storage layer) before every disk
// step of a save of the three game files, then started again: every time, the files are the
// whole set from before the save or the whole set it wrote, byte for byte, and nothing of the
// attempt is left. Three saves: a day's end, New game over a game in progress, the ending's
// reset. A day's end then writes the records of finished festivals (records.json), after the
// set: that file too is found whole, old or new, and never newer than the set.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include "tests/save_folder.h"

namespace fs = std::filesystem;

namespace {

using FileSet = std::map<std::string, std::string>;  // file name -> its whole text

const char* kGameFiles[] = {"chars.json", "inventory.json", "progress.json"};
const char* kRecords = "records.json";
// A write of the records cut short before its rename leaves its temporary file; it is never
// read, and the next write of the records replaces it.
const char* kRecordsTemp = "records.json.tmp";

// The script's start: the five friends and the explorer placed, one each, and Start.
const char* kAssignAndStart =
    "wait-for wInitWnd 10\n"
    "tap bPositions0\ntap bNeedAssign0\ntap bConfirm\n"
    "tap bPositions1\ntap bNeedAssign1\ntap bConfirm\n"
    "tap bPositions2\ntap bNeedAssign2\ntap bConfirm\n"
    "tap bPositions3\ntap bNeedAssign3\ntap bConfirm\n"
    "tap bPositions4\ntap bNeedAssign4\ntap bConfirm\n"
    "tap bPositions5\ntap bNeedAssign5\ntap bConfirm\n"
    "tap bStartGame\n";

struct Save {
  const char* name;  // of the test case
  const char* what;
  FileSet before;      // the set on disk when the save begins
  std::string script;  // the player's way to it
};
void PrintTo(const Save& save, std::ostream* out) {
  *out << save.what;
}

Save dayEnd() {
  return {"ADaysEnd",
          "a day's end",
          {{"progress.json", R"({"levelNum":4,"isNewGame":false,"haveReadTutorial":true})"},
           {"chars.json", R"({"stamina":[6,6,6,6,6,6]})"},
           {"inventory.json", R"({"money":420,"ingredients":[1,2,3,4,5,6]})"},
           {kRecords,
            R"({"bestDay":{"day":6,"income":250,"served":25,"date":"2027-01-01"},)"
            R"("campaign":{"day":3,"served":40},"festivals":[{"date":"2027-01-01","money":2000,)"
            R"("tiers":3,"goals":[800,1400,1900],"ingredients":[1,1,1,1,1,1],"served":200,)"
            R"("bestDay":{"day":6,"income":250,"served":25,"date":"2027-01-01"}}]})"}},
          std::string("wait-for bContinue 5\ntap bContinue\n") + kAssignAndStart +
              "wait 0.2\ntap bAddCustomer\ntap bComplete\nwait-for wSummary 5\nquit\n"};
}

Save newGameOverAGame() {
  return {"NewGameOverAGameInProgress",
          "New game over a game in progress",
          {{"progress.json", R"({"levelNum":7,"isNewGame":false,"haveReadTutorial":true})"},
           {"chars.json", R"({"stamina":[2,5,1,6,3,4]})"},
           {"inventory.json", R"({"money":910,"ingredients":[3,1,2,0,4,2]})"}},
          "wait-for bContinue 5\ntap bNewGame\nwait-for wConfirm 2\ntap wConfirm/bConfirm\n"
          "wait 0.2\nquit\n"};
}

Save endingReset() {
  return {"TheEndingsReset",
          "the ending's reset",
          {{"progress.json", R"({"levelNum":11,"isNewGame":false,"haveReadTutorial":true})"},
           {"chars.json", R"({"stamina":[0,1,2,3,4,5]})"},
           {"inventory.json", R"({"money":1950,"ingredients":[3,0,2,5,1,4]})"}},
          "wait-for bNewGame 5\nhold o\nkey x\nrelease o\nwait-for bBackToMain 5\n"
          "tap bBackToMain\nwait 0.2\nquit\n"};
}

class Crash : public ::testing::TestWithParam<Save> {
 protected:
  // How the program ended: its exit status, or -signal when a signal ended it.
  static int run(const std::string& args, long killAt = 0) {
    const std::string env =
        killAt > 0 ? "CAKECAFE_KILL_AT_STORAGE_STEP=" + std::to_string(killAt) + " " : "";
    const std::string cmd = "exec env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + env +
                            CAKECAFE_BINARY + " " + args + " >/dev/null 2>&1";
    const int raw = std::system(cmd.c_str());
    if (WIFSIGNALED(raw)) return -WTERMSIG(raw);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1000;
  }

  static void writeSet(const fs::path& dir, const FileSet& set) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& [name, text] : set) std::ofstream(dir / name, std::ios::binary) << text;
  }
  // Every file of the folder, read whole, but the work plan's: Start writes it on its own
  // before the day (a help for the next day's planning, not part of the game's set).
  static FileSet readAll(const fs::path& dir) {
    FileSet out;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().filename().string().starts_with("plan.json")) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      out[entry.path().filename()] = text.str();
    }
    return out;
  }

  // Plays the save once unharmed to learn the set it writes and how many disk steps it takes,
  // then kills it before each step in turn, counting the kill points tried; fails when the
  // unharmed play does not write a new set of the three files.
  [[nodiscard]] testing::AssertionResult killAtEveryStep(const Save& save, int& kills) {
    SCOPED_TRACE(save.what);
    const fs::path script = base / "save.script";
    std::ofstream(script) << save.script;
    const fs::path dir = base / "data";
    const std::string play =
        "--headless --debug --data-dir " + dir.string() + " --script " + script.string();
    const std::string restart = "--headless --data-dir " + dir.string() + " --frames 3";

    writeSet(dir, save.before);
    if (const int ended = run(play); ended != 0)
      return testing::AssertionFailure() << "unharmed, the save ended with " << ended;
    const FileSet after = readAll(dir);
    for (const char* name : kGameFiles)
      if (!after.count(name) || after.at(name) == save.before.at(name))
        return testing::AssertionFailure() << name << " not written anew";
    const bool writesRecords = save.before.count(kRecords) > 0;
    if (after.size() != 3u + writesRecords)
      return testing::AssertionFailure() << after.size() << " files saved";
    if (writesRecords && after.at(kRecords) == save.before.at(kRecords))
      return testing::AssertionFailure() << kRecords << " not written anew";
    // The new set with the records as they were: killed while the records were written.
    FileSet between = after;
    if (writesRecords) between[kRecords] = save.before.at(kRecords);

    kills = 0;
    int sawBefore = 0, sawAfter = 0, sawBetween = 0;
    for (long step = 1;; ++step) {
      writeSet(dir, save.before);
      const int ended = run(play, step);
      if (ended == 0) break;  // past the last disk step: the save completed
      EXPECT_EQ(ended, -SIGKILL) << "step " << step;
      if (ended != -SIGKILL || step > 100) break;
      ++kills;
      EXPECT_EQ(run(restart), 0);
      FileSet found = readAll(dir);
      if (writesRecords) found.erase(kRecordsTemp);
      if (found == save.before) {
        ++sawBefore;
      } else if (found == after) {
        ++sawAfter;
      } else if (writesRecords && found == between) {
        ++sawBetween;
      } else {
        ADD_FAILURE() << "killed before step " << step << ": a set the game never wrote";
      }
    }
    // Some kills land before the set is decided, some after: both sets are met.
    EXPECT_GT(sawBefore, 0);
    EXPECT_GT(sawAfter, 0);
    if (writesRecords) {
      EXPECT_GT(sawBetween, 0);
    }
    std::printf(
        "%s: %d kill points, %d found the old set, %d the new one, %d the new one with "
        "the old records\n",
        save.what, kills, sawBefore, sawAfter, sawBetween);
    return testing::AssertionSuccess();
  }

  SaveFolder folder{"cakecafe_crash_"};
  const fs::path& base = folder.dataDir();
};

TEST_P(Crash, TheSetIsWholeAfterAKillAtAnyStep) {
  int kills = 0;
  ASSERT_TRUE(killAtEveryStep(GetParam(), kills));
  EXPECT_GE(kills, 16);
}

INSTANTIATE_TEST_SUITE_P(EverySave, Crash,
                         testing::Values(dayEnd(), newGameOverAGame(), endingReset()),
                         [](const testing::TestParamInfo<Save>& c) { return c.param.name; });

}  // namespace
