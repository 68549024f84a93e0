/*
 * Maps money to a fill height with one linear formula per band, where layer picks the band and the
 * height of the last goal reached is its base.
 */
#include "rules/gauge_rules.h"

float gaugeFillHeight(std::span<const float, 4> goals, std::span<const int, 3> moneyGoals,
                      int money, int layer) {
  const int g0 = moneyGoals[0], g1 = moneyGoals[1], g2 = moneyGoals[2];
  // Money differences and g2 + 500 stay integers until they meet the floats.
  switch (layer) {
    case 0:
      return ((goals[0] / 100.0f) * static_cast<float>(money)) / static_cast<float>(g0) * 100.0f;
    case 1:
      // Heights 40 and 50 with goals of 100 and 200 put money of 150 at 40 + 50 * 50 / 200 = 52.5.
      return goals[0] + ((goals[1] / 100.0f) * static_cast<float>(money - g0)) /
                            static_cast<float>(g1) * 100.0f;
    case 2:
      return goals[1] + ((goals[2] / 100.0f) * static_cast<float>(money - g1)) /
                            static_cast<float>(g2) * 100.0f;
    default:
      return goals[2] + ((goals[3] / 100.0f) * static_cast<float>(money - g2)) /
                            static_cast<float>(g2 + 500) * 100.0f;
  }
}
