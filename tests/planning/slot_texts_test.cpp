// The slot cards and the panel's rule lines say the numbers of the tuning file, in the words
// the texts were written with.
#include <gtest/gtest.h>

#include "planning/assign_panel_status.h"
#include "tests/flow/day_session.h"

namespace {

TEST(SlotTexts, CardsAndRulesCarryTheTuningNumbers) {
  DaySession s({.saved = SavedGame{}});
  ASSERT_TRUE(s.continueToAssignment());
  const auto* status = engine::findObjectOfType<AssignPanelStatus>();
  ASSERT_NE(status, nullptr);
  struct Slot {
    const char* need;
    const char* effect;
    const char* rule;
  };
  const Slot slots[6] = {
      {"需要体力 2", "体力 −2", "服务员需要体力 2，营业后体力 −2"},
      {"需要体力 2", "体力 −2", "服务员需要体力 2，营业后体力 −2"},
      {"需要体力 3", "体力 −3", "厨师需要体力 3，营业后体力 −3"},
      {nullptr, "体力 +3", "谁都可以休息，休息后体力 +3"},
      {nullptr, "体力 +3", "谁都可以休息，休息后体力 +3"},
      {nullptr, "+1 带回食材", "谁都可以探险，带回 1 份食材，体力 +1"},
  };
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE("slot " + std::to_string(i));
    const std::string card = "wInitWnd/slot" + std::to_string(i);
    if (slots[i].need) {
      EXPECT_EQ(DaySession::text(card + "/need"), slots[i].need);
    }
    EXPECT_EQ(DaySession::text(card + "/effect"), slots[i].effect);
    EXPECT_EQ(status->rules[i], slots[i].rule);
  }
  // The viewed friend's stamina out of the maximum; each choice today's and tomorrow's after a
  // day in the slot being filled (a waiter's, −2).
  ASSERT_TRUE(s.run("tap bPositions0\ntap bNeedAssign0"));
  EXPECT_EQ(DaySession::text("tStamina"), "体力6/6");
  EXPECT_EQ(DaySession::text("tIndiStamina0"), "体力 6→4");
}

}  // namespace
