/*
 * Builds the shop-day scene by creating objects, adding behaviours to them and joining these
 * through pointers, templates and numbers. The floor is made early because the kitchen, the
 * overlay, the waiters' orders and the day all take places from it. The DayController is the hub:
 * the helpers copy the floor's data and the tuning into it, and store the windows it opens later
 * as templates that hand it over on creation. The HUD and the intro follow, since they copy fields
 * the day must already hold. Checking the joined data comes last.
 */
#include "scenes/shop_scene.h"

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui_label.h"
#include "planning/assignment_window.h"
#include "planning/assignment_window_layout.h"
#include "planning/day_summary.h"
#include "planning/day_summary_layout.h"
#include "planning/day_target_line.h"
#include "planning/summary_badges.h"
#include "planning/summary_goal_hint.h"
#include "rules/goal_rules.h"
#include "scenes/game_options.h"
#include "scenes/persistent_core.h"
#include "scenes/shop_data_check.h"
#include "scenes/shop_decor.h"
#include "scenes/shop_floor.h"
#include "scenes/shop_layout.h"
#include "scenes/shop_templates.h"
#include "screens/confirm_dialog_layout.h"
#include "screens/day_target_tag.h"
#include "screens/intro_sequence.h"
#include "screens/intro_sequence_layout.h"
#include "screens/shop_hud.h"
#include "screens/shop_hud_layout.h"
#include "screens/tutorial.h"
#include "screens/tutorial_layout.h"
#include "shopday/day_controller.h"
#include "shopday/decor_manager.h"
#include "shopday/floor_overlay.h"
#include "shopday/kitchen.h"
#include "shopday/place_cursor.h"
#include "shopday/shop_colours.h"
#include "shopday/waiter_commands.h"
#include "state/game_state.h"
#include "state/record_keeper.h"
#include "state/settings_file.h"
#include "state/tuning.h"

namespace {
// A window the day opens: `handOver` gives its behaviours what they need before they wake.
engine::Template forTheDay(engine::Template make, std::function<void(engine::Object&)> handOver) {
  // Both functions are moved into the returned template, which therefore owns them and can be
  // called long after this helper has returned. Whatever handOver captured by reference must still
  // exist at each call.
  return [make = std::move(make),
          handOver = std::move(handOver)](engine::Object* parent) -> engine::Object& {
    engine::Object& root = make(parent);
    handOver(root);
    return root;
  };
}

// The windows the day opens, each handed the day before it wakes.
void giveTheDayItsWindows(DayController& day, RecordKeeper& records) {
  // The day is captured by reference, and day.state is read when the window is made, not here. The
  // day must therefore outlive the template, and its state must be set before the first window
  // opens.
  day.assignmentWindow = forTheDay(buildAssignmentWindow, [&day](engine::Object& root) {
    auto& window = *root.get<AssignmentWindow>();
    window.day = &day;
    window.messageWindow = buildConfirmDialog;
    root.get<DayTargetLine>()->state = day.state;
  });
  // This template also keeps a reference to the record keeper, so that has to live as long as the
  // day can still open its summary.
  day.summaryWindow = forTheDay(buildDaySummary, [&day, &records](engine::Object& root) {
    root.get<DaySummary>()->day = &day;
    auto& hint = *root.get<SummaryGoalHint>();
    hint.state = day.state;
    hint.day = &day;
    auto& badges = *root.get<SummaryBadges>();
    badges.day = &day;
    badges.state = day.state;
    badges.records = &records;
  });
  day.tutorial =
      forTheDay(buildTutorial, [&day](engine::Object& root) { root.get<Tutorial>()->day = &day; });
}

// The day's figures and signs, its floor and the designer's numbers.
void giveTheDayItsFloor(DayController& day, const ShopFloor& floor) {
  day.line = floor.line;
  day.tables = floor.tables;
  day.kitchen = floor.kitchen;
  // The index is the numeric value of Character, so waiterFigures[c] is the figure of that
  // character. This relies on the values running from 0 to kCharCount - 1.
  for (int c = 0; c < kCharCount; ++c)
    day.waiterFigures[c] = makeWaiterTemplate(static_cast<Character>(c));
  day.customerLooks = makeCustomerTemplates();
  day.dishes = makeDishTemplates();
  day.totalTableNum = tuning::totalTableNum;
  day.doorPos = floor.doorPos;
  day.leaveVia = floor.leaveVia;
  day.leavingLane = floor.leavingLane;
  day.companionAtDoor = shoplayout::companionAtDoor;
  day.figureRoom = shoplayout::figureRoom;
  day.singleExploreAmt = tuning::singleExploreAmt;
  day.oneCustomerEarning = tuning::oneCustomerEarning;
  // Must come after oneCustomerEarning is set, because the amount is built into the coin sign.
  // Made earlier, the sign would take whatever the field held before.
  day.signs = makeFloorSignTemplates(day.oneCustomerEarning);
  day.clock.digits = tuning::timeDigit;
  // The speed setting is read once, while the scene is built; this line does not follow a later
  // change in the settings.
  day.dayTimeScale = dayTimeScaleOf(currentSettings());
}

// The HUD and the intro above the floor.
void buildTheDaysScreens(DayController& day, const GameOptions& options, const GameCore& core) {
  engine::Object& screens = engine::createObject("ShopScreens");
  ShopHud& hud = buildShopHud(screens, options.debugInputs);
  hud.day = &day;
  // Copies the pointer out of the day, so day.commands must be set before this function runs.
  hud.commands = day.commands;
  hud.state = core.state;
  hud.saves = core.saves;
  hud.audio = core.audio;
  hud.messageWindow = buildConfirmDialog;
  day.hud = &hud.object();
  day.initPos = hud.initPos;
  // The tag goes under the same parent as the money label, so the HUD must be built first and the
  // label must already have a parent.
  DayTargetTag& target = buildDayTargetTag(*hud.curTurnMoneyLabel->object().parent());
  target.day = &day;
  target.state = core.state;
  day.closingBanner = buildClosingBanner;
  IntroSequence& intro = buildIntroSequence(screens);
  intro.day = &day;
  intro.audio = core.audio;
  day.intro = &intro.object();
}
}  // namespace

// In the order the scene's objects are made: the camera, the decor, the floor with its places,
// the tap overlay, the waiters' orders, the day, and the screens above them.
void buildShopScene(const GameOptions& options, const GameCore& core) {
  engine::Object& cameraObj = engine::createObject("Main Camera");
  cameraObj.position = shoplayout::cameraCentre;
  cameraObj.add<engine::Camera>().pixelsPerUnit = shoplayout::pixelsPerUnit;

  auto& decor = engine::createObject("DecorManager").add<DecorManager>();

  engine::Object& floorRoot = engine::createObject("ShopFloor");
  const ShopDecor room = buildShopDecor(floorRoot, decor);
  const ShopFloor floor = buildShopFloor(floorRoot);
  Kitchen& kitchen = *floor.kitchen;
  kitchen.lamps = room.kitchenLights;
  // Copies the colour table into the kitchen's own list and replaces whatever the list held.
  kitchen.lampColours.assign(shopcolours::cookingProgress.begin(),
                             shopcolours::cookingProgress.end());
  kitchen.decor = &decor;
  kitchen.audio = core.audio;

  auto& overlay = engine::createObject("MapManager").add<FloorOverlay>();
  overlay.overlayTile = makeOverlayTileTemplate();
  overlay.overlayContainer = floor.overlayContainer;
  overlay.ground = floor.ground;

  auto& commands = engine::createObject("PlayerController").add<WaiterCommands>();
  commands.overlay = &overlay;
  commands.audio = core.audio;
  commands.waiterTargetPos = floor.waiterTargetPos;
  // Like the day's speed, the choice of queued orders is taken from the settings at build time.
  commands.queueOrders = currentSettings().queuedOrders;

  auto& day = engine::createObject("LevelManager").add<DayController>();
  // The orders and the day point at each other. The orders were made first, so their side of the
  // link can only be filled in now.
  commands.day = &day;
  day.commands = &commands;
  day.decor = &decor;
  day.state = core.state;
  day.saves = core.saves;
  day.audio = core.audio;
  giveTheDayItsFloor(day, floor);
  giveTheDayItsWindows(day, *core.records);
  // The records count every recorded day, after the day's save.
  day.events.recorded.add([&day, core] {
    const GameState& s = *core.state;
    core.records->dayRecorded(s, day.moneyEarned(), day.numOfCustomersServed,
                              cakeTiers(s.money, s.moneyGoals));
  });

  auto& marks = engine::createObject("QueueMarks").add<QueueMarks>();
  // Points at the queue inside WaiterCommands rather than at a copy, so the marks follow the live
  // orders and the commands must outlive them.
  marks.queue = &commands.queue;
  marks.day = &day;

  auto& cursor = engine::createObject("PlaceCursor").add<PlaceCursor>();
  cursor.day = &day;
  cursor.commands = &commands;

  buildTheDaysScreens(day, options, core);

  // Runs last because it examines the day and the orders once their fields are filled. A problem
  // is only logged; the scene stays built.
  for (const auto& problem : checkShopData(day, commands))
    engine::logError("shop scene: " + problem);
}
