// Pieces of the shop scene on their own: the overlay tiles, the scene data check and the
// facing rule of the walking figures.
#include <gtest/gtest.h>

#include <string>

#include "engine/animator.h"
#include "engine/tilemap.h"
#include "scenes/shop_data_check.h"
#include "scenes/shop_templates.h"
#include "shopday/floor_overlay.h"
#include "tests/shopday/shop_session.h"

namespace {
bool mentions(const std::vector<std::string>& problems, const std::string& part) {
  for (const auto& p : problems)
    if (p.find(part) != std::string::npos) return true;
  return false;
}

std::string joined(const std::vector<std::string>& problems) {
  std::string out;
  for (const auto& p : problems) out += p + "; ";
  return out;
}
}  // namespace

// Tiles are laid top row first, left to right, one per painted cell, centred, holes skipped.
TEST(ScenePieces, OverlayTilesTopRowFirstHolesSkipped) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  engine::Object& mapObj = engine::createObject("testGround");
  mapObj.position = {20, 0, 0};
  auto& ground = mapObj.add<engine::TileMap>();
  ground.setTile(0, 0, "shop/floor_wood.svg");
  ground.setTile(1, 0, "shop/floor_wood.svg");  // (2, 0) stays a hole
  ground.setTile(3, 0, "shop/floor_wood.svg");
  ground.setTile(1, 2, "shop/floor_wood.svg");  // row 1 is empty
  engine::Object& container = engine::createObject("testOverlay");
  auto& map = engine::createObject("testMap").add<FloorOverlay>();
  map.overlayTile = makeOverlayTileTemplate();
  map.overlayContainer = &container;
  map.ground = &ground;
  s.frames(1);

  std::vector<engine::Vec3> placed;
  for (const auto& tile : container.children()) placed.push_back(tile->worldPosition());
  const std::vector<engine::Vec3> expected{
      ground.cellCenterWorld(1, 2, 0), ground.cellCenterWorld(0, 0, 0),
      ground.cellCenterWorld(1, 0, 0), ground.cellCenterWorld(3, 0, 0)};
  EXPECT_EQ(placed, expected);
  EXPECT_EQ(expected[1], (engine::Vec3{20.5f, 0.5f, 0}));
  for (const auto& tile : container.children()) EXPECT_EQ(tile->layer, 9);
}

// The shop's own floor: one tile per cell of the 16 × 5 floor, the top-left one first.
TEST(ScenePieces, ShopFloorIsCoveredByTiles) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  const auto tiles = s.findAll<OverlayTile>([](OverlayTile&) { return true; });
  ASSERT_EQ(tiles.size(), 80u);
  EXPECT_EQ(tiles.front()->object().worldPosition(), (engine::Vec3{0.5f, 4.5f, 0}));
  EXPECT_EQ(tiles.back()->object().worldPosition(), (engine::Vec3{15.5f, 0.5f, 0}));
}

// The shop as built passes the check; each broken piece is named.
TEST(ScenePieces, DataCheckNamesWhatIsMissing) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  for (const auto& line : engine::logLines())
    EXPECT_EQ(line.find("shop scene: "), std::string::npos) << line;  // the check at build time
  auto& lm = s.level();
  auto& pc = s.player();
  EXPECT_TRUE(checkShopData(lm, pc).empty()) << joined(checkShopData(lm, pc));
  for (const auto& tmpl : lm.waiterFigures)
    EXPECT_TRUE(checkWaiterTemplate(tmpl).empty()) << joined(checkWaiterTemplate(tmpl));

  struct Case {
    const char* name;
    std::function<void()> breakIt, mendIt;
    const char* named;
  };
  Table& table3 = *lm.tables[3];
  Kitchen& kitchen = *lm.kitchen;
  const auto tables = lm.tables;
  const auto standSpots = table3.standSpots;
  const auto seats = table3.seats;
  const auto lamps = kitchen.lamps;
  const auto colours = kitchen.lampColours;
  const auto kitchenSpots = kitchen.waiterSpots;
  engine::Object* const door = lm.doorPos;
  const auto templates = lm.customerLooks;
  const Case cases[] = {
      {"a table short", [&] { lm.tables[5] = nullptr; }, [&] { lm.tables = tables; },
       "table5 missing"},
      {"tables out of order", [&] { std::swap(lm.tables[1], lm.tables[2]); },
       [&] { lm.tables = tables; }, "table1 out of order"},
      {"a table without its second stand spot", [&] { table3.standSpots[1] = nullptr; },
       [&] { table3.standSpots = standSpots; }, "table3 standSpots1 missing"},
      {"a table seat missing", [&] { table3.seats[0] = nullptr; }, [&] { table3.seats = seats; },
       "table3 seats0 missing"},
      {"five lamps", [&] { kitchen.lamps.pop_back(); }, [&] { kitchen.lamps = lamps; },
       "kitchen lamps: 5 of 6"},
      {"two colours", [&] { kitchen.lampColours.resize(2); },
       [&] { kitchen.lampColours = colours; }, "kitchen lampColours: 2 of 3 colours"},
      {"no door", [&] { lm.doorPos = nullptr; }, [&] { lm.doorPos = door; }, "doorPos missing"},
      {"no second waiter's spot at the kitchen", [&] { kitchen.waiterSpots[1] = nullptr; },
       [&] { kitchen.waiterSpots = kitchenSpots; }, "kitchen waiterSpots1 missing"},
      {"a customer without its seated back picture",
       [&] {
         const engine::Template real = templates[0];
         lm.customerLooks[0] = [real](engine::Object* parent) -> engine::Object& {
           engine::Object& o = real(parent);
           o.get<Customer>()->backSeatPicture = nullptr;
           return o;
         };
       },
       [&] { lm.customerLooks = templates; }, "customer template: backSeatPicture missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.breakIt();
    const auto problems = checkShopData(lm, pc);
    EXPECT_TRUE(mentions(problems, c.named)) << joined(problems);
    c.mendIt();
  }
  EXPECT_TRUE(checkShopData(lm, pc).empty()) << joined(checkShopData(lm, pc));
}

// A waiter template without its table-number label or agent is named.
TEST(ScenePieces, DataCheckNamesWhatAWaiterTemplateLacks) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  const engine::Template real = s.level().waiterFigures[0];
  const engine::Template noLabel = [real](engine::Object* parent) -> engine::Object& {
    engine::Object& o = real(parent);
    o.get<Waiter>()->tableNumLabel = nullptr;
    return o;
  };
  EXPECT_TRUE(mentions(checkWaiterTemplate(noLabel), "waiter template: tTableNum missing"));
  EXPECT_TRUE(mentions(checkWaiterTemplate({}), "waiter template missing"));
}

// The figure turns to where it walks: mirrored left or right, front or back view. Walking
// straight up or down it keeps its side, walking straight across its view.
TEST(ScenePieces, FacingFollowsTheWalk) {
  struct Case {
    engine::Vec2 step;
    float scaleBefore, scaleAfter;
    bool upBefore, upAfter;
  };
  const Case cases[] = {
      {{-1, -1}, 1, -1, true, false}, {{-1, 1}, 1, -1, false, true},
      {{1, -1}, -1, 1, true, false},  {{1, 1}, -1, 1, false, true},
      {{0, 1}, -1, -1, false, true},  {{-1, 0}, 0.5f, 0.5f, false, false},
      {{1, 0}, -1, 1, true, true},
  };
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  auto& w = s.waiter(0);
  auto* anim = w.charAnimation();
  const engine::Vec3 from{2.2f, 1.6f, 0};  // open floor left of the tables
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step.x) + ", " + std::to_string(c.step.y));
    w.object().setWorldPosition(from);
    w.target->setWorldPosition(from);
    w.object().get<engine::PathAgent>()->searchPath();  // plan from where it now stands
    s.seconds(0.2);
    anim->charGFX->scale = {c.scaleBefore, 1, 1};
    anim->charAnimator->setBool("isUp", c.upBefore);
    w.target->setWorldPosition(from + engine::Vec3{c.step.x * 0.7f, c.step.y * 0.7f, 0});
    s.seconds(0.1);
    EXPECT_EQ(anim->charGFX->scale.x, c.scaleAfter);
    EXPECT_EQ(anim->charAnimator->getBool("isUp"), c.upAfter);
    // Standing again, it keeps that facing.
    s.seconds(1.0);
    EXPECT_EQ(anim->charGFX->scale.x, c.scaleAfter);
    EXPECT_EQ(anim->charAnimator->getBool("isUp"), c.upAfter);
  }
  anim->charGFX->scale = {1, 1, 1};
}
