// Planning a day in few taps, in the real shop scene: stamina today and tomorrow on every card,
// friends dragged onto slots, and yesterday's plan repeated in one tap.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "planning/assignment_window.h"
#include "shopday/day_controller.h"
#include "state/game_state.h"
#include "state/texts.h"
#include "tests/core_parts.h"
#include "tests/scene_session.h"

namespace {

constexpr const char* kPlanFile = "/plan.json";

// A session on day `day` with these staminas, at the opened work-assignment window; a plan
// file and the language setting are written first when given.
struct Window {
  explicit Window(const std::array<int, 6>& stamina, int day = 5, const char* plan = nullptr,
                  const char* language = nullptr) {
    if (plan) s.write(kPlanFile, plan);
    if (language) s.write("/settings.json", std::string(R"({"language":")") + language + "\"}");
    s.load(SavedGame{.levelNum = day, .stamina = stamina});
    opened = s.continueToAssignment();
    w = engine::findObjectOfType<AssignmentWindow>();
  }
  std::string friendStamina(int c) const {
    return SceneSession::text("tFriendStamina" + std::to_string(c));
  }
  std::string slotStamina(int slot) const {
    return SceneSession::text("tSlotStamina" + std::to_string(slot));
  }
  // The slot tag on a friend's card, or "" while the friend holds none.
  std::string tag(int c) const {
    engine::Object* t = w->friendTags[c];
    return t->activeSelf() ? t->getInChildren<engine::Label>()->text : "";
  }
  [[nodiscard]] testing::AssertionResult drag(int c, int slot) {
    return s.run("drag friend" + std::to_string(c) + " slot" + std::to_string(slot));
  }
  SceneSession s;
  testing::AssertionResult opened = testing::AssertionFailure() << "not opened";
  AssignmentWindow* w = nullptr;
};

TEST(QuickPlanning, EveryCardShowsTodaysStaminaAndTomorrowsAfterTheChosenWork) {
  Window o({6, 5, 4, 3, 2, 1});
  ASSERT_TRUE(o.opened);
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(o.friendStamina(c), "体力 " + std::to_string(6 - c)) << "unplaced: today only";
    EXPECT_EQ(o.tag(c), "");
    EXPECT_EQ(o.slotStamina(c), "") << "an empty slot";
  }
  // me waits (6→4), pem cooks (4→1), kado rests (1→4), ora explores (5→6, the maximum).
  ASSERT_TRUE(
      o.s.run("tap bPositions0\ntap bNeedAssign0\ntap bConfirm\n"
              "tap bPositions2\ntap bNeedAssign2\ntap bConfirm\n"
              "tap bPositions3\ntap bNeedAssign5\ntap bConfirm\n"
              "tap bPositions5\ntap bNeedAssign1\ntap bConfirm"));
  const struct {
    int c, slot;
    const char *forecast, *tag;
  } placed[] = {{0, 0, "体力 6→4", "服务员"},
                {2, 2, "体力 4→1", "厨师"},
                {5, 3, "体力 1→4", "休息"},
                {1, 5, "体力 5→6", "探险"}};
  for (const auto& p : placed) {
    EXPECT_EQ(o.friendStamina(p.c), p.forecast);
    EXPECT_EQ(o.slotStamina(p.slot), p.forecast);
    EXPECT_EQ(o.tag(p.c), p.tag);
  }
  EXPECT_EQ(o.friendStamina(3), "体力 3");
  // The panel's choices forecast a day in the slot being filled: the chef's, −3.
  ASSERT_TRUE(o.s.run("tap bPositions2"));
  EXPECT_EQ(SceneSession::text("tIndiStamina3"), "体力 3→0");
  EXPECT_EQ(SceneSession::text("tIndiStamina4"), "体力 2→0");
  // Emptied again, the slot and the friend lose their forecast.
  ASSERT_TRUE(o.s.run("tap bNeedAssign6\ntap bConfirm"));
  EXPECT_EQ(o.slotStamina(2), "");
  EXPECT_EQ(o.friendStamina(2), "体力 4");
  EXPECT_EQ(o.tag(2), "");
}

// In a sentence a slot is named as the sentence says it: "the waiter slot", never "the
// Waiter slot", in the refusal and in yesterday's plan alike.
TEST(QuickPlanning, MessagesNameASlotAsASentenceDoes) {
  struct LanguageBack {
    Language was = texts::language();
    ~LanguageBack() { texts::setLanguage(was); }
  } back;
  Window o({1, 6, 2, 6, 6, 6}, 5, R"({"day":4,"slots":[0,1,2,3,4,5]})", "en");
  ASSERT_TRUE(o.opened);
  EXPECT_EQ(SceneSession::text("tYesterday"),
            "Yesterday's plan, except waiter, chef: too tired today");
  ASSERT_TRUE(o.drag(0, 1));
  EXPECT_EQ(SceneSession::text("dragHint"),
            "Berry is too tired for the waiter slot (it needs 2 stamina)");
}

TEST(QuickPlanning, AFriendDraggedOntoASlotTakesItWhenTheStaminaAllows) {
  Window o({6, 6, 6, 6, 1, 2});
  ASSERT_TRUE(o.opened);
  ASSERT_TRUE(o.drag(0, 2));
  EXPECT_EQ(o.w->charAtPosition(2), Character::me);
  EXPECT_EQ(theState().positions[0], WorkPosition::chef);
  EXPECT_EQ(o.w->positionImages[2]->picture, o.w->spriteChars[0]);
  EXPECT_EQ(o.tag(0), "厨师");

  // Dragged on to another slot, the friend leaves the first one empty.
  ASSERT_TRUE(o.drag(0, 0));
  EXPECT_EQ(o.w->charAtPosition(0), Character::me);
  EXPECT_EQ(o.w->charAtPosition(2), Character::none);
  EXPECT_EQ(o.w->positionImages[2]->picture, o.w->spriteChars[6]);
  EXPECT_EQ(theState().positions[0], WorkPosition::waiter);

  // The rules of picking hold: nisa (1) may not wait tables, kado (2) may not cook; the line
  // above the cards says why.
  EXPECT_EQ(SceneSession::text("dragHint"), "也可以把伙伴拖到岗位上");
  ASSERT_TRUE(o.drag(4, 1));
  EXPECT_EQ(o.w->charAtPosition(1), Character::none);
  EXPECT_EQ(SceneSession::text("dragHint"), "可可的体力不够当服务员（需要体力 2）");
  ASSERT_TRUE(o.drag(5, 2));
  EXPECT_EQ(o.w->charAtPosition(2), Character::none);
  EXPECT_EQ(theState().positions[5], WorkPosition::none);
  EXPECT_EQ(SceneSession::text("dragHint"), "布丁的体力不够当厨师（需要体力 3）");
  EXPECT_EQ(o.w->dragHintLabel->color, o.w->refusedColour);
  // Dropped beside the slots, nothing changes; the picture is back on its card.
  const engine::Vec2 home =
      o.w->friendTags[1]->parent()->child("head")->get<engine::RectTransform>()->pos;
  ASSERT_TRUE(o.s.run("drag friend1 friend3"));
  EXPECT_EQ(theState().positions[1], WorkPosition::none);
  EXPECT_EQ(o.w->friendTags[1]->parent()->child("head")->get<engine::RectTransform>()->pos, home);

  // A friend dropped on a held slot takes it; the one there is free again.
  ASSERT_TRUE(o.drag(1, 0));
  EXPECT_EQ(SceneSession::text("dragHint"), "也可以把伙伴拖到岗位上");
  EXPECT_EQ(o.w->dragHintLabel->color, o.w->hintColour);
  EXPECT_EQ(o.w->charAtPosition(0), Character::ora);
  EXPECT_EQ(theState().positions[0], WorkPosition::none);
  EXPECT_EQ(o.tag(0), "");

  // Six drags make a whole plan, and Start opens the café.
  EXPECT_FALSE(o.w->startGameButton->interactable());
  ASSERT_TRUE(o.drag(0, 1) && o.drag(2, 2) && o.drag(4, 3) && o.drag(5, 4) && o.drag(3, 5));
  EXPECT_TRUE(o.w->startGameButton->interactable());
  ASSERT_TRUE(o.s.run("tap bStartGame\nwait 0.1"));
  EXPECT_TRUE(o.s.level().levelStarted);
}

TEST(QuickPlanning, StartRemembersThePlanAndTheNextDayRepeatsItInOneTap) {
  Window o({6, 6, 6, 6, 6, 6}, 3);
  ASSERT_TRUE(o.opened);
  EXPECT_FALSE(SceneSession::shown("bYesterday")) << "no plan yet";
  EXPECT_TRUE(SceneSession::shown("guide"));
  ASSERT_TRUE(o.s.startDayByTaps({4, 1, 5, 0, 3, 2}));
  EXPECT_EQ(o.s.read(kPlanFile), R"({"day":3,"slots":[4,1,5,0,3,2]})");
  // The four save files keep their own contents: the plan is only in its file.
  for (const char* f : {"/progress.json", "/chars.json", "/inventory.json"})
    EXPECT_EQ(o.s.read(f).find("slots"), std::string::npos) << f;

  // Day 4, everyone rested enough for the same jobs.
  o.s.load(SavedGame{.levelNum = 4, .stamina = {6, 5, 4, 6, 6, 3}});
  ASSERT_TRUE(o.s.continueToAssignment());
  AssignmentWindow* w = engine::findObjectOfType<AssignmentWindow>();
  EXPECT_TRUE(SceneSession::shown("bYesterday"));
  EXPECT_FALSE(SceneSession::shown("guide"));
  EXPECT_EQ(SceneSession::text("tYesterday"), "一键沿用昨天的安排");
  ASSERT_TRUE(o.s.run("tap bYesterday"));
  const std::array<Character, 6> plan{Character::nisa, Character::ora, Character::kado,
                                      Character::me,   Character::tuv, Character::pem};
  for (int s = 0; s < 6; ++s) EXPECT_EQ(w->charAtPosition(s), plan[s]) << "slot " << s;
  EXPECT_TRUE(w->startGameButton->interactable());
  ASSERT_TRUE(o.s.run("tap bStartGame\nwait 0.1"));
  EXPECT_TRUE(o.s.level().levelStarted);
  EXPECT_EQ(o.s.level().chefChar, Character::kado);
}

TEST(QuickPlanning, YesterdaysPlanSaysWhichSlotsItCannotFillAndLeavesThemOpen) {
  // me (1) can no longer wait tables, pem (2) no longer cook.
  Window o({1, 6, 2, 6, 6, 6}, 5, R"({"day":4,"slots":[0,1,2,3,4,5]})");
  ASSERT_TRUE(o.opened);
  EXPECT_EQ(SceneSession::text("tYesterday"), "可以沿用昨天的安排，但服务员、厨师今天体力不足");
  EXPECT_EQ(o.w->yesterdayBlockedSlots(), (std::vector<int>{0, 2}));
  // Tapped after a pick of the player's own: the whole plan replaces it.
  ASSERT_TRUE(o.s.run("tap bPositions5\ntap bNeedAssign0\ntap bConfirm\ntap bYesterday"));
  const std::array<Character, 6> after{Character::none, Character::ora,  Character::none,
                                       Character::tuv,  Character::nisa, Character::kado};
  for (int s = 0; s < 6; ++s) EXPECT_EQ(o.w->charAtPosition(s), after[s]) << "slot " << s;
  EXPECT_FALSE(o.w->startGameButton->interactable());
  // Two more picks finish the day's plan.
  ASSERT_TRUE(o.drag(2, 0));
  ASSERT_TRUE(o.s.run("tap bPositions2\ntap bNeedAssign0\ntap bConfirm"));
  EXPECT_FALSE(o.w->startGameButton->interactable()) << "me (1) may not cook either";
  ASSERT_TRUE(o.s.run("tap bPositions5\ntap bNeedAssign6\ntap bConfirm"));
  ASSERT_TRUE(o.drag(5, 2));
  ASSERT_TRUE(o.drag(0, 5));
  EXPECT_TRUE(o.w->startGameButton->interactable());
}

TEST(QuickPlanning, TwoBlockedSlotsOfOneJobAreNamedOnce) {
  Window o({1, 0, 6, 6, 6, 6}, 5, R"({"day":4,"slots":[0,1,2,3,4,5]})");
  ASSERT_TRUE(o.opened);
  EXPECT_EQ(SceneSession::text("tYesterday"), "可以沿用昨天的安排，但服务员今天体力不足");
}

// The line beside yesterday's plan and its button follow every change of the assignment: a
// pick, a drag, Back, an emptied slot and the plan itself.
TEST(QuickPlanning, ThePlanLineFollowsEveryChange) {
  const std::string fits = "一键沿用昨天的安排", inPlace = "已沿用昨天的安排",
                    noChef = "可以沿用昨天的安排，但厨师今天体力不足";
  struct Step {
    const char* script;
    std::string line;
    bool offered;  // the button takes a tap
  };
  const struct {
    const char* what;
    std::array<int, 6> stamina;
    std::vector<Step> steps;
  } cases[] = {
      {"everyone rested",
       {6, 6, 6, 6, 6, 6},
       {{"", fits, true},
        {"tap bYesterday", inPlace, false},
        {"drag friend0 slot1", fits, true},  // me takes ora's place
        {"tap bYesterday", inPlace, false},
        {"tap bPositions3\ntap bAssignBack", inPlace, false}}},
      {"pem too tired to cook",
       {6, 6, 2, 6, 6, 6},
       {{"", noChef, true},
        {"tap bPositions2\ntap bNeedAssign5\ntap bConfirm", fits, true},  // kado cooks
        {"tap bPositions2\ntap bAssignBack", fits, true},
        {"tap bPositions2\ntap bNeedAssign6\ntap bConfirm", noChef, true},  // nobody cooks
        {"tap bYesterday", noChef, false},
        {"drag friend3 slot2", fits, true},  // tuv leaves her rest to cook
        {"tap bPositions3\ntap bNeedAssign2\ntap bConfirm", fits, true},
        {"tap bYesterday", noChef, false}}},
  };
  for (const auto& c : cases) {
    Window o(c.stamina, 5, R"({"day":4,"slots":[0,1,2,3,4,5]})");
    ASSERT_TRUE(o.opened) << c.what;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(std::string(c.what) + ", after \"" + step.script + "\"");
      ASSERT_TRUE(o.s.run(step.script));
      EXPECT_EQ(SceneSession::text("tYesterday"), step.line);
      EXPECT_EQ(o.w->yesterdayButton->interactable(), step.offered);
    }
  }
}

// Yesterday's chef, too tired to cook but not to wait, placed by hand in the waiter's slot that
// the plan cannot fill either: the plan leaves her there.
TEST(QuickPlanning, YesterdaysPlanKeepsAPickInASlotItCannotFill) {
  Window o({1, 6, 2, 6, 6, 6}, 5, R"({"day":4,"slots":[0,1,2,3,4,5]})");
  ASSERT_TRUE(o.opened);
  ASSERT_TRUE(o.drag(2, 0));
  EXPECT_EQ(SceneSession::text("tYesterday"), "可以沿用昨天的安排，但厨师今天体力不足");
  ASSERT_TRUE(o.s.run("tap bYesterday"));
  const std::array<Character, 6> after{Character::pem, Character::ora,  Character::none,
                                       Character::tuv, Character::nisa, Character::kado};
  for (int s = 0; s < 6; ++s) EXPECT_EQ(o.w->charAtPosition(s), after[s]) << "slot " << s;
  EXPECT_FALSE(o.w->yesterdayButton->interactable());
}

TEST(QuickPlanning, OnlyYesterdaysPlanIsOffered) {
  const struct {
    const char* plan;
    bool offered;
  } cases[] = {
      {R"({"day":4,"slots":[0,1,2,3,4,5]})", true},
      {R"({"day":5,"slots":[0,1,2,3,4,5]})", true},  // today's, the day left before its end
      {R"({"day":2,"slots":[0,1,2,3,4,5]})", false},
      {R"({"day":4,"slots":[0,1,2,3,4,4]})", false},  // damaged
      {"{", false},
  };
  for (const auto& c : cases) {
    Window o({6, 6, 6, 6, 6, 6}, 5, c.plan);
    ASSERT_TRUE(o.opened);
    EXPECT_EQ(SceneSession::shown("bYesterday"), c.offered) << c.plan;
    EXPECT_EQ(SceneSession::shown("tYesterday"), c.offered) << c.plan;
    EXPECT_NE(SceneSession::shown("guide"), c.offered) << c.plan;
  }
}

TEST(QuickPlanning, ANewCampaignPlansItsSecondDayInOneTap) {
  // Played as a player would: the first day planned by taps and ended, the summary, the
  // preparation screen, and the second day planned with the one tap of yesterday's plan.
  SceneSession s;
  ASSERT_TRUE(s.newGameToAssignment());
  ASSERT_TRUE(s.startDayByTaps({0, 1, 2, 3, 4, 5}));
  ASSERT_TRUE(
      s.run("tap bComplete\nwait-for wSummary 5\ntap wSummary/bContinue\n"
            "wait-for bContinue 5\ntap bContinue\nwait-for wInitWnd 10\nwait 0.1"));
  EXPECT_EQ(theState().progress, 2);
  EXPECT_EQ(SceneSession::text("tYesterday"), "一键沿用昨天的安排");
  ASSERT_TRUE(s.run("tap bYesterday\ntap bStartGame\nwait 0.1"));
  DayController& lm = s.level();
  EXPECT_TRUE(lm.levelStarted);
  EXPECT_EQ(lm.waiterChars[0], Character::me);
  EXPECT_EQ(lm.waiterChars[1], Character::ora);
  EXPECT_EQ(lm.chefChar, Character::pem);
  EXPECT_EQ(lm.exploreChar, Character::kado);
}

}  // namespace
