#pragma once
// Keeps the records across games (state/festival_records.h) on the persistent object: reads
// the file as the main menu loads, counts every recorded shop day (the best day ever, the
// festival's pairs and best day) and, after the last day, adds the finished festival; the
// file is written whole after each of them. A damaged file is kept aside (records.json.bad,
// or .bad2 ...) and the records start afresh; one that cannot be kept aside is left as it is
// and not written over.
#include <optional>
#include <string>

#include "engine/behaviour.h"
#include "state/festival_records.h"

class GameState;

class RecordKeeper : public engine::Behaviour {
 public:
  FestivalRecords records;

  // How the last recorded day stood against the best day before it.
  struct DayOutcome {
    DayFigures figures;
    bool beatBest = false;  // earned more than the best day ever, when there was one
  };
  std::optional<DayOutcome> lastDay;
  int albumPage = 0;  // the festival the album shows, 0 the first finished

  // The file, at each main menu load.
  void load();
  // A shop day was recorded and saved with `income` from `served` pairs: `state` holds the
  // day counter past it, and after the last day the festival's money and ingredients, its
  // cake of `tiers` tiers. Writes the file.
  void dayRecorded(const GameState& state, int income, int served, int tiers);

 private:
  bool save();
  // False while a damaged file could not be kept aside: writing would lose it.
  bool mayWrite_ = true;
};

// The local date, YYYY-MM-DD.
std::string localDate();
