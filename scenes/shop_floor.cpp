#include "scenes/shop_floor.h"

#include <optional>
#include <string>

#include "engine/collider.h"
#include "engine/nav_grid.h"
#include "engine/tilemap.h"
#include "scenes/shop_layout.h"
#include "shopday/floor_nav.h"
#include "shopday/kitchen.h"
#include "shopday/shop_colours.h"
#include "shopday/table.h"
#include "shopday/waiting_line.h"
#include "widgets/world_sprite.h"

namespace {
namespace L = shoplayout;

constexpr int obstacleLayer = 6, placeLayer = 7;
constexpr int floorOrder = -10, floorMarkOrder = 1, furnitureOrder = 10, plateOrder = 11;
constexpr int markerOrder = 3;

// An obstacle the figures walk around; a tap on it is refused.
void obstacle(engine::Object& parent, const std::string& name, engine::Vec2 centre,
              engine::Vec2 size) {
  engine::Object& o = marker(parent, name, {centre.x, centre.y, 0});
  o.layer = obstacleLayer;
  o.add<engine::BoxCollider2D>().size = size;
}

// A place the player taps to send the selected waiter to its waiter spot.
template <class PlaceKind>
PlaceKind& place(engine::Object& parent, const std::string& name, PlaceId id, engine::Vec3 pos,
                 engine::Vec2 areaOffset, engine::Vec2 areaSize) {
  engine::Object& o = marker(parent, name, pos);
  o.layer = placeLayer;
  auto& area = o.add<engine::BoxCollider2D>();
  area.offset = areaOffset;
  area.size = areaSize;
  auto& at = o.add<PlaceKind>();
  at.id = id;
  return at;
}

// A walking grid over the floor `map`, less the obstacles and `keepOut`.
engine::NavGrid& walkingGrid(engine::Object& on, engine::TileMap& map,
                             std::optional<engine::Rect> keepOut = {}) {
  auto& grid = on.add<engine::NavGrid>();
  grid.origin = {0, 0};
  grid.width = L::floorColumns;
  grid.height = L::floorRows;
  grid.nodesPerUnit = 4;
  auto& nav = on.add<FloorNav>();
  nav.grid = &grid;
  nav.floor = &map;
  nav.keepOut = keepOut;
  return grid;
}

void buildGround(engine::Object& root, ShopFloor& floor) {
  engine::Object& ground = root.addChild("ground");
  auto& map = ground.add<engine::TileMap>();
  map.sortingOrder = floorOrder;
  for (int y = 0; y < L::floorRows; ++y)
    for (int x = 0; x < L::floorColumns; ++x) map.setTile(x, y, "shop/floor_wood.svg");
  // The boards are drawn as one picture of the whole floor rather than eighty cells: the same
  // look at a fraction of the drawing work. The map keeps its cells for the overlay and the
  // walking grid.
  map.setEnabled(false);
  still(worldSprite(ground, "boards", "shop/floor_boards.svg", {0, L::floorRows, 0},
                    {L::floorColumns * L::pixelsPerUnit, L::floorRows * L::pixelsPerUnit},
                    pivot::topLeft, floorOrder));
  floor.ground = &map;
  floor.overlayContainer = &root.addChild("overlayContainer");

  walkingGrid(ground, map);
  // Leaving pairs walk on a floor without the line, so that no way out, nor a step around
  // another figure, takes them through it. Made second: every other walker keeps the first.
  floor.leavingLane = &walkingGrid(ground.addChild("leavingLane"), map, L::lineBand);
}

void buildObstacles(engine::Object& root) {
  engine::Object& walls = root.addChild("obstacles");
  // The back wall needs no collider: the walking grid ends with the floor, and a tap on the
  // wall, outside the floor, is a tap on nothing.
  obstacle(walls, "counter", {13.5f, 4.75f}, {5.2f, 1.1f});
  // The box is 0.4 high and centred 0.2 above the foot, so its lower edge is at the foot and does
  // not reach in front of the plant. The display case does the same with 0.9 and 0.45.
  for (size_t i = 0; i < L::plantFoot.size(); ++i)
    obstacle(walls, "plant" + std::to_string(i), {L::plantFoot[i].x, L::plantFoot[i].y + 0.2f},
             {0.6f, 0.4f});
  obstacle(walls, "displayCase", {L::displayCaseFoot.x, L::displayCaseFoot.y + 0.45f},
           {3.0f, 0.9f});
}

void buildLine(engine::Object& root, ShopFloor& floor) {
  floor.doorPos = &marker(root, "doorPos", L::doorPos);
  for (size_t k = 0; k < L::leaveVia.size(); ++k)
    floor.leaveVia.push_back(&marker(root, "leaveVia" + std::to_string(k), L::leaveVia[k]));
  auto& line = place<WaitingLine>(root, "waitLine", PlaceId::waitLine, {}, L::lineAreaCentre,
                                  L::lineAreaSize);
  floor.line = &line;
  for (size_t k = 0; k < L::linePos.size(); ++k) {
    engine::Object& spot = marker(root, "linePos" + std::to_string(k), L::linePos[k]);
    still(worldSprite(spot, "mark", "shop/line_spot.svg", {}, {80, 40}, pivot::centre,
                      floorMarkOrder));
    line.spots.push_back(&spot);
  }
}

Table& buildTable(engine::Object& root, int t) {
  const engine::Vec3 foot = L::tableFoot[t];
  auto& table = place<Table>(root, "table" + std::to_string(t), static_cast<PlaceId>(t + 1), foot,
                             {0, L::tableSize.y / 2}, L::tableSize);
  table.number = t;
  engine::Object& o = table.object();
  worldSprite(o, "tableGFX", "shop/table.svg", {}, {200, 150}, pivot::bottomCentre, furnitureOrder,
              true);
  engine::Object& blocked = marker(o, "obstacle", {});
  blocked.layer = obstacleLayer;
  auto& box = blocked.add<engine::BoxCollider2D>();
  box.offset = L::tableObstacleCentre;
  box.size = L::tableObstacleSize;

  table.standSpots = {&marker(o, "cusObjStandPos0", L::followerStand),
                      &marker(o, "cusObjStandPos1", L::customerStand)};
  table.seats = {&marker(o, "seatPos0", L::frontSeat), &marker(o, "seatPos1", L::backSeat)};
  table.dishSpot = &marker(o, "foodPos", L::dishOnTable);
  auto& plate = worldSprite(o, "plate", "food/plate.svg", L::dishOnTable - engine::Vec3{0, 0.1f, 0},
                            {90, 40}, pivot::bottomCentre, plateOrder);
  plate.object().setActive(false);
  table.plate = &plate.object();
  // The number sits on the table's cream tag. Its object stands at the table's foot so that it
  // sorts with the table: figures in front and the pair seated on the near side cover it.
  constexpr engine::Vec2 numberSize{36, 28};
  const float numberHeight = L::units(numberSize.y);
  auto& number =
      worldSprite(o, "tableNumberGFX", "shop/table_num_" + std::to_string(t + 1) + ".svg", {},
                  numberSize, {0.5f, 0.5f - L::numberPlate.y / numberHeight}, furnitureOrder, true);
  table.numberTag = &number.object();
  return table;
}

void buildKitchen(engine::Object& root, ShopFloor& floor) {
  const engine::Vec3 centre{L::kitchenAreaCentre.x, L::kitchenAreaCentre.y, 0};
  floor.kitchen =
      &place<Kitchen>(root, "kitchen", PlaceId::kitchen, centre, {}, L::kitchenAreaSize);
}

void buildWaiterSpots(engine::Object& root, ShopFloor& floor) {
  engine::Object& spots = root.addChild("waiterSpots");
  std::vector<engine::Vec3> at{L::waiterAtLine}, second{L::secondWaiterAtLine};
  for (const auto& foot : L::tableFoot) {
    at.push_back(foot + L::waiterAtTable);
    second.push_back(foot + L::secondWaiterAtTable);
  }
  at.push_back(L::waiterAtKitchen);
  second.push_back(L::secondWaiterAtKitchen);
  // In PlaceId order: the line, the six tables, the kitchen.
  std::vector<Place*> places{floor.line};
  places.insert(places.end(), floor.tables.begin(), floor.tables.end());
  places.push_back(floor.kitchen);
  for (size_t i = 0; i < at.size(); ++i) {
    places[i]->waiterSpots = {
        &marker(spots, "waiterAtObjPos" + std::to_string(i), at[i]),
        &marker(spots, "secondWaiterAtObjPos" + std::to_string(i), second[i])};
  }
  for (size_t j = 0; j < L::waiterStart.size(); ++j) {
    auto& flag = worldSprite(root, "waiterTargetPos" + std::to_string(j), "shop/target_marker.svg",
                             L::waiterStart[j], {60, 60}, {0.5f, 12.0f / 60.0f}, markerOrder);
    flag.color = shopcolours::marker;
    floor.waiterTargetPos.push_back(&flag.object());
  }
}
}  // namespace

ShopFloor buildShopFloor(engine::Object& root) {
  ShopFloor floor;
  buildGround(root, floor);
  buildObstacles(root);
  buildLine(root, floor);
  engine::Object& tables = root.addChild("tables");
  for (int t = 0; t < kTableCount; ++t) floor.tables[t] = &buildTable(tables, t);
  buildKitchen(root, floor);
  buildWaiterSpots(root, floor);
  return floor;
}
