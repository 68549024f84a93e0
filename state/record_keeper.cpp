/*
 * Keeps the all-time records in memory and rewrites their file whole after each recorded day.
 * load() has to come before the first dayRecorded(), because it replaces the records and sets
 * mayWrite_, which save() obeys. Each day goes first into the running campaign, then into the best
 * day ever; once the day counter passes tuning::lastDay, the campaign becomes a finished festival
 * and is cleared.
 */
#include "state/record_keeper.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/log.h"
#include "engine/saturating.h"
#include "engine/storage.h"
#include "state/game_state.h"
#include "state/tuning.h"

std::string localDate() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  // The game runs on one thread, so the shared result of localtime is safe to read here.
  const std::tm* local = std::localtime(&now);
  char text[11] = "";
  if (local) std::strftime(text, sizeof text, "%Y-%m-%d", local);
  return text;
}

void RecordKeeper::load() {
  engine::Storage& storage = engine::storage();
  const std::string name = recordsfile::fileName;
  records = {};
  // Set anew on each load, since an earlier damaged file may have left it false.
  mayWrite_ = true;
  if (!storage.exists(name)) return;
  std::string problem = "cannot be read";
  const std::optional<std::string> text = storage.readText(name, &problem);
  if (text)
    if (auto read = recordsfile::fromJson(*text, &problem)) {
      records = std::move(*read);
      return;
    }
  std::string why;
  const std::optional<std::string> kept = storage.keepAside(name, &why);
  mayWrite_ = kept.has_value();
  const std::string path = storage.pathOf(name);
  engine::log("records file " + path + " is damaged (" + problem + "): " +
              (kept ? "kept a copy as " + *kept + ", the records start afresh"
                    : "could not keep a copy (" + why + "), so it is left as it is"));
}

void RecordKeeper::dayRecorded(const GameState& state, int income, int served, int tiers) {
  // The counter has already moved past the day played: a progress of 5 records day 4.
  const DayFigures day{state.progress - 1, income, served, localDate()};
  CampaignSoFar& c = records.campaign;
  // A festival's first day begins its figures afresh, whatever a left game had counted.
  if (day.day <= state.originalLevel) c = {};
  c.day = day.day;
  c.served = engine::saturatingAdd(c.served, served);
  if (!c.bestDay || income > c.bestDay->income) c.bestDay = day;

  // Worked out before bestDay is replaced, or the day would be compared with itself. The first day
  // ever beats nothing, and a tie keeps the older day.
  const bool beat = records.bestDay && income > records.bestDay->income;
  if (!records.bestDay || income > records.bestDay->income) records.bestDay = day;
  lastDay = DayOutcome{day, beat};

  if (state.progress > tuning::lastDay) {
    FestivalRecord f;
    f.date = day.date;
    f.money = state.money;
    f.tiers = tiers;
    f.goals = state.moneyGoals;
    for (std::size_t i = 0; i < f.ingredients.size() && i < state.ingredientAmt.size(); ++i)
      f.ingredients[i] = std::max(0, state.ingredientAmt[i]);
    f.served = c.served;
    // The campaign's best day has a value here, because this very day filled it above if it was
    // empty.
    f.bestDay = *c.bestDay;
    records.festivals.push_back(f);
    c = {};
  }
  save();
}

bool RecordKeeper::save() {
  if (!mayWrite_) return false;
  return static_cast<bool>(
      engine::storage().writeText(recordsfile::fileName, recordsfile::toJson(records)));
}
