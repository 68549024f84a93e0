#pragma once
// The records kept across games: every finished festival (its date, money, cake tiers,
// ingredients, pairs served and best day) and the best day ever, with the running figures of
// the festival being played. One file beside the save files ("/records.json"), apart from
// them and their format; one JSON object on one line:
//   {"bestDay": {"day": 4, "income": 230, "served": 23, "date": "2027-01-02"},
//    "campaign": {"day": 3, "served": 61, "bestDay": {...}},
//    "festivals": [{"date": "2027-01-02", "money": 2300, "tiers": 3, "goals": [800, 1400, 1900],
//                   "ingredients": [2, 3, 0, 2, 2, 1], "served": 230, "bestDay": {...}}]}
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "state/enums.h"

// One shop day's figures.
struct DayFigures {
  int day = 0;       // the day counter it was played with, 1 .. 10
  int income = 0;    // money earned that day
  int served = 0;    // pairs served that day
  std::string date;  // when it was played, YYYY-MM-DD

  bool operator==(const DayFigures&) const = default;
};

struct FestivalRecord {
  std::string date;  // when the last day was played, YYYY-MM-DD
  int money = 0;
  int tiers = 0;                                    // the cake's tiers, 0..3
  std::array<int, 3> goals{};                       // the money goals it was baked against
  std::array<int, kIngredientCount> ingredients{};  // by Ingredient
  int served = 0;                                   // pairs served over the festival's days
  DayFigures bestDay;

  bool operator==(const FestivalRecord&) const = default;
};

// The festival being played: its days so far.
struct CampaignSoFar {
  int day = 0;     // the last day counted; 0 before the first
  int served = 0;  // pairs served over its days
  std::optional<DayFigures> bestDay;

  bool operator==(const CampaignSoFar&) const = default;
};

struct FestivalRecords {
  std::vector<FestivalRecord> festivals;  // in the order they were finished
  std::optional<DayFigures> bestDay;      // the best day ever, by income
  CampaignSoFar campaign;

  bool operator==(const FestivalRecords&) const = default;
};

namespace recordsfile {

constexpr const char* fileName = "/records.json";

std::string toJson(const FestivalRecords& records);
// The records in `text`; none when it is damaged, with what was wrong in `problem`. A file is
// read whole or not at all: one bad member spoils it.
std::optional<FestivalRecords> fromJson(const std::string& text, std::string* problem = nullptr);

}  // namespace recordsfile
