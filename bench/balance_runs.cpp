// The table behind the money goals: whole campaigns played by the built-in player in several
// styles (attentive, half as attentive, idle) over a few seeds, with the money and the goals
// each reaches. Prints a Markdown table; docs/balance.md keeps the latest one.
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/game_session.h"
#include "rules/goal_rules.h"
#include "scenes/persistent_core.h"
#include "state/game_state.h"
#include "state/tuning.h"
#include "tests/core_parts.h"

namespace {

namespace fs = std::filesystem;

struct Style {
  const char* name;
  AutoplayStyle play;
};

struct Outcome {
  int served = 0;
  int money = 0;
  int goals = 0;
  bool ended = false;
};

// Sums the "served N" of the day lines.
int servedIn(const std::string& lines) {
  int total = 0;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) {
    const auto at = line.find("served ");
    if (at != std::string::npos) total += std::stoi(line.substr(at + 7));
  }
  return total;
}

Outcome playCampaign(const AutoplayStyle& style, std::uint32_t seed) {
  const fs::path dir = fs::temp_directory_path() / ("cakecafe_balance_" + std::to_string(seed));
  fs::remove_all(dir);
  SessionOptions options;
  options.dataDir = dir.string();
  options.seed = seed;
  options.logToStderr = false;
  std::ostringstream out;
  Outcome o;
  {
    GameSession session(options, SessionBackend::none);
    o.ended = runAutoplay(session, out, style) == 0;
    o.money = theState().money;
    o.goals = cakeTiers(theState().money, theState().moneyGoals);
  }
  o.served = servedIn(out.str());
  fs::remove_all(dir);
  return o;
}

}  // namespace

int main() {
  const std::vector<Style> styles = {
      {"attentive (two waiters, looks every 0.1 s)", {2, 0.1}},
      {"less attentive (one waiter, looks every 2 s)", {1, 2.0}},
      {"half as attentive (two waiters, looks every 6 s)", {2, 6.0}},
      {"inattentive (one waiter, looks every 6 s)", {1, 6.0}},
      {"idle (never serves)", {0, 0.1}},
  };
  const std::uint32_t seeds[] = {1, 2, 3};
  const auto& goals = tuning::moneyGoals;

  std::cout << "Money goals: " << goals[0] << ", " << goals[1] << ", " << goals[2] << "\n\n"
            << "| player | seed | customers served | money at the end | goals reached |\n"
            << "|---|---|---|---|---|\n";
  for (const Style& s : styles) {
    for (std::uint32_t seed : seeds) {
      const Outcome o = playCampaign(s.play, seed);
      std::cout << "| " << s.name << " | " << seed << " | " << o.served << " | " << o.money << " | "
                << (o.ended ? std::to_string(o.goals) : "did not reach the ending") << " |\n";
    }
  }
}
