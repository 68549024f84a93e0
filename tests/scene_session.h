#pragma once
// One real game session on its own data directory, driven by the script runner's taps and keys
// as a player plays: the fixture of every scene test. A session starts at the main menu on the
// save files its options describe; the entry steps bring it to the shop day, the work
// assignment or the preparation scene the way a player gets there. The directory outlives
// restart(), so a test can quit the game and start it again on the same save files.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/script_runner.h"
#include "engine/engine.h"
#include "planning/ending_screen.h"
#include "planning/prep_screen.h"
#include "scenes/shop_scene.h"
#include "screens/shop_hud.h"
#include "shopday/customer.h"
#include "shopday/customer_pair.h"
#include "shopday/day_controller.h"
#include "shopday/decor_manager.h"
#include "shopday/kitchen.h"
#include "shopday/table.h"
#include "shopday/waiter.h"
#include "shopday/waiter_commands.h"
#include "shopday/waiting_line.h"
#include "state/game_state.h"
#include "state/tuning.h"
#include "tests/save_folder.h"

// A saved game to start from, written in the game's own file format: any day, stamina, money
// and stock.
struct SavedGame {
  int levelNum = 5;
  bool isNewGame = false;
  bool haveReadTutorial = true;
  int money = 0;
  std::array<int, 6> stamina{6, 6, 6, 6, 6, 6};
  std::array<int, 6> ingredients{0, 0, 0, 0, 0, 0};

  std::string progressJson() const {
    return "{\"levelNum\":" + std::to_string(levelNum) + ",\"isNewGame\":" + flag(isNewGame) +
           ",\"haveReadTutorial\":" + flag(haveReadTutorial) + "}";
  }
  std::string charsJson() const { return "{\"stamina\":" + ints(stamina) + "}"; }
  std::string inventoryJson() const {
    return "{\"money\":" + std::to_string(money) + ",\"ingredients\":" + ints(ingredients) + "}";
  }
  void writeTo(const SaveFolder& folder) const {
    folder.write("/progress.json", progressJson());
    folder.write("/chars.json", charsJson());
    folder.write("/inventory.json", inventoryJson());
  }

  static std::string ints(const std::array<int, 6>& v) {
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
    return s + "]";
  }

 private:
  static const char* flag(bool b) { return b ? "true" : "false"; }
};

// The second day of a game in progress: intro and tutorial are behind the player.
inline SavedGame secondDay() {
  return {.levelNum = 1, .money = 50, .ingredients = {1, 2, 3, 4, 5, 6}};
}

// Money that reaches exactly `layers` goals (0..3), at the lowest amount that does.
inline int moneyForLayers(int layers) {
  return layers == 0 ? tuning::moneyGoals[0] - 1 : tuning::moneyGoals[layers - 1];
}

// me and ora wait, pem cooks, tuv and nisa rest, kado explores.
inline constexpr std::array<WorkPosition, 6> kDefaultPositions{
    WorkPosition::waiter, WorkPosition::waiter, WorkPosition::chef,
    WorkPosition::rest,   WorkPosition::rest,   WorkPosition::explorer};

// Where a scene session starts.
struct SceneOptions {
  bool debug = true;  // the debug inputs (the HUD's buttons end a day at once, O + X)
  SessionBackend backend = SessionBackend::none;
  std::uint32_t seed = 11;
  std::optional<SavedGame> saved = std::nullopt;  // none: a first start on an empty data directory
};

class SceneSession : public SaveFolder {
 public:
  using Options = SceneOptions;

  explicit SceneSession(Options options = {}) : SaveFolder("cakecafe-scene-"), options_(options) {
    if (options_.saved) options_.saved->writeTo(*this);
    start();
  }
  ~SceneSession() { stop(); }

  // Quits the game and launches it again on the same save files.
  void restart() {
    stop();
    start();
  }
  // Writes the three game files, then restarts so the game loads them.
  void load(const std::string& progress, const std::string& chars, const std::string& inventory) {
    write("/progress.json", progress);
    write("/chars.json", chars);
    write("/inventory.json", inventory);
    restart();
  }
  void load(const SavedGame& game) {
    load(game.progressJson(), game.charsJson(), game.inventoryJson());
  }

  // --- Playing ---

  // Runs script lines; fails with the failing step's reason.
  [[nodiscard]] testing::AssertionResult run(const std::string& script) {
    const ScriptResult result = runner_->run(script);
    if (result.ok) return testing::AssertionSuccess();
    return testing::AssertionFailure() << result.message();
  }
  // Game time passes only while the time scale is 1.
  void seconds(double s) { session_->runFor(s); }
  void frames(long n) { session_->frames(n); }
  // Runs the game until `done` holds; fails, naming `what` it waited for, after `timeout` s.
  [[nodiscard]] testing::AssertionResult until(const std::function<bool()>& done, double timeout,
                                               const std::string& what = "the condition") {
    if (session_->runUntil(done, timeout)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no " << what << " within " << timeout << " s";
  }

  // Main menu → Continue → the shop, until the work-assignment window is open.
  [[nodiscard]] testing::AssertionResult continueToAssignment() {
    return run("wait-for bContinue 5\ntap bContinue\nwait-for wInitWnd 10\nwait 0.1");
  }
  // A first game: main menu → New game → the intro skipped → the tutorial closed → the shop,
  // until the work-assignment window is open.
  [[nodiscard]] testing::AssertionResult newGameToAssignment() {
    return run(
        "wait-for bNewGame 5\ntap bNewGame\nwait-for bSkip 10\ntap bSkip\n"
        "wait-for Tutorial/bClose 10\ntap Tutorial/bClose\nwait-for wInitWnd 10");
  }
  // Places one friend per slot, slot by slot (`slots[i]` is the Character value for slot i).
  [[nodiscard]] testing::AssertionResult assign(const std::array<int, 6>& slots) {
    std::string script;
    for (int i = 0; i < 6; ++i)
      script += "tap bPositions" + std::to_string(i) + "\ntap bNeedAssign" +
                std::to_string(slots[i]) + "\ntap bConfirm\n";
    return run(script);
  }
  // Places the crew by taps and presses Start.
  [[nodiscard]] testing::AssertionResult startDayByTaps(const std::array<int, 6>& slots = {
                                                            0, 1, 2, 3, 4, 5}) {
    if (auto placed = assign(slots); !placed) return placed;
    return run("tap bStartGame\nwait 0.1");
  }
  // Opens the day with a crew as the work-assignment window's Start does, without its taps:
  // for tests of the day itself with crews the window would refuse.
  [[nodiscard]] testing::AssertionResult startDayDirectly(const Crew& crew = kDefaultPositions) {
    if (auto r = inShop(); !r) return r;
    level().open(crew);
    if (auto* wnd = engine::findObject("wInitWnd")) wnd->setActive(false);
    frames(1);
    return testing::AssertionSuccess();
  }
  // Main menu, then O + X (the debug inputs): the preparation scene, through its first frame.
  [[nodiscard]] testing::AssertionResult enterPrep() {
    engine::clearLog();
    if (auto r = run("wait-for bNewGame 5\nhold o\nkey x\nrelease o\n"
                     "wait-for bBackToMain 5\nwait 0.1");
        !r)
      return r;
    prep = engine::findObjectOfType<PrepScreen>();
    ending = engine::findObjectOfType<EndingScreen>();
    if (!prep || !ending) return testing::AssertionFailure() << "no preparation or ending screen";
    if (engine::activeScene() != 2)
      return testing::AssertionFailure() << "in scene " << engine::activeScene() << ", not 2";
    return testing::AssertionSuccess();
  }

  // --- Looking ---

  GameSession& session() { return *session_; }
  ScriptRunner& runner() { return *runner_; }

  // The object of that name or path ("A/B": B below A), shown or hidden; nullptr if none.
  static engine::Object* any(const std::string& path) {
    if (engine::Object* o = engine::findObject(path)) return o;
    const std::string first = path.substr(0, path.find('/'));
    const std::string rest = first.size() < path.size() ? path.substr(first.size() + 1) : "";
    for (engine::Object* root : engine::roots()) {
      if (root->name() == first) {
        if (rest.empty()) return root;
        if (engine::Object* o = root->find(rest)) return o;
      }
      if (engine::Object* o = root->find(path)) return o;
    }
    return nullptr;
  }
  static bool shown(const std::string& path) { return engine::findObject(path) != nullptr; }
  static bool shown(const engine::Object* o) { return o && o->activeInHierarchy(); }
  // The text of the label of that name or path; "<none>" when there is no such label.
  static std::string text(const std::string& path) {
    engine::Object* o = any(path);
    auto* label = o ? o->get<engine::Label>() : nullptr;
    return label ? label->text : std::string("<none>");
  }
  // How many times the debug log has that line since the session (or enterPrep) began.
  static int logged(const std::string& line) {
    int n = 0;
    for (const auto& l : engine::logLines()) n += l == line;
    return n;
  }

  // Whether the shop scene is loaded: the shop day's pieces below exist only then.
  [[nodiscard]] testing::AssertionResult inShop() const {
    if (session_->shopDay()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "not in the shop (scene " << engine::activeScene() << ")";
  }
  // The shop day's pieces, once the shop scene is loaded.
  DayController& level() { return *session_->shopDay(); }
  WaiterCommands& player() { return *level().commands; }
  WaitingLine& line() { return *level().line; }
  Kitchen& kitchen() { return *level().kitchen; }
  Table& table(int t) { return *level().tables[t]; }
  // Place `p` of the eight (PlaceId order: the line, the six tables, the kitchen).
  Place& place(int p) {
    if (p == idx(PlaceId::waitLine)) return line();
    if (p == idx(PlaceId::kitchen)) return kitchen();
    return table(p - 1);
  }
  Waiter& waiter(int j) { return *level().waiter[j]; }
  ShopHud& hud() { return *level().hud->get<ShopHud>(); }
  double gameTime() const { return engine::time().gameTime(); }
  // Every behaviour of type T in the scene that `keep` accepts.
  template <class T, class Pred>
  std::vector<T*> findAll(Pred keep) const {
    std::vector<T*> out;
    for (T* b : engine::findObjectsOfType<T>())
      if (keep(*b)) out.push_back(b);
    return out;
  }

  // The preparation scene's screens, after enterPrep().
  PrepScreen* prep = nullptr;
  EndingScreen* ending = nullptr;

 private:
  void start() {
    SessionOptions o;
    o.dataDir = dataDir().string();
    o.debug = options_.debug;
    o.seed = options_.seed;
    o.logToStderr = false;
    session_.emplace(o, options_.backend);
    runner_.emplace(*session_);
    engine::clearLog();
  }
  void stop() {
    runner_.reset();
    session_.reset();
  }

  Options options_;
  std::optional<GameSession> session_;
  std::optional<ScriptRunner> runner_;
};
