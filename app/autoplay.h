#pragma once
// The built-in player: plays from the main menu through every day to the ending with the same
// taps and keys as a person (never the debug buttons), printing one line per day,
// "day D: served N, income I, money M", and the cake tiers reached at the end.
#include <ostream>

class GameSession;

// How attentive the player is. The default is the built-in player of --autoplay; the balance
// runs also try slower players and one who never serves.
struct AutoplayStyle {
  int waiters = 2;         // how many of the two waiters it steers (0: it only idles)
  double lookEvery = 0.1;  // seconds between two looks at the floor
};

// Returns the process exit status: 0 when the ending was reached, 1 when play got stuck
// (the reason is printed).
int runAutoplay(GameSession& session, std::ostream& out, const AutoplayStyle& style = {});
