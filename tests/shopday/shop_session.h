#pragma once
// A real game session on a fresh data directory, brought to the shop day the way a player
// gets there (main menu, Continue), with the day started by the same steps as the work
// assignment's Start. Scene tests then drive it with the script runner's taps and keys.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/script_runner.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/path_agent.h"
#include "engine/sprite.h"
#include "engine/ui_label.h"
#include "scenes/game_options.h"
#include "scenes/shop_scene.h"
#include "screens/shop_hud.h"
#include "shopday/day_controller.h"
#include "shopday/decor_manager.h"
#include "shopday/figure_animation.h"
#include "shopday/interactive_object.h"
#include "shopday/overlay_tile.h"
#include "shopday/waiter.h"
#include "shopday/waiter_commands.h"
#include "state/game_state.h"
#include "tests/save_folder.h"

// Save files of a game in progress on day 2: intro and tutorial are behind the player.
struct DaySaves {
  std::string progress = R"({"levelNum":1,"isNewGame":false,"haveReadTutorial":true})";
  std::string chars = R"({"stamina":[6,6,6,6,6,6]})";
  std::string inventory = R"({"money":50,"ingredients":[1,2,3,4,5,6]})";
  bool fresh = false;  // write none of them: a first start on an empty data directory
};

// me and ora wait, pem cooks, tuv and nisa rest, kado explores.
inline constexpr std::array<ePosition, 6> kDefaultPositions{ePosition::waiter, ePosition::waiter,
                                                            ePosition::chef,   ePosition::rest,
                                                            ePosition::rest,   ePosition::explorer};

class ShopSession : public SaveFolder {
 public:
  // `debug` gives the HUD its debug buttons (the tests use them to end a day at once).
  explicit ShopSession(const DaySaves& files = {}, SessionBackend backend = SessionBackend::none,
                       bool debug = true)
      : SaveFolder("cakecafe-shop-") {
    if (!files.fresh) {
      write("/progress.json", files.progress);
      write("/chars.json", files.chars);
      write("/inventory.json", files.inventory);
    }
    SessionOptions options;
    options.dataDir = dataDir().string();
    options.debug = debug;
    options.seed = 7;
    options.logToStderr = false;
    session_.emplace(options, backend);
    engine::registerScene(kShopSceneIndex,
                          [debug] { buildShopScene(GameOptions{.debugInputs = debug}); });
    runner_.emplace(*session_);
    engine::clearLog();
  }
  ~ShopSession() {
    runner_.reset();
    session_.reset();
  }

  // Main menu → Continue → the shop, until the work-assignment window is open.
  void enterShop() {
    ASSERT_TRUE(run("wait-for bContinue 5\ntap bContinue\nwait-for wInitWnd 10"));
  }

  // A first game: main menu → New game → the intro skipped → the tutorial closed → the shop,
  // until the work-assignment window is open.
  void enterShopAsNewGame() {
    ASSERT_TRUE(
        run("wait-for bNewGame 5\ntap bNewGame\nwait-for bSkip 10\ntap bSkip\n"
            "wait-for Tutorial/bClose 10\ntap Tutorial/bClose\nwait-for wInitWnd 10"));
  }

  // What the work-assignment window's Start does: the positions, the waiters created at their
  // markers in character order, the day's roles, levelStarted, the decor, StartGame.
  void startDay(const std::array<ePosition, 6>& positions = kDefaultPositions) {
    GameState& gm = *GameState::gm;
    DayController& lm = level();
    gm.positions = positions;
    int j = 0, r = 0;
    for (int k = 0; k < 6; ++k) {
      const eChar c = static_cast<eChar>(k);
      switch (positions[k]) {
        case ePosition::waiter: {
          engine::Object* markerObj = player().waiterTargetPos[j];
          auto& w = engine::instantiateAt(gm.pWaiters[k], markerObj->worldPosition());
          lm.waiterChars[j] = c;
          lm.waiter[j] = w.get<Waiter>();
          lm.waiter[j]->target = markerObj;
          ++j;
          break;
        }
        case ePosition::chef:
          lm.chefChar = c;
          break;
        case ePosition::rest:
          lm.restChar[r++] = c;
          break;
        case ePosition::explorer:
          lm.exploreChar = c;
          break;
        case ePosition::none:
          break;
      }
    }
    lm.levelStarted = true;
    DecorManager::decor->SetNeonSignColor(lm.waiterChars[0], lm.waiterChars[1]);
    DecorManager::decor->SetMenuSignContent(lm.chefChar);
    lm.StartGame();
    if (auto* wnd = engine::findObject("wInitWnd")) wnd->setActive(false);
    frames(1);
  }

  // Runs script lines; a failing step fails the test with its reason.
  bool run(const std::string& script) {
    const ScriptResult result = runner_->run(script);
    EXPECT_TRUE(result.ok) << result.message();
    return result.ok;
  }

  // Game time passes only while the time scale is 1.
  void seconds(double s) { session_->runFor(s); }
  void frames(long n) { session_->frames(n); }
  bool until(const std::function<bool()>& done, double timeout) {
    return session_->runUntil(done, timeout);
  }

  GameSession& session() { return *session_; }
  ScriptRunner& runner() { return *runner_; }
  DayController& level() { return *DayController::level; }
  WaiterCommands& player() { return *WaiterCommands::player; }
  InteractiveObject& place(eIndividualObjs o) { return *level().interactiveObjs[idx(o)]; }
  InteractiveObject& kitchen() { return place(eIndividualObjs::kitchen); }
  InteractiveObject& table(int t) { return *level().interactiveObjs[t + 1]; }
  Waiter& waiter(int j) { return *level().waiter[j]; }
  double gameTime() const { return engine::time().gameTime(); }

  // Every behaviour of type T in the scene that `keep` accepts.
  template <class T, class Pred>
  std::vector<T*> findAll(Pred keep) const {
    std::vector<T*> out;
    for (T* b : engine::findObjectsOfType<T>())
      if (keep(*b)) out.push_back(b);
    return out;
  }

  bool logged(const std::string& line) const {
    for (const auto& l : engine::logLines())
      if (l == line) return true;
    return false;
  }

 private:
  std::optional<GameSession> session_;
  std::optional<ScriptRunner> runner_;
};
