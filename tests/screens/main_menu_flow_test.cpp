// The real game started on a data directory and driven through the main menu by scripts of
// taps, waits and keys, as a player would.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/script_runner.h"
#include "engine/engine.h"
#include "state/game_state.h"
#include "state/record_format.h"
#include "tests/core_parts.h"
#include "tests/save_folder.h"

namespace {

namespace fs = std::filesystem;

// Tests compare the files on disk with these strings byte for byte, so spacing and key order count
// as much as the values.
const char* kProgressDay4 = R"({"levelNum":4,"isNewGame":false,"haveReadTutorial":true})";
// At level 11 the menu treats the game as over: it offers no Continue, and New game asks nothing.
const char* kProgressFinished = R"({"levelNum":11,"isNewGame":false,"haveReadTutorial":true})";
const char* kChars = R"({"stamina":[1,2,3,4,5,6]})";
const char* kInventory = R"({"money":420,"ingredients":[6,5,4,3,2,1]})";

// One running game on its own temporary data directory. The save files are written before the
// session is created, so they are there when it starts. The base class is built first and
// destroyed last, so the directory exists for as long as the session does.
class MenuFlow : public SaveFolder {
 public:
  // `progress` null: a fresh install with no file at all; empty: no progress file beside the
  // other two.
  explicit MenuFlow(const char* progress = nullptr, bool debug = false, const char* chars = kChars,
                    const char* inventory = kInventory)
      : SaveFolder("cakecafe-menu-") {
    if (progress) {
      if (*progress) write("/progress.json", progress);
      write("/chars.json", chars);
      write("/inventory.json", inventory);
    }
    SessionOptions options;
    options.dataDir = dataDir().string();
    options.debug = debug;
    options.logToStderr = false;
    session_.emplace(options);
    runner_.emplace(*session_);
  }
  // The runner is built on the session, so it goes first. Both are gone before the base destructor
  // removes the directory.
  ~MenuFlow() {
    runner_.reset();
    session_.reset();
  }

  // Hands back the raw result, for steps that are expected to fail; play() turns a failed step
  // into a failed assertion.
  ScriptResult run(const std::string& script) { return runner_->run(script); }
  // Runs the script; fails with the script's own message if a step cannot be done.
  [[nodiscard]] testing::AssertionResult play(const std::string& script) {
    const ScriptResult r = run(script);
    if (r.ok) return testing::AssertionSuccess();
    return testing::AssertionFailure() << r.message();
  }

  // A hidden object counts as not shown, just as one that does not exist.
  static bool shown(const std::string& name) { return engine::findObject(name) != nullptr; }

 private:
  std::optional<GameSession> session_;
  std::optional<ScriptRunner> runner_;
};

TEST(MainMenuFlow, AFreshInstallWritesNothingAndNewGameWritesExactlyTheThreeGameFiles) {
  MenuFlow m;
  ASSERT_TRUE(m.play("wait-for bNewGame\nwait 0.2"));
  EXPECT_TRUE(m.files().empty()) << "start-up writes no file";
  EXPECT_TRUE(theState().isNewGame);
  EXPECT_FALSE(MenuFlow::shown("bContinue"));
  ScriptResult waited = m.run("wait-for bContinue 0.5");
  EXPECT_FALSE(waited.ok);
  EXPECT_EQ(waited.line, 1);

  ASSERT_TRUE(m.play("tap bNewGame\nwait 0.1"));
  EXPECT_FALSE(MenuFlow::shown("wConfirm")) << "nothing to erase: no question";
  // files() sorts the names, so the expected list is in alphabetical order, and any extra file
  // would make the comparison fail.
  EXPECT_EQ(m.files(), (std::vector<std::string>{"chars.json", "inventory.json", "progress.json"}));
  EXPECT_EQ(m.read("/progress.json"),
            R"({"levelNum":1,"isNewGame":true,"haveReadTutorial":false})");
  EXPECT_EQ(m.read("/chars.json"), R"({"stamina":[6,6,6,6,6,6]})");
  EXPECT_EQ(m.read("/inventory.json"), R"({"money":0,"ingredients":[0,0,0,0,0,0]})");
  // While the shop opens the three main buttons are gone, so they cannot be pressed again.
  EXPECT_TRUE(MenuFlow::shown("tLoading"));
  EXPECT_FALSE(m.run("tap bNewGame").ok);
  EXPECT_FALSE(m.run("tap bOptions").ok);
  // The shop is not loaded yet 0.1 s after the tap and appears within the next second, so the
  // checks on the hidden buttons have to come before the longer wait.
  EXPECT_EQ(engine::activeScene(), 0);
  ASSERT_TRUE(m.play("wait 1.0"));
  EXPECT_EQ(engine::activeScene(), 1);
}

TEST(MainMenuFlow, ContinueShowsForAGameInProgressOnly) {
  struct Case {
    const char* progress;
    bool continueShown;
  };
  const Case cases[] = {
      {kProgressDay4, true},
      {kProgressFinished, false},
      {R"({"levelNum":1,"isNewGame":true,"haveReadTutorial":true})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    MenuFlow m(c.progress);
    ASSERT_TRUE(m.play("wait-for bNewGame\nwait 0.2"));
    EXPECT_EQ(MenuFlow::shown("bContinue"), c.continueShown);
    // Compares pointers, not text: the first two rows hold these very constants, so only the third
    // row, with its own literal, expects a new game.
    EXPECT_EQ(theState().isNewGame, c.progress != kProgressDay4 && c.progress != kProgressFinished);
  }
}

TEST(MainMenuFlow, ContinueOpensTheShopDayWithTheSavedGame) {
  MenuFlow m(kProgressDay4);
  ASSERT_TRUE(m.play("wait-for bContinue 1\ntap bContinue\nwait 0.1"));
  // Continue has reached the shop after 0.1 s, while New game is still in scene 0 at that point
  // and needs the longer wait.
  EXPECT_EQ(engine::activeScene(), 1);
  EXPECT_EQ(theState().progress, 4);
  EXPECT_EQ(theState().money, 420);
  EXPECT_EQ(m.read("/progress.json"), kProgressDay4);
}

TEST(MainMenuFlow, NewGameOverAGameInProgressAsksAndCancelLeavesEverything) {
  MenuFlow m(kProgressDay4);
  // The last wait is longer than the second in which a new game opens the shop. Still being in
  // scene 0 afterwards therefore shows that Cancel started nothing, not that the scene change was
  // still to come.
  ASSERT_TRUE(
      m.play("wait-for bContinue 1\n"
             "tap bNewGame\n"
             "wait-for cMain/wConfirm 1\n"
             "wait-text wConfirm/tTitle 新游戏 1\n"
             "tap wConfirm/bCancel\n"
             "wait 1.5"));
  EXPECT_FALSE(MenuFlow::shown("wConfirm"));
  EXPECT_EQ(engine::activeScene(), 0);
  EXPECT_TRUE(MenuFlow::shown("bContinue") && MenuFlow::shown("bNewGame"));
  EXPECT_EQ(m.read("/progress.json"), kProgressDay4);
  EXPECT_EQ(m.read("/chars.json"), kChars);
  EXPECT_EQ(m.read("/inventory.json"), kInventory);
  // The state in memory is checked besides the files, since a reset that was not saved would leave
  // the files as they were.
  EXPECT_EQ(theState().progress, 4);
  EXPECT_EQ(theState().money, 420);

  // Asked again and confirmed this time: the old game is gone, the new one starts.
  ASSERT_TRUE(m.play("tap bNewGame\nwait-for wConfirm 1\ntap wConfirm/bConfirm\nwait 0.1"));
  // The tutorial flag is carried over from the old save, where it was true; on a fresh install the
  // same button writes false.
  EXPECT_EQ(m.read("/progress.json"), R"({"levelNum":1,"isNewGame":true,"haveReadTutorial":true})");
  ASSERT_TRUE(m.play("wait 1.0"));
  EXPECT_EQ(engine::activeScene(), 1);
}

// Saved game data that cannot be trusted is never wiped without asking, whatever the progress
// record (or its default) says.
TEST(MainMenuFlow, NewGameAsksWhenSavedGameDataIsDamagedOrLacksItsProgress) {
  const char* kNewGameProgress = R"({"levelNum":1,"isNewGame":true,"haveReadTutorial":false})";
  // This text and the inventory below serve twice: as sound input in some rows, and as what the
  // files must hold once the question is answered with yes.
  const char* kNewGameChars = R"({"stamina":[6,6,6,6,6,6]})";
  const char* kNewGameInventory = R"({"money":0,"ingredients":[0,0,0,0,0,0]})";
  struct Case {
    const char* what;
    const char* progress;
    const char* chars;
    const char* inventory;
    bool asks;
  };
  // The question is due when a file cannot be parsed, a value is out of range, or played data has
  // no progress beside it. Missing progress beside new-game data asks nothing, as there is no
  // played game to lose. In the damaged inventory and stamina rows the progress record itself says
  // new game, so the question can come only from the other file.
  const Case cases[] = {
      {"damaged progress", "{\"levelNum\":7,", kChars, kInventory, true},
      {"progress out of range", R"({"levelNum":-5,"isNewGame":false,"haveReadTutorial":true})",
       kChars, kInventory, true},
      {"no progress beside played data", "", kChars, kInventory, true},
      {"damaged inventory of a new game", kNewGameProgress, kNewGameChars, "{\"money\":", true},
      {"stamina out of range", kNewGameProgress, R"({"stamina":[6,6,6,6,6,-7]})", kNewGameInventory,
       true},
      {"no progress beside new-game data", "", kNewGameChars, kNewGameInventory, false},
      {"a sound new game", kNewGameProgress, kNewGameChars, kNewGameInventory, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuFlow m(c.progress, false, c.chars, c.inventory);
    ASSERT_TRUE(m.play("wait-for bNewGame\ntap bNewGame\nwait 0.1"));
    EXPECT_EQ(MenuFlow::shown("wConfirm"), c.asks);
    if (!c.asks) continue;
    // Compared with the row's own text, damaged bytes included, so a repair written before the
    // answer would fail here as well.
    EXPECT_EQ(m.read("/chars.json"), c.chars) << "nothing wiped before the answer";
    EXPECT_EQ(m.read("/inventory.json"), c.inventory);
    ASSERT_TRUE(m.play("tap wConfirm/bConfirm\nwait 0.1"));
    EXPECT_EQ(m.read("/chars.json"), kNewGameChars);
    EXPECT_EQ(m.read("/inventory.json"), kNewGameInventory);
  }
}

TEST(MainMenuFlow, AFinishedGameStartsANewOneWithoutAsking) {
  MenuFlow m(kProgressFinished);
  ASSERT_TRUE(m.play("wait-for bNewGame\nwait 0.2\ntap bNewGame\nwait 0.1"));
  EXPECT_FALSE(MenuFlow::shown("wConfirm"));
  EXPECT_EQ(m.read("/progress.json"), R"({"levelNum":1,"isNewGame":true,"haveReadTutorial":true})");
}

TEST(MainMenuFlow, MovingAVolumeSliderWritesOnlyTheVolumeFile) {
  MenuFlow m(kProgressDay4);
  ASSERT_TRUE(
      m.play("wait-for bNewGame\ntap bOptions\nwait-for optionsWnd 1\ntap musicSlider 0.9 0.5"));
  VolPref saved;
  ASSERT_EQ(fromJson(m.read("/vol.json"), saved), "");
  // The tap at 0.9 along the slider must store more than 0.8, and the later one at 0.1 less than
  // 0.2. These are bounds rather than exact values, while the slider that was not touched has to
  // stay at exactly 0.5.
  EXPECT_GT(saved.musicVol, 0.8f);
  EXPECT_EQ(saved.SFXVol, 0.5f);
  // The second slider saves to the same file, so the music volume is checked again afterwards: a
  // save that put back an older value would lose the first tap.
  ASSERT_TRUE(m.play("tap sfxSlider 0.1 0.5\ntap bOptionsBack\nwait 0.1"));
  ASSERT_EQ(fromJson(m.read("/vol.json"), saved), "");
  EXPECT_LT(saved.SFXVol, 0.2f);
  EXPECT_GT(saved.musicVol, 0.8f);
  EXPECT_FALSE(MenuFlow::shown("optionsWnd"));
  EXPECT_EQ(m.read("/progress.json"), kProgressDay4);
  // The three game files were there from the start, so vol.json is the one name added. A temporary
  // file left behind by saving would show up here too.
  EXPECT_EQ(m.files(), (std::vector<std::string>{"chars.json", "inventory.json", "progress.json",
                                                 "vol.json"}));
}

TEST(MainMenuFlow, TheTutorialPagesForwardAndBackAndClosesWithoutSaving) {
  MenuFlow m;
  ASSERT_TRUE(m.play("wait-for bTutorial\ntap bTutorial\nwait-for cMain/Tutorial 1"));
  EXPECT_FALSE(MenuFlow::shown("Tutorial/bPrev"));
  EXPECT_TRUE(MenuFlow::shown("Tutorial/bNext"));
  int forward = 0;
  // Presses Next until it disappears, which marks the last page; three pages give a count of 2.
  // The limit of 10 ends the loop if the button never goes, and the check after it then fails.
  while (MenuFlow::shown("Tutorial/bNext") && forward < 10) {
    ASSERT_TRUE(m.play("tap Tutorial/bNext"));
    ++forward;
  }
  EXPECT_GE(forward, 2) << "at least three pages";
  EXPECT_FALSE(MenuFlow::shown("Tutorial/bNext"));
  EXPECT_TRUE(MenuFlow::shown("Tutorial/bPrev"));
  // As many steps back as forward must end on the first page, where Prev is gone again.
  for (int i = 0; i < forward; ++i) ASSERT_TRUE(m.play("tap Tutorial/bPrev"));
  EXPECT_FALSE(MenuFlow::shown("Tutorial/bPrev"));
  EXPECT_TRUE(MenuFlow::shown("Tutorial/bNext"));
  ASSERT_TRUE(m.play("tap Tutorial/bClose\nwait 0.1"));
  EXPECT_FALSE(MenuFlow::shown("Tutorial"));
  EXPECT_TRUE(m.files().empty()) << "closing on the main menu marks nothing as read";
}

// Damaged or out-of-range save files: the game starts, keeps the player's files, and every
// scene that shows the state opens without reading past an array.
TEST(MainMenuFlow, DamagedAndOutOfRangeSavesNeverBreakTheMenuOrTheScenesAfterIt) {
  struct Case {
    const char* what;
    const char* progress;
    const char* chars;
    const char* inventory;
  };
  // The rows cover text that breaks off, arrays of two and nine entries where the game keeps six,
  // numbers at both limits of a 32-bit int, and a level below the first day or beyond the last.
  const Case cases[] = {
      {"unreadable progress", "{\"levelNum\":", kChars, kInventory},
      {"short and long arrays", kProgressDay4, R"({"stamina":[1,2]})",
       R"({"money":5,"ingredients":[1,2,3,4,5,6,7,8,9]})"},
      {"values far out of range", R"({"levelNum":-7,"isNewGame":false,"haveReadTutorial":true})",
       R"({"stamina":[-50,99,2147483647,-2147483648,7,0]})",
       R"({"money":-2147483648,"ingredients":[-1,2147483647,0,99999,-99999,3]})"},
      {"past the last day", R"({"levelNum":99,"isNewGame":false,"haveReadTutorial":true})", kChars,
       R"({"money":2147483647,"ingredients":[0,0,0,0,0,0]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each scene gets a new session on freshly written files, so nothing the shop does to the
    // state or the saves can reach the run of the preparation scene.
    for (int scene : {1, 2}) {
      SCOPED_TRACE(scene);
      MenuFlow m(c.progress, /*debug=*/false, c.chars, c.inventory);
      ASSERT_TRUE(m.play("wait-for bNewGame\nwait 0.2"));
      // Read before a scene opens, so this covers start-up alone: defaults taken in place of bad
      // values must not be written back.
      EXPECT_EQ(m.read("/progress.json"), c.progress) << "the player's file is never overwritten";
      // Loading the scene directly does not depend on whether the menu offers Continue for such a
      // save.
      engine::loadScene(scene);  // as Continue and the preparation jump do
      ASSERT_TRUE(m.play("wait 0.1"));
      EXPECT_EQ(engine::activeScene(), scene);
      // Another second of frames makes the scene run on with these values, as a fault may show
      // only after the load.
      ASSERT_TRUE(m.play("wait 1.0"));
    }
  }
}

}  // namespace
