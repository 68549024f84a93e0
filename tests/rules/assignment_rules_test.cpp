/*
 * Tables of staminas and positions pin down who may take a slot today, what each position does to
 * stamina overnight, and whether tomorrow's crew can still be filled. The next-day checks take
 * today's staminas with positions and judge the result; passing `none` for everyone leaves the
 * numbers unchanged, so a table can state tomorrow's staminas directly. The yes-or-no answer and
 * the slot named in the warning are held to agree.
 */
#include "rules/assignment_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

constexpr WorkPosition W = WorkPosition::waiter, C = WorkPosition::chef, E = WorkPosition::explorer,
                       R = WorkPosition::rest, N = WorkPosition::none;

TEST(AssignmentRules, SlotStaminaLimits) {
  struct Case {
    int stamina;
    bool notInUse;
    std::array<bool, kSlotCount> allowed;  // per slot: waiter, waiter, chef, rest, rest, explorer
  };
  // Waiter slots open at stamina 2 and the chef's at 3, while rest and explorer slots take even a
  // friend at 0. A friend already in use is refused everywhere, whatever the stamina.
  const Case cases[] = {
      {0, true, {false, false, false, true, true, true}},
      {1, true, {false, false, false, true, true, true}},
      {2, true, {true, true, false, true, true, true}},
      {3, true, {true, true, true, true, true, true}},
      {6, true, {true, true, true, true, true, true}},
      {6, false, {false, false, false, false, false, false}},  // already placed elsewhere
  };
  for (const Case& c : cases)
    for (int slot = 0; slot < kSlotCount; ++slot)
      EXPECT_EQ(canTakeSlot(c.stamina, c.notInUse, slot), c.allowed[slot])
          << "stamina " << c.stamina << " notInUse " << c.notInUse << " slot " << slot;
}

TEST(AssignmentRules, SlotsMakeOneCompleteCrew) {
  std::array<int, 5> count{};
  for (int slot = 0; slot < kSlotCount; ++slot) ++count[idx(slotPosition(slot))];
  EXPECT_EQ(count[idx(WorkPosition::waiter)], 2);
  EXPECT_EQ(count[idx(WorkPosition::chef)], 1);
  EXPECT_EQ(count[idx(WorkPosition::rest)], 2);
  EXPECT_EQ(count[idx(WorkPosition::explorer)], 1);
  EXPECT_EQ(count[idx(WorkPosition::none)], 0);
}

// Tomorrow's staminas given straight (positions `none` change nothing).
TEST(AssignmentRules, NextDayRuleOnTomorrowsStamina) {
  struct Case {
    std::array<int, 6> next;
    bool playable;
  };
  // One friend needs 3 for the chef's slot and two others need 2 each. In 3 3 1 1 1 1 the second 3
  // fills one waiter slot and nobody is left for the other.
  const Case cases[] = {
      {{3, 2, 2, 1, 1, 1}, true}, {{3, 3, 1, 1, 1, 1}, false}, {{2, 2, 2, 2, 2, 2}, false},
      {{3, 3, 2, 0, 0, 0}, true}, {{3, 3, 3, 0, 0, 0}, true},  {{3, 2, 1, 1, 1, 1}, false},
      {{1, 1, 1, 2, 2, 3}, true}, {{0, 0, 0, 0, 0, 9}, false}, {{0, 0, 0, 0, 0, 0}, false},
  };
  const std::array<WorkPosition, 6> unplaced{N, N, N, N, N, N};
  for (const Case& c : cases)
    EXPECT_EQ(nextDayPlayable(c.next, unplaced), c.playable)
        << c.next[0] << c.next[1] << c.next[2] << c.next[3] << c.next[4] << c.next[5];
}

// Whole assignments: today's stamina and positions, the day's changes unclamped.
TEST(AssignmentRules, NextDayRuleOnAssignments) {
  struct Case {
    std::array<int, 6> stamina;
    std::array<WorkPosition, 6> positions;
    bool playable;
    const char* why;
  };
  const Case cases[] = {
      {{6, 6, 6, 6, 6, 6}, {W, W, C, E, R, R}, true, "fresh crew"},
      {{2, 3, 3, 0, 0, 0}, {W, W, C, E, R, R}, false, "after: 0 1 0 1 3 3, nobody else reaches 2"},
      {{2, 3, 3, 1, 0, 0}, {W, W, C, E, R, R}, true, "after: 0 1 0 2 3 3, the explorer reaches 2"},
      {{4, 2, 3, 0, 0, 0}, {W, W, C, E, R, R}, true, "after: 2 0 0 1 3 3, a waiter keeps 2"},
      {{0, 0, 2, 2, 3, 2}, {R, R, W, W, C, E}, true, "after: 3 3 0 0 0 3, order does not matter"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(nextDayPlayable(c.stamina, c.positions), c.playable) << c.why;
}

TEST(AssignmentRules, TheWarningNamesTheSlotTomorrowCouldNotFill) {
  // Tomorrow's staminas given straight: the chef's slot when nobody reaches 3, else the first
  // waiter slot without a friend of 2 or more besides the chef.
  struct Case {
    std::array<int, 6> next;
    std::optional<int> slot;
  };
  // With 6 2 0 0 0 0 the 6 is set aside as chef and the 2 fills slot 0, so slot 1 is named. With
  // all 2s the chef's slot, 2, is named although the waiters could be found.
  const Case cases[] = {
      {{3, 2, 2, 1, 1, 1}, std::nullopt},
      {{2, 2, 2, 2, 2, 2}, 2},
      {{0, 0, 0, 0, 0, 0}, 2},
      {{3, 1, 1, 1, 1, 1}, 0},
      {{3, 3, 1, 1, 1, 1}, 1},
      {{6, 2, 0, 0, 0, 0}, 1},
      {{3, 3, 3, 0, 0, 0}, std::nullopt},
  };
  const std::array<WorkPosition, 6> unplaced{N, N, N, N, N, N};
  for (const Case& c : cases) {
    EXPECT_EQ(unfillableSlotTomorrow(c.next, unplaced), c.slot)
        << c.next[0] << c.next[1] << c.next[2] << c.next[3] << c.next[4] << c.next[5];
    EXPECT_EQ(nextDayPlayable(c.next, unplaced), !c.slot.has_value());
  }
}

TEST(AssignmentRules, TomorrowsStaminaStaysWithinZeroAndTheMaximum) {
  // A waiter loses 2, a chef 3; rest gives 3 and exploring 1. The sum is held to 0 through 6:
  // resting at 5 gives 6, not 8, and waiting at 1 gives 0, not -1.
  const struct {
    int today;
    WorkPosition position;
    int tomorrow;
  } cases[] = {{6, W, 4}, {2, W, 0}, {3, C, 0}, {6, C, 3}, {5, R, 6},
               {1, R, 4}, {6, E, 6}, {0, E, 1}, {4, N, 4}, {1, W, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(staminaTomorrow(c.today, c.position), c.tomorrow)
        << c.today << " in position " << idx(c.position);
}

}  // namespace
