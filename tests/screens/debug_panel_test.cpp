/*
 * Checks that the debug panel exists in the main menu only when debug inputs are on, and that its
 * bracket keys resize the rect beside it and write the height to a label.
 */
#include "screens/debug_panel.h"

#include <gtest/gtest.h>

#include "scenes/game_options.h"
#include "scenes/main_menu_scene.h"
#include "state/core_world.h"

namespace {

using engine::Key;

TEST(DebugPanel, ExistsOnlyWithDebugInputs) {
  for (bool debug : {false, true}) {
    CoreWorld world([debug](const GameCore& core) {
      buildMainMenuScene(GameOptions{.debugInputs = debug}, core);
    });
    world.boot();
    EXPECT_EQ(engine::findObjectOfType<DebugPanel>() != nullptr, debug);
  }
}

TEST(DebugPanel, BracketKeysSetTheSizeAndShowTheHeight) {
  CoreWorld world;
  world.boot();
  engine::Object& element = engine::createObject("TEST");
  auto& rect = element.add<engine::RectTransform>();
  rect.size = {40, 40};
  auto& test = element.add<DebugPanel>();
  test.height = &engine::createObject("height", &element).add<engine::Label>();
  world.step();

  struct Step {
    std::vector<Key> keys;  // going down in the same frame
    engine::Vec2 size;
    const char* height;
  };
  // The rows run in order on one panel, so each starts from the size the last one left: x expects
  // 500 again because it changes nothing. With both brackets down in one frame, the right one
  // decides.
  const Step steps[] = {
      {{Key::leftBracket}, {100, 100}, "100"},
      {{Key::leftBracket}, {100, 100}, "100"},
      {{Key::rightBracket}, {100, 500}, "500"},
      {{Key::leftBracket, Key::rightBracket}, {100, 500}, "500"},
      {{Key::x}, {100, 500}, "500"},
  };
  for (const Step& s : steps) {
    world.keys(s.keys);
    EXPECT_EQ(rect.size, s.size);
    EXPECT_EQ(test.height->text, s.height);
  }
}

}  // namespace
