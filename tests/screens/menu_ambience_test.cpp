#include "screens/menu_ambience.h"

#include <gtest/gtest.h>

#include <optional>

#include "scenes/game_options.h"
#include "scenes/main_menu_scene.h"
#include "state/core_world.h"
#include "state/settings_file.h"

namespace {

constexpr int kFps = 60;

struct AmbientMenu {
  explicit AmbientMenu(bool reducedMotion) : wasReduced(currentSettings().reducedMotion) {
    currentSettings().reducedMotion = reducedMotion;
    world.emplace([](const GameCore& core) {
      buildMainMenuScene(GameOptions{false, CAKECAFE_VERSION}, core);
    });
    world->boot();
    ambience = engine::findObjectOfType<MenuAmbience>();
  }
  ~AmbientMenu() { currentSettings().reducedMotion = wasReduced; }

  // Whether any of the frames over the next `seconds` differs from the one before it.
  bool moves(float seconds) {
    bool moved = false;
    engine::DrawList last = world->rt.lastFrame();
    for (int i = 0; i < static_cast<int>(seconds * kFps); ++i) {
      world->step();
      moved = moved || world->rt.lastFrame() != last;
      last = world->rt.lastFrame();
    }
    return moved;
  }
  bool resting() const {
    for (engine::Animator* piece : ambience->pieces)
      if (piece->getBool("play")) return false;
    return true;
  }

  bool wasReduced;
  std::optional<CoreWorld> world;
  MenuAmbience* ambience = nullptr;
};

}  // namespace

// The steam and twinkles play as the menu opens, then the menu holds one picture; input plays
// them again, and so does a long rest. With reduced motion the picture never moves.
TEST(MenuAmbience, PlaysOnOpeningAndInputThenRests) {
  AmbientMenu m(false);
  ASSERT_NE(m.ambience, nullptr);
  ASSERT_EQ(m.ambience->pieces.size(), 3u);
  EXPECT_TRUE(m.moves(2));
  EXPECT_FALSE(m.resting());
  m.moves(6);  // the opening ends with each piece's round
  EXPECT_TRUE(m.resting());
  EXPECT_FALSE(m.moves(10));

  m.world->press({1500, 900});  // on the café picture, away from every button
  m.world->release();
  EXPECT_FALSE(m.resting());
  EXPECT_TRUE(m.moves(1));
  m.moves(5);
  EXPECT_TRUE(m.resting());

  m.world->drag({1510, 880});  // a pointer moving over the menu counts too
  EXPECT_FALSE(m.resting());
  m.moves(5);
  ASSERT_TRUE(m.resting());

  EXPECT_FALSE(m.moves(m.ambience->restSeconds - 3));  // resting for about 2 s already
  EXPECT_TRUE(m.moves(3));                             // one round by itself
  m.moves(3);
  EXPECT_TRUE(m.resting());
}

TEST(MenuAmbience, ReducedMotionKeepsTheMenuStill) {
  AmbientMenu m(true);
  EXPECT_TRUE(m.resting());
  EXPECT_FALSE(m.moves(3));
  m.world->tap(engine::Vec2{1500, 900});
  EXPECT_FALSE(m.moves(2));
  EXPECT_FALSE(m.moves(m.ambience->restSeconds + 1));
}
