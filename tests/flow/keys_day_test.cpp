// A whole first day with the keyboard alone, through the real program: keys_day.script has no
// tap, and the day it plays ends recorded as one played by taps would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_session.h"
#include "app/script_runner.h"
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

// Esc on the menu asks to quit; the question starts on Cancel, so Enter keeps the game, and only
// a step over to Confirm quits.
TEST(KeysDay, EscAsksToQuitAndEnterAloneCancels) {
  const SaveFolder data("cakecafe_keys_quit_");
  SessionOptions o;
  o.dataDir = data.dataDir().string();
  GameSession session(o);
  ScriptRunner script(session);
  auto run = [&](const std::string& lines) { return script.run(lines).message(); };
  const std::string ok = ScriptResult{}.message();
  ASSERT_EQ(run("wait-for bNewGame 5\nwait 0.2\nkey escape\nwait-for wConfirm 2\nwait 0.2"), ok);
  ASSERT_EQ(run("key enter\nwait 0.3"), ok);
  EXPECT_EQ(engine::findObject("wConfirm"), nullptr);
  EXPECT_FALSE(session.quitRequested());
  ASSERT_EQ(run("key escape\nwait-for wConfirm 2\nwait 0.2\nkey left\nkey enter\nwait 0.3"), ok);
  EXPECT_TRUE(session.quitRequested());
}

}  // namespace
