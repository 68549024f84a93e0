// The work-assignment window in the real shop scene: who may take which slot, the info panel,
// the money and next goal, Start only with all six placed, the next-day warning and the commit.
#include "planning/assignment_window.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "scenes/persistent_core.h"
#include "shopday/day_controller.h"
#include "shopday/decor_manager.h"
#include "shopday/waiter.h"
#include "shopday/waiter_commands.h"
#include "state/game_state.h"
#include "state/tuning.h"
#include "tests/core_parts.h"
#include "tests/flow/day_session.h"

namespace {

constexpr const char* kFullStamina = R"({"stamina":[6,6,6,6,6,6]})";

std::string progressOn(int levelNum) {
  return R"({"levelNum":)" + std::to_string(levelNum) +
         R"(,"isNewGame":false,"haveReadTutorial":true})";
}
std::string staminaOf(const std::array<int, 6>& s) {
  std::string out = R"({"stamina":[)";
  for (int i = 0; i < 6; ++i) out += (i ? "," : "") + std::to_string(s[i]);
  return out + "]}";
}
std::string moneyOf(int money) {
  return R"({"money":)" + std::to_string(money) + R"(,"ingredients":[1,2,3,4,5,6]})";
}

// Opens the window on day `levelNum` with these staminas and this money.
struct OpenWindow {
  explicit OpenWindow(const std::array<int, 6>& stamina = {6, 6, 6, 6, 6, 6}, int money = 50,
                      int levelNum = 2) {
    s.load(progressOn(levelNum), staminaOf(stamina), moneyOf(money));
    opened = s.continueToAssignment();
    w = engine::findObjectOfType<AssignmentWindow>();
  }
  bool choosable(int c) const { return w->pickButtons[c]->interactable(); }
  bool startEnabled() const { return w->startGameButton->interactable(); }
  DaySession s;
  testing::AssertionResult opened = testing::AssertionFailure() << "not opened";
  AssignmentWindow* w = nullptr;
};

TEST(AssignmentWindow, StaminaDecidesWhoMayTakeEachSlot) {
  // Today's staminas of me .. kado.
  OpenWindow o({0, 1, 2, 3, 4, 6});
  ASSERT_TRUE(o.opened);
  struct Case {
    int slot;
    std::array<bool, 6> choosable;
  };
  const Case cases[] = {
      {0, {false, false, true, true, true, true}},   // waiter: 2 or more
      {1, {false, false, true, true, true, true}},   // waiter
      {2, {false, false, false, true, true, true}},  // chef: 3 or more
      {3, {true, true, true, true, true, true}},     // rest: anyone
      {4, {true, true, true, true, true, true}},     // rest
      {5, {true, true, true, true, true, true}},     // explorer: anyone
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(o.s.run("tap bPositions" + std::to_string(c.slot)));
    EXPECT_TRUE(DaySession::shown("assignPanel"));
    for (int ch = 0; ch < 6; ++ch)
      EXPECT_EQ(o.choosable(ch), c.choosable[ch]) << "slot " << c.slot << " char " << ch;
    EXPECT_TRUE(o.choosable(6)) << "nobody is always a choice";
    ASSERT_TRUE(o.s.run("tap bAssignBack"));
    EXPECT_FALSE(DaySession::shown("assignPanel"));
  }
  // Each choice shows today's stamina and tomorrow's after a day in the slot opened last (the
  // explorer's: +1, up to the maximum).
  EXPECT_EQ(DaySession::text("tIndiStamina0"), "体力 0→1");
  EXPECT_EQ(DaySession::text("tIndiStamina5"), "体力 6→6");

  // A placed friend is no longer a choice for another slot, whatever its stamina.
  ASSERT_TRUE(o.s.run("tap bPositions3\ntap bNeedAssign5\ntap bConfirm\ntap bPositions0"));
  EXPECT_FALSE(o.choosable(5));
  EXPECT_TRUE(o.choosable(4));
}

TEST(AssignmentWindow, TheInfoPanelShowsTheViewedFriend) {
  OpenWindow o({6, 6, 2, 6, 6, 6});
  ASSERT_TRUE(o.opened);
  ASSERT_TRUE(o.s.run("tap bPositions3"));
  EXPECT_TRUE(DaySession::shown("tHint")) << "an empty slot opens on nobody";
  EXPECT_FALSE(DaySession::shown("goInfo"));

  ASSERT_TRUE(o.s.run("tap bNeedAssign2"));
  EXPECT_EQ(o.w->curViewChar(), Character::pem);
  EXPECT_FALSE(DaySession::shown("tHint"));
  EXPECT_EQ(DaySession::text("tName"), "薄荷");
  EXPECT_EQ(DaySession::text("tStamina"), "体力2/6");
  EXPECT_EQ(DaySession::text("tIngredientName"), "冰淇淋");
  EXPECT_EQ(o.w->charHeadImage->picture, "chars/pem_head.svg");
  EXPECT_EQ(o.w->ingredientImage->picture, "ingredients/ice_cream.svg");
  for (int c = 0; c < 6; ++c) EXPECT_EQ(o.w->cakeImages[c]->object().activeSelf(), c == 2) << c;

  // Viewing is not placing; Back leaves the slot empty.
  ASSERT_TRUE(o.s.run("tap bAssignBack"));
  EXPECT_EQ(o.w->charAtPosition(3), Character::none);
  EXPECT_EQ(o.w->positionImages[3]->picture, o.w->spriteChars[6]);
}

TEST(AssignmentWindow, MoneyAndTheNextGoal) {
  const std::array<int, 3> g = tuning::moneyGoals;
  struct Case {
    int money;
    std::string goal;
  };
  const Case cases[] = {
      {0, std::to_string(g[0])},    {g[0] - 1, std::to_string(g[0])}, {g[0], std::to_string(g[1])},
      {g[1], std::to_string(g[2])}, {g[2] - 1, std::to_string(g[2])}, {g[2], "已完成目标"},
      {g[2] + 999, "已完成目标"},
  };
  for (const Case& c : cases) {
    OpenWindow o({6, 6, 6, 6, 6, 6}, c.money);
    ASSERT_TRUE(o.opened);
    EXPECT_EQ(DaySession::text("tTotalIncome"), std::to_string(c.money));
    EXPECT_EQ(DaySession::text("tNextGoal"), c.goal) << "money " << c.money;
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(DaySession::text("tIngredientNum" + std::to_string(i)), std::to_string(i + 1));
  }
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every figure of the strip along the top sits clear of every icon there, so a stock of three
// digits is not drawn over its own or the next ingredient's picture.
TEST(AssignmentWindow, TheStripsFiguresLeaveItsIconsFree) {
  OpenWindow o;
  ASSERT_TRUE(o.opened);
  o.s.session().runtime().arrangeLayouts();
  engine::Object* strip = DaySession::any("wInitWnd/frame/status");
  ASSERT_NE(strip, nullptr);
  std::vector<std::pair<std::string, engine::Rect>> icons, figures;
  for (const auto& child : strip->children()) {
    auto r = engine::screenRectOf(*child);
    ASSERT_TRUE(r) << child->name();
    if (child->get<engine::Image>()) icons.emplace_back(child->name(), *r);
    if (child->get<engine::Label>() && child->name().front() == 't')
      figures.emplace_back(child->name(), *r);
  }
  ASSERT_EQ(icons.size(), 8u) << "money, goal and six ingredients";
  ASSERT_EQ(figures.size(), 8u) << "money, goal and six amounts";
  for (const auto& [f, fr] : figures)
    for (const auto& [i, ir] : icons) EXPECT_FALSE(overlap(fr, ir)) << f << " covers " << i;
}

TEST(AssignmentWindow, StartOnlyWithAllSixPlaced) {
  OpenWindow o;
  ASSERT_TRUE(o.opened);
  EXPECT_FALSE(o.startEnabled());
  ASSERT_TRUE(o.s.assign({0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(o.startEnabled());
  EXPECT_EQ(o.w->positionImages[2]->picture, "chars/pem_head.svg");

  struct Step {
    const char* taps;
    Character inSlot;  // occupant of slot 2 afterwards
    bool start;
    const char* why;
  };
  const Step steps[] = {
      {"tap bPositions2\ntap bConfirm", Character::pem, true,
       "an occupied slot opens on its occupant"},
      {"tap bPositions2\ntap bNeedAssign6\ntap bConfirm", Character::none, false,
       "nobody empties it"},
      {"tap bPositions2\ntap bNeedAssign2\ntap bConfirm", Character::pem, true, "placed again"},
  };
  for (const Step& st : steps) {
    ASSERT_TRUE(o.s.run(st.taps)) << st.why;
    EXPECT_EQ(o.w->charAtPosition(2), st.inSlot) << st.why;
    EXPECT_EQ(o.startEnabled(), st.start) << st.why;
    // The slot shows its occupant's head, or the empty-slot picture.
    EXPECT_EQ(o.w->positionImages[2]->picture, o.w->spriteChars[idx(st.inSlot)]) << st.why;
    EXPECT_EQ(theState().positions[idx(Character::pem)],
              st.inSlot == Character::pem ? WorkPosition::chef : WorkPosition::none)
        << st.why;
  }
  EXPECT_EQ(o.w->curViewChar(), Character::pem);

  // Swapping in another friend frees the occupant: Start waits until it is placed again.
  ASSERT_TRUE(o.s.run("tap bPositions3\ntap bNeedAssign6\ntap bConfirm"));
  ASSERT_TRUE(o.s.run("tap bPositions2\ntap bNeedAssign3\ntap bConfirm"));
  EXPECT_EQ(o.w->charAtPosition(2), Character::tuv);
  EXPECT_EQ(theState().positions[idx(Character::pem)], WorkPosition::none);
  EXPECT_FALSE(o.startEnabled());
  ASSERT_TRUE(o.s.run("tap bPositions3\ntap bNeedAssign2\ntap bConfirm"));
  EXPECT_EQ(theState().positions[idx(Character::pem)], WorkPosition::rest);
  EXPECT_TRUE(o.startEnabled());
}

// Today's staminas 2 3 3 1 0 0 with me and ora waiting, pem cooking, tuv and kado resting and
// nisa exploring leave 0 1 0 4 1 3: tomorrow nobody could join the two resters as a waiter.
constexpr std::array<int, 6> kTiredStamina{2, 3, 3, 1, 0, 0};
constexpr std::array<int, 6> kTiringCrew{0, 1, 2, 3, 5, 4};

TEST(AssignmentWindow, AnAssignmentThatSpoilsTomorrowIsRefusedWithAWarning) {
  OpenWindow o(kTiredStamina);
  ASSERT_TRUE(o.opened);
  ASSERT_TRUE(o.s.assign(kTiringCrew));
  ASSERT_TRUE(o.s.run("tap bStartGame\nwait 0.1"));
  ASSERT_TRUE(DaySession::shown("wInitWnd/wConfirm"));
  EXPECT_FALSE(o.w->nextRoundPlayable());
  EXPECT_EQ(DaySession::text("wConfirm/tTitle"), "工作分配问题");
  // The rule's own words, then the slot tomorrow could not fill: after 0 1 0 1 3 3 the two
  // resters could cook, but nobody else could wait tables.
  EXPECT_EQ(DaySession::text("wConfirm/tMessage"),
            "这样分配的话，明天的岗位会排不满，请重新分配\n"
            "明天凑不齐两位服务员（每位需要体力 2）");
  EXPECT_FALSE(DaySession::shown("wConfirm/bConfirm")) << "only Cancel";

  ASSERT_TRUE(o.s.run("tap wConfirm/bCancel\nwait 0.1"));
  EXPECT_FALSE(DaySession::shown("wConfirm"));
  EXPECT_TRUE(DaySession::shown("wInitWnd"));
  EXPECT_FALSE(o.s.level().levelStarted);
  EXPECT_EQ(o.s.level().waiter[0], nullptr);
  EXPECT_TRUE(engine::findObjectsOfType<Waiter>().empty());

  // Sending tuv exploring and resting nisa instead leaves 0 1 0 2 3 3: playable.
  ASSERT_TRUE(
      o.s.run("tap bPositions5\ntap bNeedAssign6\ntap bConfirm\n"
              "tap bPositions3\ntap bNeedAssign4\ntap bConfirm\n"
              "tap bPositions5\ntap bNeedAssign3\ntap bConfirm\n"
              "tap bStartGame\nwait 0.1"));
  EXPECT_FALSE(DaySession::shown("wConfirm"));
  EXPECT_TRUE(o.s.level().levelStarted);
}

TEST(AssignmentWindow, OnTheLastDayNoWarning) {
  OpenWindow o(kTiredStamina, 50, /*levelNum=*/10);
  ASSERT_TRUE(o.opened);
  ASSERT_TRUE(o.s.assign(kTiringCrew));
  ASSERT_TRUE(o.s.run("tap bStartGame\nwait 0.1"));
  EXPECT_FALSE(DaySession::any("wConfirm"));
  EXPECT_TRUE(o.s.level().levelStarted);
}

// The gear before the day: the settings (not a pause: nothing runs yet) with the volumes, then
// back to the plan as it was, by Back or by Esc; the day then opens with its clock running, and
// its gear pauses it.
TEST(AssignmentWindow, TheGearOpensTheSettingsAndClosingReturnsToThePlan) {
  for (const char* close : {"tap bResume", "key escape"}) {
    SCOPED_TRACE(close);
    OpenWindow o;
    ASSERT_TRUE(o.opened);
    ASSERT_TRUE(o.s.run("tap bPositions2\ntap bNeedAssign5\ntap bConfirm\ntap bSettings"));
    EXPECT_TRUE(DaySession::shown("pauseWnd"));
    EXPECT_EQ(DaySession::text("pauseWnd/frame/ribbon/title"), "设置");
    EXPECT_EQ(DaySession::text("bResume/face/text"), "返回");
    ASSERT_TRUE(o.s.run("tap pauseWnd/musicSlider 0.9 0.5"));
    const float music = DaySession::any("pauseWnd/musicSlider")->get<engine::Slider>()->value();
    EXPECT_GT(music, 0.7f);
    EXPECT_FLOAT_EQ(theAudio().musVol, music);
    EXPECT_FLOAT_EQ(nlohmann::json::parse(o.s.read("/vol.json")).at("musicVol").get<float>(),
                    music);

    ASSERT_TRUE(o.s.run(std::string(close) + "\nwait 0.1"));
    EXPECT_FALSE(DaySession::shown("pauseWnd"));
    EXPECT_TRUE(DaySession::shown("wInitWnd"));
    EXPECT_FALSE(DaySession::shown("assignPanel"));
    EXPECT_EQ(o.w->charAtPosition(2), Character::kado) << "the plan so far stays";

    ASSERT_TRUE(o.s.startDay());
    o.s.seconds(2.0);
    EXPECT_NE(DaySession::text("tCountdown"), "03:00") << "the clock runs";
    ASSERT_TRUE(o.s.run("tap bSettings"));
    EXPECT_EQ(DaySession::text("pauseWnd/frame/ribbon/title"), "暂停");
    EXPECT_EQ(DaySession::text("bResume/face/text"), "继续游戏");
  }
}

TEST(AssignmentWindow, TheGearLeadsBackToTheMenuAfterAQuestionAndKeepsNothingOfThePlan) {
  OpenWindow o;
  ASSERT_TRUE(o.opened);
  const std::string names[] = {"/progress.json", "/chars.json", "/inventory.json"};
  std::vector<std::string> before;
  for (const auto& n : names) before.push_back(o.s.read(n));
  ASSERT_TRUE(
      o.s.run("tap bPositions0\ntap bNeedAssign0\ntap bConfirm\n"
              "tap bSettings\ntap bBackToMain\nwait-for wConfirm 2"));
  EXPECT_EQ(DaySession::text("wConfirm/tTitle"), "真的要离开吗？");
  ASSERT_TRUE(o.s.run("tap wConfirm/bCancel\nwait 0.1"));
  EXPECT_TRUE(DaySession::shown("pauseWnd")) << "Cancel keeps the settings open";

  ASSERT_TRUE(o.s.run("tap bBackToMain\ntap wConfirm/bConfirm\nwait-for bContinue 5"));
  EXPECT_EQ(engine::activeScene(), 0);
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(o.s.read(names[i]), before[i]) << names[i];
  // The same day again, with an empty plan.
  ASSERT_TRUE(o.s.continueToAssignment());
  AssignmentWindow* w = engine::findObjectOfType<AssignmentWindow>();
  EXPECT_EQ(w->charAtPosition(0), Character::none);
  EXPECT_EQ(theState().progress, 2);
}

// The gear lies under the window's own layers: a tap there while one is open does nothing.
TEST(AssignmentWindow, ThePickPanelAndTheWarningCoverTheGear) {
  const struct {
    const char* what;
    std::array<int, 6> stamina;
    const char* open;
  } cases[] = {
      {"pick panel", {6, 6, 6, 6, 6, 6}, "tap bPositions0"},
      {"warning", kTiredStamina, "tap bStartGame\nwait-for wInitWnd/wConfirm 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OpenWindow o(c.stamina);
    ASSERT_TRUE(o.opened);
    ASSERT_TRUE(o.s.assign(kTiringCrew));
    ASSERT_TRUE(o.s.run(std::string(c.open) + "\ntap bSettings\nwait 0.1"));
    EXPECT_FALSE(DaySession::shown("pauseWnd"));
  }
}

TEST(AssignmentWindow, StartCommitsTheRolesAndTheLowerNumberedWaiterIsWaiterZero) {
  OpenWindow o;
  ASSERT_TRUE(o.opened);
  // Slot 0 gets nisa, slot 1 ora; kado cooks, me and tuv rest, pem explores.
  ASSERT_TRUE(o.s.startDay({4, 1, 5, 0, 3, 2}));
  DayController& lm = o.s.level();
  EXPECT_FALSE(DaySession::shown("wInitWnd"));
  EXPECT_TRUE(lm.levelStarted);
  EXPECT_EQ(lm.waiterChars[0], Character::ora);
  EXPECT_EQ(lm.waiterChars[1], Character::nisa);
  EXPECT_EQ(lm.chefChar, Character::kado);
  EXPECT_EQ(lm.restChar[0], Character::me);
  EXPECT_EQ(lm.restChar[1], Character::tuv);
  EXPECT_EQ(lm.exploreChar, Character::pem);
  const std::array<WorkPosition, 6> positions{WorkPosition::rest,     WorkPosition::waiter,
                                              WorkPosition::explorer, WorkPosition::rest,
                                              WorkPosition::waiter,   WorkPosition::chef};
  EXPECT_EQ(theState().positions, positions);

  // Two waiter figures, each at its own marker, heading for it; the HUD tabs in the same order.
  EXPECT_EQ(engine::findObjectsOfType<Waiter>().size(), 2u);
  for (int j = 0; j < 2; ++j) {
    ASSERT_NE(lm.waiter[j], nullptr);
    engine::Object* marker = o.s.player().waiterTargetPos[j];
    EXPECT_EQ(lm.waiter[j]->target, marker);
    EXPECT_EQ(lm.waiter[j]->charIdx, j);
  }
  EXPECT_EQ(DaySession::text("waiterTabs0/tWaiterNameTag"), "小橘");
  EXPECT_EQ(DaySession::text("waiterTabs1/tWaiterNameTag"), "可可");
  // The neon sign flashes the two waiters' colours in turn.
  DecorManager& decor = *o.s.level().decor;
  const float flash = decor.signColorSwitchTime;
  EXPECT_EQ(decor.neonSignExpand->color, decor.neonSignColor[idx(Character::ora)]);
  o.s.seconds(flash);
  EXPECT_EQ(decor.neonSignExpand->color, decor.neonSignColor[idx(Character::nisa)]);
  o.s.seconds(flash);
  EXPECT_EQ(decor.neonSignExpand->color, decor.neonSignColor[idx(Character::ora)]);
  // The chef's cake on the menu board.
  EXPECT_EQ(o.s.level().decor->menuBoardInfo->picture,
            o.s.level().decor->menuBoardContent[idx(Character::kado)]);
}

}  // namespace
