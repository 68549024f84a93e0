// Renders the keys' and pads' screens for looking at: the focus ring on the main menu, the
// highlight on the shop's floor, queued orders' marks and the Controls page.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "shopday/place_cursor.h"
#include "state/settings_file.h"
#include "tests/flow/day_session.h"
#include "tests/screenshots.h"

namespace {

DaySession::Options rendered() {
  return {.debug = false, .backend = SessionBackend::headless};
}

// From the menu to the open café by Enter alone: New game, Skip, the tutorial's pages, each
// slot's first free friend and OK, Open café.
std::string intoTheShopByKeys() {
  std::string s =
      "wait-for bNewGame 5\nwait 0.2\nkey enter\nwait-for IntroManager/bSkip 10\nwait 0.2\n"
      "key enter\nwait-for Tutorial/bClose 10\nwait 0.2\n"
      "key enter\nkey enter\nkey enter\nkey enter\nwait-for wInitWnd 10\nwait 0.2\n";
  for (int i = 0; i < 19; ++i) s += "key enter\n";
  return s + "wait 1\n";
}

TEST(InputScreenshot, TheFocusRingOnTheMenu) {
  DaySession s(rendered());
  ASSERT_TRUE(s.run("wait-for bNewGame 5\nwait 0.2\nkey tab\nwait 0.5"));
  ASSERT_TRUE(engine::focus().ringShown());
  EXPECT_EQ(engine::focus().focused()->object().name(), "bNewGame");
  ASSERT_TRUE(shoot(s, "focus_menu.png"));
}

TEST(InputScreenshot, TheHighlightOnTheShopFloor) {
  DaySession s(rendered());
  ASSERT_TRUE(s.run(intoTheShopByKeys() + "key 1\nwait 6\nkey enter\nwait 2\nkey tab\nwait 0.3"));
  const auto* cursor = engine::findObjectOfType<PlaceCursor>();
  ASSERT_NE(cursor, nullptr);
  EXPECT_TRUE(cursor->shown());
  EXPECT_EQ(cursor->at(), PlaceId::table0);
  ASSERT_TRUE(shoot(s, "focus_shop.png"));
}

TEST(InputScreenshot, QueuedOrdersMarkedOnTheFloor) {
  DaySession s(rendered());
  Settings settings;
  settings.queuedOrders = true;
  s.write(SettingsFile::fileName, SettingsFile::toJson(settings));
  s.restart();
  ASSERT_TRUE(s.run(intoTheShopByKeys() +
                    "key 1\nwait 6\ntap waitLine\ntap table0\ntap kitchen\nwait 0.5"));
  EXPECT_TRUE(DaySession::shown("queueMark00"));
  EXPECT_TRUE(DaySession::shown("queueMark01"));
  ASSERT_TRUE(shoot(s, "shop_queued.png"));
}

TEST(InputScreenshot, TheControlsPage) {
  DaySession s(rendered());
  ASSERT_TRUE(
      s.run("wait-for bNewGame 5\nwait 0.2\ntap bOptions\ntap bControls\n"
            "wait-for controlsWnd 2\nwait 0.2\nkey down\nkey down\nwait 0.3"));
  ASSERT_TRUE(engine::focus().ringShown());
  EXPECT_EQ(engine::focus().focused()->object().name(), "bKeys1");
  ASSERT_TRUE(shoot(s, "controls.png"));
}

}  // namespace
