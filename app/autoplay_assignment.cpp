#include "app/autoplay_assignment.h"

#include <algorithm>
#include <numeric>

#include "rules/assignment_rules.h"
#include "state/tuning.h"

namespace {

constexpr int kMaxStamina = 6;

// Higher is better: stamina that a rest or an exploration cannot add because the character is
// nearly full is wasted; the weakest character tomorrow should be as strong as possible; an
// explorer brings the ingredient the cake has least of.
int score(const SlotAssignment& slots, std::span<const int> stamina,
          std::span<const int> ingredients) {
  int waste = 0, weakest = kMaxStamina, total = 0;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const int c = idx(slots[slot]);
    const int next = stamina[c] + tuning::staminaChange(slotPosition(slot));
    waste += std::max(0, next - kMaxStamina);
    const int kept = std::clamp(next, 0, kMaxStamina);
    weakest = std::min(weakest, kept);
    total += kept;
  }
  const int explorer = idx(slots[5]);
  const int scarcity = std::max(0, 3 - ingredients[explorer]);
  return total * 4 + weakest * 3 - waste * 6 + scarcity * 2;
}

}  // namespace

SlotAssignment chooseAssignment(std::span<const int> stamina, std::span<const int> ingredients,
                                bool lastDay, bool& found) {
  std::array<int, kCharCount> order;
  std::iota(order.begin(), order.end(), 0);
  SlotAssignment best{};
  int bestScore = 0;
  found = false;
  // Every ordering of the six friends over the six slots, in a fixed order so that the same
  // state always gives the same choice.
  do {
    // The two waiter slots and the two rest slots are interchangeable: keep one order of each.
    if (order[0] > order[1] || order[3] > order[4]) continue;
    SlotAssignment slots;
    std::array<WorkPosition, kCharCount> positions{};
    bool allowed = true;
    for (int slot = 0; slot < kSlotCount; ++slot) {
      slots[slot] = static_cast<Character>(order[slot]);
      positions[order[slot]] = slotPosition(slot);
      allowed = allowed && canTakeSlot(stamina[order[slot]], true, slot);
    }
    if (!allowed) continue;
    std::array<int, kCharCount> today;
    std::copy(stamina.begin(), stamina.begin() + kCharCount, today.begin());
    if (!lastDay && !nextDayPlayable(today, positions)) continue;
    const int s = score(slots, stamina, ingredients);
    if (!found || s > bestScore) {
      best = slots;
      bestScore = s;
      found = true;
    }
  } while (std::next_permutation(order.begin(), order.end()));
  return best;
}
