/*
 * Checks the built-in player's choice of who works where against the game's own rules. Stamina and
 * ingredient stocks go in; a friend for each of six slots comes out, with a flag telling whether a
 * choice was found. Where a test inspects single slots, it reads that flag first.
 */
#include "app/autoplay_assignment.h"

#include <gtest/gtest.h>

#include "rules/assignment_rules.h"
#include "state/tuning.h"

namespace {

// Turns slot-to-friend into friend-to-position, the order in which stamina is listed, so that both
// arrays given to nextDayPlayable share one index.
std::array<WorkPosition, 6> positionsOf(const SlotAssignment& slots) {
  std::array<WorkPosition, 6> p{};
  for (int s = 0; s < 6; ++s) p[idx(slots[s])] = slotPosition(s);
  return p;
}

TEST(AutoplayAssignment, EveryChoiceObeysTheSlotsAndTheNextDayRule) {
  const std::array<int, 6> noIngredients{};
  const std::array<std::array<int, 6>, 6> staminas{{
      {6, 6, 6, 6, 6, 6},
      {2, 2, 3, 0, 0, 0},
      {4, 4, 4, 1, 1, 1},
      {3, 2, 2, 6, 5, 1},
      {5, 0, 6, 2, 3, 4},
      {2, 3, 2, 3, 2, 3},
  }};
  for (const auto& stamina : staminas) {
    bool found = false;
    const SlotAssignment slots = chooseAssignment(stamina, noIngredients, false, found);
    // Stamina may allow no choice at all; such a row has no slots to check.
    if (!found) continue;
    std::array<bool, 6> used{};
    for (int s = 0; s < 6; ++s) {
      EXPECT_FALSE(used[idx(slots[s])]) << "a friend sits in two slots";
      used[idx(slots[s])] = true;
      EXPECT_TRUE(canTakeSlot(stamina[idx(slots[s])], true, s));
    }
    EXPECT_TRUE(nextDayPlayable(stamina, positionsOf(slots)));
  }
}

TEST(AutoplayAssignment, TheLastDayIgnoresTheNextDayRule) {
  // Only three can work and working tonight would leave nobody for tomorrow.
  const std::array<int, 6> stamina{3, 2, 2, 0, 0, 0}, none{};
  bool found = false;
  // The chef's 3 and the waiters' 2 each drop to 0 after work. Of the others, a rest lifts 0 to 3
  // but exploring only to 1, too few fit workers for tomorrow.
  chooseAssignment(stamina, none, false, found);
  EXPECT_FALSE(found);
  const SlotAssignment last = chooseAssignment(stamina, none, true, found);
  ASSERT_TRUE(found);
  EXPECT_EQ(last[2], Character::me);  // the only one fit to cook
}

TEST(AutoplayAssignment, TiredFriendsRestAndTheScarcestIngredientIsExplored) {
  const std::array<int, 6> stamina{6, 6, 6, 6, 1, 1};
  const std::array<int, 6> ingredients{2, 2, 2, 0, 2, 2};
  bool found = false;
  const SlotAssignment slots = chooseAssignment(stamina, ingredients, false, found);
  ASSERT_TRUE(found);
  EXPECT_EQ((std::array{slots[3], slots[4]}), (std::array{Character::nisa, Character::kado}));
  EXPECT_EQ(slots[5], Character::tuv);
}

TEST(AutoplayAssignment, SameStateSameChoice) {
  // Holds ties on purpose: stamina 4 twice, ingredient stock 0 twice. Equal candidates must be
  // settled the same way on each call.
  const std::array<int, 6> stamina{4, 5, 3, 6, 2, 4}, ingredients{1, 0, 2, 1, 0, 3};
  bool a = false, b = false;
  EXPECT_EQ(chooseAssignment(stamina, ingredients, false, a),
            chooseAssignment(stamina, ingredients, false, b));
}

}  // namespace
