#pragma once
// A real game session on its own data directory holding a saved game, brought to the
// preparation scene the way the debug inputs do it (O + X on the main menu), then driven by
// the script runner's taps as a player would.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "app/game_session.h"
#include "app/script_runner.h"
#include "engine/engine.h"
#include "planning/ending_screen.h"
#include "planning/prep_screen.h"
#include "scenes/persistent_core.h"
#include "state/tuning.h"
#include "tests/save_folder.h"

// The saved game the session starts from.
struct SavedGame {
  int levelNum = 5;
  int money = 0;
  std::array<int, 6> stamina{6, 6, 6, 6, 6, 6};
  std::array<int, 6> ingredients{0, 0, 0, 0, 0, 0};
  bool haveReadTutorial = true;
};

inline std::string jsonInts(const std::array<int, 6>& v) {
  std::string s = "[";
  for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
  return s + "]";
}

class PrepSession : public SaveFolder {
 public:
  explicit PrepSession(const SavedGame& game, SessionBackend backend = SessionBackend::none)
      : SaveFolder("cakecafe-prep-") {
    write("/progress.json", "{\"levelNum\":" + std::to_string(game.levelNum) +
                                ",\"isNewGame\":false,\"haveReadTutorial\":" +
                                (game.haveReadTutorial ? "true" : "false") + "}");
    write("/chars.json", "{\"stamina\":" + jsonInts(game.stamina) + "}");
    write("/inventory.json", "{\"money\":" + std::to_string(game.money) +
                                 ",\"ingredients\":" + jsonInts(game.ingredients) + "}");
    SessionOptions options;
    options.dataDir = dataDir().string();
    options.debug = true;
    options.logToStderr = false;
    session_.emplace(options, backend);
    runner_.emplace(*session_);
  }
  ~PrepSession() {
    runner_.reset();
    session_.reset();
  }

  // Main menu, then O + X: the preparation scene, through its first frame.
  bool enterPrep() {
    engine::clearLog();
    if (!run("wait-for bNewGame 5\nhold o\nkey x\nrelease o\nwait-for bBackToMain 5\nwait 0.1"))
      return false;
    prep = engine::findObjectOfType<PrepScreen>();
    ending = engine::findObjectOfType<EndingScreen>();
    return prep && ending && engine::activeScene() == 2;
  }

  // Runs script lines; a failing step fails the test with its reason.
  bool run(const std::string& script) {
    const ScriptResult result = runner_->run(script);
    EXPECT_TRUE(result.ok) << result.message();
    return result.ok;
  }
  void seconds(double s) { session_->runFor(s); }
  GameSession& session() { return *session_; }

  bool shown(const std::string& name) const { return engine::findObject(name) != nullptr; }
  static bool shown(const engine::Object* o) { return o && o->activeInHierarchy(); }

  static int logged(const std::string& line) {
    int n = 0;
    for (const auto& l : engine::logLines()) n += l == line;
    return n;
  }

  PrepScreen* prep = nullptr;
  EndingScreen* ending = nullptr;

 private:
  std::optional<GameSession> session_;
  std::optional<ScriptRunner> runner_;
};

// Money that reaches exactly `layers` goals (0..3), at the lowest amount that does.
inline int moneyForLayers(int layers) {
  return layers == 0 ? tuning::moneyGoals[0] - 1 : tuning::moneyGoals[layers - 1];
}
