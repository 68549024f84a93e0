#pragma once
// A real game session from the main menu on its own data directory, driven by the script
// runner's taps and keys as a player plays. The directory outlives restart(), so a test can
// quit the game and start it again on the same save files.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/game_session.h"
#include "app/script_runner.h"
#include "engine/engine.h"
#include "tests/save_folder.h"

class DaySession : public SaveFolder {
 public:
  struct Options {
    bool debug = true;
    SessionBackend backend = SessionBackend::none;
  };

  DaySession() : DaySession(Options{}) {}
  explicit DaySession(Options options) : SaveFolder("cakecafe-day-"), options_(options) { start(); }
  ~DaySession() { stop(); }

  // Quits the game and launches it again on the same save files.
  void restart() {
    stop();
    start();
  }

  // Runs script lines; a failing step fails the test with its reason.
  bool run(const std::string& script) {
    const ScriptResult result = runner_->run(script);
    EXPECT_TRUE(result.ok) << result.message();
    return result.ok;
  }

  // Places one friend per slot, slot by slot (`slots[i]` is the eChar value for slot i).
  bool assign(const std::array<int, 6>& slots) {
    std::string script;
    for (int i = 0; i < 6; ++i)
      script += "tap bPositions" + std::to_string(i) + "\ntap bNeedAssign" +
                std::to_string(slots[i]) + "\ntap bConfirm\n";
    return run(script);
  }

  // From the main menu of a game in progress to the opened work-assignment window.
  bool continueToAssignment() {
    return run("wait-for bContinue 5\ntap bContinue\nwait-for wInitWnd 10\nwait 0.1");
  }
  // Places the crew and presses Start.
  bool startDay(const std::array<int, 6>& slots = {0, 1, 2, 3, 4, 5}) {
    return assign(slots) && run("tap bStartGame\nwait 0.1");
  }

  void seconds(double s) { session_->runFor(s); }
  void frames(long n) { session_->frames(n); }
  bool until(const std::function<bool()>& done, double timeout) {
    return session_->runUntil(done, timeout);
  }

  GameSession& session() { return *session_; }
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
  // The text of the label of that name or path; "<none>" when there is no such label.
  static std::string text(const std::string& path) {
    engine::Object* o = any(path);
    auto* label = o ? o->get<engine::Label>() : nullptr;
    return label ? label->text : std::string("<none>");
  }

  // The three game files of a game in progress, then a restart so the game loads them.
  void load(const std::string& progress, const std::string& chars, const std::string& inventory) {
    write("/progress.json", progress);
    write("/chars.json", chars);
    write("/inventory.json", inventory);
    restart();
  }
  bool logged(const std::string& line) const {
    for (const auto& l : engine::logLines())
      if (l == line) return true;
    return false;
  }

 private:
  void start() {
    SessionOptions o;
    o.dataDir = dataDir().string();
    o.debug = options_.debug;
    o.seed = 11;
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
