// Every text of every language in its box, at both text sizes: a player's walk through every
// screen and window looks at each frame's texts, and the texts the walk cannot bring up (the
// other moods' lines, the other endings, the other waiter states, ...) are laid out in the box
// that shows them. Every key of the table must have been seen somewhere: a new text is given
// its box here (`place`) when the walk does not bring it up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "planning/ending_screen.h"
#include "planning/prep_screen.h"
#include "planning/target_texts.h"
#include "state/settings_file.h"
#include "state/texts.h"
#include "tests/scene_session.h"
#include "tests/text_audit.h"

namespace {

// Two festivals in the records file: a three-tier cake, then a day's best below it.
constexpr const char* kTwoFestivals =
    R"({"bestDay":{"day":4,"income":250,"served":25,"date":"2027-01-02"},)"
    R"("campaign":{"day":0,"served":0},"festivals":[)"
    R"({"date":"2027-01-02","money":2300,"tiers":3,"goals":[800,1400,1900],)"
    R"("ingredients":[3,3,3,3,3,3],"served":230,)"
    R"("bestDay":{"day":4,"income":250,"served":25,"date":"2027-01-02"}},)"
    R"({"date":"2027-01-03","money":900,"tiers":1,"goals":[800,1400,1900],)"
    R"("ingredients":[0,1,0,2,0,1],"served":90,)"
    R"("bestDay":{"day":2,"income":120,"served":12,"date":"2027-01-03"}}]})";

struct Walk {
  SceneSession& s;
  TextAudit& audit;

  // Runs script lines, then looks at the frame.
  [[nodiscard]] testing::AssertionResult step(const std::string& script) {
    if (auto r = s.run(script); !r) return r;
    audit.look();
    return testing::AssertionSuccess();
  }
  // Lays out each text in the label found at `path` (shown or hidden).
  void place(const std::string& path, const std::vector<std::string>& texts) {
    engine::Object* o = SceneSession::any(path);
    const auto* label = o ? o->get<engine::Label>() : nullptr;
    if (!label) {
      ADD_FAILURE() << "no label at " << path;
      return;
    }
    for (const std::string& text : texts) audit.lookAs(*label, text);
  }
  void placeKeys(const std::string& path, const std::vector<std::string>& keys) {
    std::vector<std::string> out;
    for (const std::string& key : keys) out.push_back(texts::get(key));
    place(path, out);
  }

  // The label found at `path` keeps `text` on one line.
  void oneLine(const std::string& path, const std::string& text) {
    const engine::Object* o = SceneSession::any(path);
    const auto* label = o ? o->get<engine::Label>() : nullptr;
    if (!label) {
      ADD_FAILURE() << "no label at " << path;
      return;
    }
    const std::vector<std::string> lines = audit.linesOf(*label, text);
    EXPECT_EQ(lines.size(), 1u) << path << ": \"" << text << "\" wraps";
  }
  // No Latin word of `text` stands alone on a line in the label found at `path`.
  void noLoneWord(const std::string& path, const std::string& text) {
    const engine::Object* o = SceneSession::any(path);
    const auto* label = o ? o->get<engine::Label>() : nullptr;
    if (!label) {
      ADD_FAILURE() << "no label at " << path;
      return;
    }
    for (const std::string& line : audit.linesOf(*label, text)) {
      const bool latin = std::all_of(line.begin(), line.end(),
                                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
      EXPECT_FALSE(latin && line.find(' ') == std::string::npos)
          << path << ": \"" << line << "\" alone";
    }
  }

  [[nodiscard]] testing::AssertionResult tutorialPages(const std::string& window) {
    if (auto r = step("wait-for " + window + "/tutorialPages0 5"); !r) return r;
    for (int page = 1; page < 4; ++page)
      if (auto r = step("tap " + window + "/bNext\nwait 0.2"); !r) return r;
    if (auto r = step("tap " + window + "/bPrev\nwait 0.2"); !r) return r;
    return s.run("tap " + window + "/bClose\nwait 0.2");
  }

  [[nodiscard]] testing::AssertionResult mainMenu() {
    if (auto r = step("wait-for bNewGame 5\nwait 0.2"); !r) return r;
    // The menu's buttons each say their word on one line, as a player reads a row of them.
    for (const char* button :
         {"bNewGame", "bContinue", "bOptions", "bCredit", "bTutorial", "bQuit"})
      oneLine(std::string(button) + "/face/text",
              SceneSession::any(std::string(button) + "/face/text")->get<engine::Label>()->text);
    if (auto r = step("tap bOptions\nwait-for optionsWnd 2\nwait 0.2"); !r) return r;
    placeKeys("bLargeText/face/text", {"options.on", "options.off"});
    // The Controls page: waiting for a key, then a key another action has.
    if (auto r = step("tap bControls\nwait-for controlsWnd 2\nwait 0.2"); !r) return r;
    if (auto r = step("tap bKeys0\nwait 0.1"); !r) return r;
    if (auto r = step("key 1\nwait 0.1"); !r) return r;
    const std::string someAction = texts::get("controls.action.choose2");
    place("tControlsMessage",
          {texts::format("controls.bound", {{"key", "Backspace"}, {"action", someAction}}),
           texts::format("controls.reserved", {{"key", "Shift"}}),
           texts::format("controls.clash", {{"key", "Enter"}, {"action", someAction}}),
           texts::get("controls.resetDone")});
    if (auto r = s.run("tap bControlsBack\nwait 0.1"); !r) return r;
    if (auto r = step("tap bAssists\nwait-for assistsWnd 2\nwait 0.2"); !r) return r;
    if (auto r = s.run("tap bAssistsBack\nwait 0.1"); !r) return r;
    if (auto r = s.run("tap bOptionsBack\nwait 0.2"); !r) return r;
    if (auto r = step("tap bCredit\nwait-for creditWnd 2\nwait 0.2"); !r) return r;
    if (auto r = s.run("tap bCreditBack\nwait 0.2\ntap bTutorial\nwait 0.2"); !r) return r;
    return tutorialPages("cMain/Tutorial");
  }

  [[nodiscard]] testing::AssertionResult intro() {
    for (const char* script :
         {"tap bNewGame\nwait 0.1",  // the loading line
          "wait-for IntroManager 10\nwait 1", "wait-for IntroManager/bContinue 20",
          "tap IntroManager/bContinue\nwait 3.3"})  // the opening's caption
      if (auto r = step(script); !r) return r;
    return tutorialPages("cInGame/Tutorial");
  }

  [[nodiscard]] testing::AssertionResult assignment() {
    if (auto r = step("wait-for wInitWnd 10\nwait 0.2"); !r) return r;
    for (int slot = 0; slot < 6; ++slot) {
      if (auto r = step("tap bPositions" + std::to_string(slot) + "\nwait 0.1"); !r) return r;
      for (int c = 6; c >= 0; --c)
        if (auto r = step("tap bNeedAssign" + std::to_string(c) + "\nwait 0.05"); !r) return r;
      // The slot's own friend (slot i takes friend i) and OK.
      if (auto r = step("tap bNeedAssign" + std::to_string(slot) + "\ntap bConfirm\nwait 0.1"); !r)
        return r;
    }
    placeKeys("bNeedAssign0/tag/text", {"assign.placed", "assign.tooTired"});
    placeKeys("assignPanel/frame/title", {"assign.pickTitle"});  // before a slot names itself
    // A friend dropped on a slot their stamina cannot take.
    place("wInitWnd/frame/dragHint",
          {texts::format("assign.dropRefused", {{"name", texts::get("names.kado")},
                                                {"slot", texts::get("slot.waiter.name")},
                                                {"need", 3}})});
    // Yesterday's plan in one tap, from the second day on.
    placeKeys("bYesterday/face/text", {"assign.yesterday"});
    // Today's target: the widest numbers, the last day, the kind words, every tier held.
    using Kind = DayTarget::Kind;
    place("tDayTarget", {targettexts::beforeTheDay({Kind::onCourse, 3, 3000, 300, 10}),
                         targettexts::beforeTheDay({Kind::onCourse, 1, 10, 1, 2}),
                         targettexts::beforeTheDay({Kind::onCourse, 2, 3000, 300, 1}),
                         targettexts::beforeTheDay({Kind::outOfReach, 2, 0, 0, 3}),
                         targettexts::beforeTheDay({Kind::outOfReach, 0, 0, 0, 3}),
                         targettexts::beforeTheDay({Kind::allReached, 3, 0, 0, 3})});
    place("tYesterday", {texts::get("assign.yesterdayFits"), texts::get("assign.yesterdayInPlace"),
                         texts::format("assign.yesterdayBlocked",
                                       {{"slots", texts::get("slot.chef.name") +
                                                      texts::get("assign.listSeparator") +
                                                      texts::get("slot.waiter.name")}})});
    return step("wait 0.1");
  }

  [[nodiscard]] testing::AssertionResult shopDay() {
    for (const char* script : {"tap bStartGame\nwait 1",
                               "tap-world 8 2\nwait 0.2",  // nobody picked yet: the hint
                               "key 1\nwait 0.1",          // a waiter selected: the tag
                               "tap bSettings\nwait-for pauseWnd 2",
                               "tap pauseWnd/frame/bBackToMain\nwait-for cInGame/wConfirm 2"})
      if (auto r = step(script); !r) return r;
    // The hint names the buttons of a pad when one was used last.
    place("pickAWaiter/text",
          {texts::format("hud.pickAWaiter", {{"first", "L1"}, {"second", "R1"}}),
           texts::format("hud.pickAWaiter", {{"first", "LB"}, {"second", "RB"}})});
    // The confirmations are made from one template: each title and message in its box.
    placeKeys("cInGame/wConfirm/frame/ribbon/tTitle",
              {"hud.leaveTitle", "menu.newGameTitle", "assign.problemTitle"});
    placeKeys("cInGame/wConfirm/frame/tMessage",
              {"hud.leaveQuestion", "menu.newGameQuestion", "menu.quitQuestion",
               "notice.saveFailed.noSpace", "notice.saveFailed.notAllowed",
               "notice.saveFailed.other", "notice.alreadyRunning"});
    // The next-day warning: the rule, then the slot tomorrow could not fill.
    for (const char* why : {"assign.tomorrowNoChef", "assign.tomorrowNoWaiters"}) {
      const std::string warning =
          texts::get("assign.problemText") + "\n" + texts::format(why, {{"need", 3}});
      place("cInGame/wConfirm/frame/tMessage", {warning});
      noLoneWord("cInGame/wConfirm/frame/tMessage", warning);
    }
    // The second copy's message box says its words in a box of the system's: they fit here too.
    placeKeys("cInGame/wConfirm/frame/ribbon/tTitle",
              {"notice.saveFailedTitle", "menu.quitTitle", "notice.alreadyRunningTitle"});
    placeKeys("cInGame/wConfirm/frame/bCancel/face/text", {"notice.ok"});
    if (auto r = s.run("tap cInGame/wConfirm/frame/bCancel\nwait 0.1\ntap bResume\nwait 0.1"); !r)
      return r;
    for (int slot = 0; slot < 2; ++slot) {
      const std::string tab = "waiterTabsFull" + std::to_string(slot);
      placeKeys(tab + "/statusPlate/tWaiterStatus",
                {"hud.waiterBusy.seating", "hud.waiterBusy.serving", "hud.waiterBusy.free"});
    }
    place("tDayTargetTag", {texts::format("target.tag", {{"money", 3000}})});
    place("tCurTurn", {texts::count("hud.daysLeft", 0), texts::count("hud.daysLeft", 1),
                       texts::count("hud.daysLeft", 10)});
    // The kitchen with nothing ready: the waiter's bubble, whose box every bubble's word shares.
    if (auto r = step("tap kitchen\nwait-for notReadySign/tWord 15"); !r) return r;
    placeKeys("notReadySign/tWord",
              {"shop.sign.notReady", "shop.sign.tableTaken", "shop.sign.wrongTable",
               "shop.sign.lineEmpty", "shop.sign.nothingToDo", "shop.sign.handsFull",
               "shop.sign.leadDropped"});
    return testing::AssertionSuccess();
  }

  [[nodiscard]] testing::AssertionResult summaryAndPrep() {
    if (auto r = step("tap bComplete\nwait-for closingBanner 2\nwait 0.8"); !r) return r;
    if (auto r = step("wait-for wSummary 10\nwait 1"); !r) return r;
    place("tGoalHint",
          {texts::format("summary.toNextGoal", {{"money", 1000}}), texts::get("summary.allGoals"),
           texts::format("summary.festival", {{"tiers", 3}}), texts::get("summary.festivalNoCake"),
           texts::format("summary.securedNext", {{"cake", targettexts::cakeName(2)},
                                                 {"money", 3000},
                                                 {"next", targettexts::cakeName(3)}}),
           texts::format("summary.securedBeyond",
                         {{"cake", targettexts::cakeName(2)}, {"next", targettexts::cakeName(3)}}),
           texts::format("summary.onCourse",
                         {{"money", 3000}, {"days", 10}, {"cake", targettexts::cakeName(3)}}),
           texts::format("summary.behind",
                         {{"money", 3000}, {"days", 10}, {"cake", targettexts::cakeName(3)}}),
           texts::format("summary.lastDayAhead",
                         {{"money", 3000}, {"cake", targettexts::cakeName(3)}}),
           texts::format("target.outOfReach",
                         {{"next", targettexts::cakeName(3)}, {"cake", targettexts::cakeName(2)}}),
           texts::get("target.noTier")});
    place("tSummaryTarget",
          {texts::format("summary.targetMet", {{"money", 3000}}),
           texts::format("summary.targetMissed", {{"money", 3000}, {"short", 2990}})});
    placeKeys("tBestDay", {"summary.bestDay"});
    // The line on the assists a day was played with (off in this walk).
    place("tAssist",
          {texts::format("summary.assist",
                         {{"assists", texts::format("summary.assistSpeed", {{"speed", 60}}) +
                                          " · " + texts::get("summary.assistQueue")}})});
    for (int i = 0; i < 3; ++i)
      placeKeys("tGoalTiers" + std::to_string(i),
                {"summary.tier1", "summary.tier2", "summary.tier3"});
    if (auto r = step("tap wSummary/frame/bContinue\nwait-for bChar0 10\nwait 0.3"); !r) return r;
    for (int c = 0; c < 6; ++c)
      if (auto r = step("tap bChar" + std::to_string(c) + "\nwait 0.1"); !r) return r;
    std::vector<std::string> lines;
    for (const std::string& key : texts::keys(texts::language()))
      if (key.rfind("lines.", 0) == 0) lines.push_back(key);
    placeKeys("tCharDialog", lines);
    std::vector<std::string> next;
    for (const std::string& key : texts::keys(texts::language()))
      if (key.rfind("prep.next.", 0) == 0)
        next.push_back(
            texts::format(key, {{"n", 2}, {"ingredient", texts::get("ingredients.chocolate")}}));
    place("tNextIngredient", next);
    placeKeys("tNoCake", {"prep.noCake"});
    place("cPrep/prepBG/infoPanel/tNextGoal", {texts::get("goal.allDone")});
    placeKeys("cPrep/tLoading", {"prep.leaving"});
    return testing::AssertionSuccess();
  }
};

// Walks every screen in `language`; the texts that do not fit are reported as failures of
// their own, the walk fails at the first step it cannot take.
[[nodiscard]] testing::AssertionResult walkEverything(Language language, bool largeText) {
  SceneSession s(
      {.debug = true, .backend = SessionBackend::headless, .seed = 3, .saved = std::nullopt});
  Settings settings;
  settings.language = texts::code(language);
  settings.largeText = largeText;
  s.write(SettingsFile::fileName, SettingsFile::toJson(settings));
  s.restart();
  if (texts::language() != language)
    return testing::AssertionFailure() << "the game did not start in " << settings.language;

  TextAudit audit;
  Walk walk{s, audit};
  for (auto section :
       {&Walk::mainMenu, &Walk::intro, &Walk::assignment, &Walk::shopDay, &Walk::summaryAndPrep})
    if (auto r = (walk.*section)(); !r) return r;

  // The ending's captions, from a finished game.
  SavedGame finished;
  finished.levelNum = 11;
  finished.money = moneyForLayers(3);
  audit.closeFonts();
  s.load(finished);
  audit.reopenFonts();
  if (auto r = s.enterPrep(); !r) return r;
  audit.look();
  walk.placeKeys("endingTextFrame/caption",
                 {"ending.caption0", "ending.caption1", "ending.caption2", "ending.caption3"});

  // The album, with two finished festivals and the best day ever, and one played again.
  audit.closeFonts();
  s.write("/records.json", kTwoFestivals);
  s.restart();
  audit.reopenFonts();
  if (auto r = walk.step("wait-for bAlbum 5\nwait 0.2"); !r) return r;
  walk.oneLine("bAlbum/face/text", texts::get("album.open"));
  if (auto r = walk.step("tap bAlbum\nwait-for bPlayEnding 5\nwait 0.3"); !r) return r;
  if (auto r = walk.step("tap bAlbumNext\nwait-for bPlayEnding 5\nwait 0.3"); !r) return r;
  walk.place("tAlbumCake", {texts::get("album.noCake")});
  walk.place("tAlbumBestDay",
             {texts::format("album.bestDayValue", {{"day", 10}, {"income", 3000}})});
  walk.place("tBestEver", {texts::format("album.bestEver",
                                         {{"day", 10}, {"income", 3000}, {"date", "2027-12-31"}})});
  walk.placeKeys("tAlbumEmpty", {"album.empty"});
  if (auto r = walk.step("tap bPlayEnding\nwait 0.3"); !r) return r;
  if (auto r = walk.step("tap bBackToMain\nwait 0.2\ntap bAlbumBack\nwait-for bNewGame 5"); !r)
    return r;

  for (const std::string& problem : audit.problems()) ADD_FAILURE() << problem;
  for (const std::string& key : audit.unseenKeys())
    ADD_FAILURE() << "never on screen: " << key << " \"" << texts::get(key) << "\"";
  return testing::AssertionSuccess();
}

TEST(EveryTextFits, InEveryLanguageAtBothTextSizes) {
  const struct {
    Language language;
    bool largeText;
    const char* name;
  } cases[] = {{Language::zh, false, "Chinese"},
               {Language::zh, true, "Chinese, larger text"},
               {Language::en, false, "English"},
               {Language::en, true, "English, larger text"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(walkEverything(c.language, c.largeText));
  }
}

}  // namespace
