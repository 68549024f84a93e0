#include "app/autoplay.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/autoplay_assignment.h"
#include "app/autoplay_waiters.h"
#include "app/game_session.h"
#include "app/script_runner.h"
#include "rules/goal_rules.h"
#include "shopday/day_controller.h"
#include "shopday/waiter.h"
#include "shopday/waiter_commands.h"
#include "state/game_state.h"

namespace {

constexpr double kScreenTimeout = 30;  // seconds for a screen to appear
constexpr double kDayTimeout = 600;    // seconds of real time one shop day may take at most
constexpr double kStuckSeconds = 15;   // a waiter walking longer than this is sent again

struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Autoplayer {
 public:
  Autoplayer(GameSession& session, std::ostream& out, const AutoplayStyle& style)
      : s_(session),
        r_(session),
        out_(out),
        style_(style),
        lookFrames_(
            std::max(1, static_cast<int>(style.lookEvery / engine::Runtime::fixedStep + 0.5))) {}

  int run() {
    try {
      startNewGame();
      while (true) {
        playDay();
        if (s_.state().progress > 10) break;
        tap("bContinue");  // the preparation screen: on to the next day
      }
      out_ << "cake tiers: " << cakeTiers(s_.state().money, s_.state().moneyGoals) << "\n";
      return 0;
    } catch (const Stuck& e) {
      std::cerr << "autoplay: " << e.what() << "\n";
      return 1;
    }
  }

 private:
  void waitFor(const std::string& name, double timeout = kScreenTimeout) {
    if (!s_.runUntil([&] { return engine::findObject(name) != nullptr; }, timeout))
      throw Stuck("no " + name + " appeared");
  }
  void tap(const std::string& name) {
    waitFor(name);
    std::string why;
    if (!r_.tapObject(name, 0.5f, 0.5f, &why)) throw Stuck(why);
  }
  bool shown(const std::string& name) { return engine::findObject(name) != nullptr; }

  void startNewGame() {
    tap("bNewGame");
    s_.frames(2);
    if (shown("wConfirm")) tap("wConfirm/bConfirm");
  }

  // From the scene load to the summary's Continue.
  void playDay() {
    // The intro and the tutorial come first on the days they are due.
    const bool ready = s_.runUntil(
        [&] {
          if (shown("bSkip")) r_.tapObject("bSkip");
          if (shown("Tutorial")) r_.tapObject("Tutorial/bClose");
          return shown("wInitWnd/bStartGame");
        },
        kScreenTimeout);
    if (!ready) throw Stuck("the work assignment did not open");
    assign();
    serveUntilSummary();
    const DayController& day = *s_.shopDay();
    out_ << "day " << s_.state().progress - 1 << ": served " << day.numOfCustomersServed
         << ", income " << day.moneyEarned() << ", money " << s_.state().money << "\n";
    tap("wSummary/bContinue");
    waitFor("bContinue");
  }

  void assign() {
    GameState& gm = s_.state();
    bool found = false;
    const SlotAssignment slots =
        chooseAssignment(gm.stamina, gm.ingredientAmt, gm.progress > 9, found);
    if (!found) throw Stuck("no placement of the six friends is allowed");
    for (int slot = 0; slot < 6; ++slot) {
      tap("wInitWnd/bPositions" + std::to_string(slot));
      tap("wInitWnd/bNeedAssign" + std::to_string(idx(slots[slot])));
      tap("wInitWnd/bConfirm");
    }
    tap("wInitWnd/bStartGame");
    if (!s_.runUntil([this] { return s_.shopDay() && s_.shopDay()->levelStarted; }, kScreenTimeout))
      throw Stuck("the day did not start");
  }

  // The floor as lookAtFloor sees it, except that a waiter sent nowhere yet this day, or
  // walking for too long (stuck behind someone), counts as free to be sent again.
  FloorView look() const {
    FloorView view = lookAtFloor(*s_.shopDay());
    for (int w = 0; w < 2; ++w)
      view.waiters[w].walking =
          view.waiters[w].walking && sent_[w] && walkingFor_[w] < kStuckSeconds;
    return view;
  }

  void send(int w, PlaceId place) {
    if (s_.shopDay()->commands->activeWaiterIdx != w)
      r_.key(w == 0 ? engine::Key::num1 : engine::Key::num2);
    std::string why;
    if (!r_.tapObject(placeName(place), 0.5f, 0.5f, &why)) throw Stuck(why);
    walkingFor_[w] = 0;
    sent_[w] = true;
  }

  void serveUntilSummary() {
    const double end = s_.runtime().time().unscaledTime() + kDayTimeout;
    sent_ = {false, false};
    // The summary cannot open while the day runs: the tree is searched for it only after.
    const DayController& day = *s_.shopDay();
    while (day.levelStarted || !shown("wSummary")) {
      if (s_.runtime().time().unscaledTime() > end) throw Stuck("the day did not end");
      if (day.levelStarted) {
        for (int w = 0; w < style_.waiters; ++w) {
          if (auto place = nextTask(look(), w)) send(w, *place);
        }
      }
      s_.frames(lookFrames_);
      for (double& t : walkingFor_) t += lookFrames_ * engine::Runtime::fixedStep;
    }
  }

  GameSession& s_;
  ScriptRunner r_;
  std::ostream& out_;
  AutoplayStyle style_;
  int lookFrames_;  // frames between two looks at the floor
  std::array<double, 2> walkingFor_{};
  std::array<bool, 2> sent_{};  // sent to a place this day
};

}  // namespace

int runAutoplay(GameSession& session, std::ostream& out, const AutoplayStyle& style) {
  return Autoplayer(session, out, style).run();
}
