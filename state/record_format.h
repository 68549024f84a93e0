#pragma once
// The save-file format: one JSON object on one line, the record's members in declaration
// order, no whitespace, floats in the shortest text that reads back as the same float.
//
// Reading is forgiving because a player's file must never crash the game: each member that
// is missing, of the wrong type or out of its range keeps the value the record already holds
// (the caller fills it with new-game values first), an array of the wrong length is trimmed or
// padded from the record's own array. The result names everything that was wrong; empty means
// a clean read. Ranges: volumes 0..1, money and stock 0 and up, and the two below.
#include <string>
#include <string_view>

#include "state/records.h"

std::string toJson(const VolPref& record);
std::string toJson(const PlayerProgress& record);
std::string toJson(const CharInfo& record);
std::string toJson(const Inventory& record);

// The designer-set bounds of the day counter and of stamina.
struct RecordLimits {
  int firstDay;    // the day counter of a new game
  int lastDay;     // the day counter of a finished game
  int maxStamina;  // stamina is 0..maxStamina
};

std::string fromJson(std::string_view text, VolPref& record);
std::string fromJson(std::string_view text, PlayerProgress& record, const RecordLimits& limits);
std::string fromJson(std::string_view text, CharInfo& record, const RecordLimits& limits);
std::string fromJson(std::string_view text, Inventory& record);
