/*
 * Assembles the shop day's objects in one pass: camera, decor, floor, the overlay, waiter and day
 * controllers, then the HUD and the intro. The decor and floor builders return handles to what
 * they made, and these go into the controllers' public fields, so the builders have to run before
 * the controllers are filled in. A closing check reads the wired controllers.
 */
#include "scenes/shop_scene.h"

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/object.h"
#include "scenes/game_options.h"
#include "scenes/shop_colours.h"
#include "scenes/shop_data_check.h"
#include "scenes/shop_decor.h"
#include "scenes/shop_floor.h"
#include "scenes/shop_layout.h"
#include "scenes/shop_screens.h"
#include "scenes/shop_templates.h"
#include "screens/intro_sequence.h"
#include "screens/shop_hud.h"
#include "shopday/day_controller.h"
#include "shopday/decor_manager.h"
#include "shopday/floor_overlay.h"
#include "shopday/waiter_commands.h"
#include "state/tuning.h"

namespace {
// The day's designer-set numbers.
}  // namespace

void buildShopScene(const GameOptions& options) {
  engine::Object& cameraObj = engine::createObject("Main Camera");
  cameraObj.position = shoplayout::cameraCentre;
  cameraObj.add<engine::Camera>().pixelsPerUnit = shoplayout::pixelsPerUnit;

  // The decor claims DecorManager::decor on its first frame, before the places take it.
  engine::Object& decorObj = engine::createObject("DecorManager");
  auto& decor = decorObj.add<DecorManager>();

  engine::Object& floorRoot = engine::createObject("ShopFloor");
  const ShopDecor room = buildShopDecor(floorRoot, decor);
  const ShopFloor floor = buildShopFloor(floorRoot);

  auto& map = engine::createObject("MapManager").add<FloorOverlay>();
  map.pOverlayTilePrefab = makeOverlayTileTemplate();
  map.overlayContainer = floor.overlayContainer;
  map.ground = floor.ground;

  auto& player = engine::createObject("PlayerController").add<WaiterCommands>();
  player.waiterAtObjPos = floor.waiterAtObjPos;
  player.secondWaiterAtObjPos = floor.secondWaiterAtObjPos;
  player.waiterTargetPos = floor.waiterTargetPos;

  // The day controller takes pieces from nearly all the steps around it: templates to create
  // figures from, tuning numbers, and the places and lights built above.
  auto& level = engine::createObject("LevelManager").add<DayController>();
  level.pCustomer = makeCustomerTemplates();
  level.pFood = makeDishTemplates();
  level.pSign = makeFloorSignTemplates();
  level.totalTableNum = tuning::totalTableNum;
  level.linePos = floor.linePos;
  level.doorPos = floor.doorPos;
  level.leaveVia = floor.leaveVia;
  level.companionAtDoor = shoplayout::companionAtDoor;
  level.figureRoom = shoplayout::figureRoom;
  level.cookingProgress.assign(shopcolours::cookingProgress.begin(),
                               shopcolours::cookingProgress.end());
  level.cookingProgressLights = room.kitchenLights;
  level.singleExploreAmt = tuning::singleExploreAmt;
  level.oneCustomerEarning = tuning::oneCustomerEarning;
  level.timeDigit = tuning::timeDigit;
  level.interactiveObjs = floor.places;

  engine::Object& screens = engine::createObject("ShopScreens");
  // Both screens hang under one root, and the controller receives their objects, not the
  // components. buildIntro hands its object back inactive, so the intro stays hidden until
  // something activates it.
  ShopHud& hud = buildShopHud(screens, options.debugInputs);
  level.hud = &hud.object();
  level.initPos = hud.initPos;
  level.intro = &buildIntro(screens).object();

  // Runs last because it judges the finished wiring. Problems are logged one by one and do not
  // stop the scene from loading.
  for (const auto& problem : checkShopData(level, player))
    engine::logError("shop scene: " + problem);
}
