/*
 * Drives a real game session through text scripts and checks both what the script reader accepts
 * and what the commands do to the screens. The small tests call the word splitter, key lookup and
 * line reader directly. The others build a game on its own save folder, run a few lines, and look
 * at the result or at the objects then in the scene.
 */
#include "app/script_runner.h"

#include <gtest/gtest.h>

#include "app/game_session.h"
#include "app/script_command.h"
#include "tests/save_folder.h"

namespace {

// A game on a save folder of its own, played by a script runner.
struct ScriptedGame {
  // Static because it runs while the members are still being initialised, to build the session's
  // options from the folder.
  static SessionOptions quietOn(const SaveFolder& folder) {
    SessionOptions options;
    options.dataDir = folder.dataDir().string();
    options.logToStderr = false;
    return options;
  }
  // The order of these three matters: the session is built from the folder and the runner from the
  // session. They are destroyed in reverse, so the folder outlasts the game that uses it.
  SaveFolder folder{"cakecafe-script-"};
  GameSession session{quietOn(folder)};
  ScriptRunner runner{session};
};

// Quotes are stripped but keep spaces inside, and an empty pair still counts as a word: `tName ""`
// gives an empty last word, whereas an empty line gives no words.
TEST(ScriptRunner, SplitsWordsAndKeepsQuotedText) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  } cases[] = {
      {"tap bNewGame", {"tap", "bNewGame"}},
      {"  tap   wConfirm/bConfirm  0.5 0.25 ", {"tap", "wConfirm/bConfirm", "0.5", "0.25"}},
      {"wait-text tCurTurn \"距离蛋糕节还有 9天\" 3",
       {"wait-text", "tCurTurn", "距离蛋糕节还有 9天", "3"}},
      {"wait-text tName \"\"", {"wait-text", "tName", ""}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(splitScriptLine(c.line), c.words) << c.line;
}

// Upper and lower case are alike ("X", "Tab"), and an unknown name gives an empty result instead
// of some default key.
TEST(ScriptRunner, NamesKeys) {
  EXPECT_EQ(scriptKeyNamed("1"), engine::Key::num1);
  EXPECT_EQ(scriptKeyNamed("X"), engine::Key::x);
  EXPECT_EQ(scriptKeyNamed("["), engine::Key::leftBracket);
  EXPECT_EQ(scriptKeyNamed("escape"), engine::Key::escape);
  EXPECT_EQ(scriptKeyNamed("Tab"), engine::Key::tab);
  EXPECT_EQ(scriptKeyNamed("q"), engine::Key::q);
  EXPECT_FALSE(scriptKeyNamed("F13"));
}

TEST(ScriptRunner, ReadsPadButtonsByPosition) {
  const struct {
    const char* line;
    std::optional<engine::PadButton> button;
  } cases[] = {{"pad a", engine::PadButton::a},
               {"pad B", engine::PadButton::b},
               {"pad start", engine::PadButton::start},
               {"pad lb", engine::PadButton::leftShoulder},
               {"pad up", engine::PadButton::dpadUp},
               {"pad", std::nullopt},
               {"pad z", std::nullopt},
               {"pad a b", std::nullopt}};
  for (const auto& c : cases) {
    std::string error;
    const auto read = readScriptLine(c.line, error);
    // Fatal, so that the button is read from `c.button` below only when the row has one.
    ASSERT_EQ(read.has_value(), c.button.has_value()) << c.line << ": " << error;
    if (read) {
      EXPECT_EQ(read->kind, ScriptCommand::Kind::pad) << c.line;
      EXPECT_EQ(read->pad, *c.button) << c.line;
    }
  }
}

TEST(ScriptRunner, APadPressGoesThroughTheScreensLikeAKey) {
  ScriptedGame game;
  ScriptRunner& runner = game.runner;
  ASSERT_TRUE(runner.run("wait-for bNewGame 5\nwait 0.2\npad a\nwait-for IntroManager 10").ok);
  // The input now reports the pad as the device in use, so the press arrived as a pad press and
  // not as a key standing in for it.
  EXPECT_EQ(game.session.runtime().input().device(), engine::InputDevice::xbox);
}

TEST(ScriptRunner, RefusesNumbersThatAreNotFiniteOrAreNegative) {
  ScriptedGame game;
  ScriptRunner& runner = game.runner;
  for (const char* bad :
       {"wait nan", "wait inf", "wait -1", "wait -0.5", "wait-for bNewGame nan",
        "wait-for bNewGame inf", "wait-for bNewGame -2", "wait-text tVersion x infinity",
        "tap nan 3", "tap 3 -inf", "tap bNewGame 0.5 nan", "tap-world -1 2"}) {
    // The harmless first line puts the bad one second, so the reported line number, counted from
    // 1, is tested as well.
    const ScriptResult r = runner.run(std::string("wait 0\n") + bad);
    EXPECT_FALSE(r.ok) << bad;
    EXPECT_EQ(r.line, 2) << bad;
  }
  EXPECT_TRUE(runner.run("wait 0\nwait 0.05\nwait-for bNewGame 1").ok);
}

TEST(ScriptRunner, ADragNeedsTwoShownObjects) {
  ScriptedGame game;
  ScriptRunner& runner = game.runner;
  // Waits until the title's button is there; the rows below share this game, and a refused drag
  // must leave it usable for the next.
  ASSERT_TRUE(runner.run("wait-for bNewGame 5").ok);
  const struct {
    const char* line;
    const char* reason;
  } cases[] = {{"drag bNewGame", "drag needs FROM TO, two names"},
               {"drag nothing bNewGame", "no shown object named nothing"},
               {"drag bNewGame nothing", "no shown object named nothing"}};
  for (const auto& c : cases) {
    const ScriptResult r = runner.run(c.line);
    EXPECT_FALSE(r.ok) << c.line;
    EXPECT_EQ(r.reason, c.reason) << c.line;
  }
  // Released away from where it was pressed, a button does not fire.
  EXPECT_TRUE(runner.run("drag bNewGame bOptions\nwait 1.5").ok);
  // The wait of 1.5 s before this gives a wrongly fired button time to change the screen.
  EXPECT_TRUE(engine::findObject("bNewGame")) << "no new game began";
  EXPECT_FALSE(engine::findObject("bOptionsBack")) << "the options did not open";
}

}  // namespace
