#include "state/game_state.h"

#include <gtest/gtest.h>

#include "audio/audio_manager.h"
#include "state/core_world.h"
#include "state/save_files.h"
#include "state/tuning.h"
#include "tests/core_parts.h"

namespace {

// Pairs of file name and content for a started game, with level, flags, money and both volumes
// unlike the new-game values. The names start with a slash because CoreWorld::path appends them
// straight to the directory string.
const char* kInProgress[][2] = {
    {"/progress.json", R"({"levelNum":4,"isNewGame":false,"haveReadTutorial":true})"},
    {"/chars.json", R"({"stamina":[1,2,3,4,5,6]})"},
    {"/inventory.json", R"({"money":420,"ingredients":[6,5,4,3,2,1]})"},
    {"/vol.json", R"({"SFXVol":0.25,"musicVol":1.0})"},
};

// Has to run before scene 0 loads, as that is when the records are read.
void writeInProgress(const CoreWorld& world) {
  for (auto& [name, text] : kInProgress) world.write(name, text);
}

// The start-up happens as the main menu scene loads, before any first frame: the records are
// read, the state copied, the volumes applied and the music started, so the menu's first frame
// already shows the saved state.
TEST(GameState, StartUpIsDoneBeforeTheMenusFirstFrame) {
  CoreWorld world;
  writeInProgress(world);
  engine::loadScene(0);

  world.step();  // the scene loads at the end of this frame: wakes and the scene-loaded handler
  ASSERT_NE(world.core.state, nullptr);
  GameState& gm = *world.core.state;
  SaveFiles& data = *world.core.saves;
  AudioManager& audio = *world.core.audio;
  EXPECT_TRUE(data.doneInit);
  EXPECT_EQ(data.progData.levelNum, 4);
  EXPECT_TRUE(gm.doneInit);
  EXPECT_EQ(gm.progress, 4);
  EXPECT_FALSE(gm.isNewGame);
  EXPECT_TRUE(gm.haveReadTutorial);
  EXPECT_EQ(gm.money, 420);
  EXPECT_EQ(gm.stamina, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(gm.ingredientAmt, (std::vector<int>{6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(audio.musVol, 1.0f);
  EXPECT_EQ(audio.sfxVol, 0.25f);
  EXPECT_FLOAT_EQ(world.audio().gain(engine::AudioGroup::music), 0.0f);
  EXPECT_NEAR(world.audio().gain(engine::AudioGroup::effects), -12.04f, 0.01f);
  EXPECT_NE(world.audio().music().find("heartbeat"), std::string::npos);
  EXPECT_TRUE(gm.gameInProgress());
}

TEST(GameState, FreshStartIsANewGameWithTheDefaults) {
  CoreWorld world;
  world.boot();
  GameState& gm = *world.core.state;
  EXPECT_TRUE(gm.doneInit);
  EXPECT_EQ(gm.progress, tuning::originalLevel);
  EXPECT_TRUE(gm.isNewGame);
  EXPECT_EQ(gm.money, tuning::originalMoney);
  EXPECT_EQ(gm.stamina, std::vector<int>(6, tuning::originalStamina));
  EXPECT_EQ(gm.ingredientAmt, std::vector<int>(6, tuning::originalIngredient));
  EXPECT_TRUE(world.files().empty());
}

// The state is the game's own: the records change only when the save files write it.
TEST(GameState, TheRecordsFollowTheStateOnlyWhenSaved) {
  CoreWorld world;
  world.boot();
  GameState& gm = *world.core.state;
  SaveFiles& data = *world.core.saves;
  gm.stamina[idx(Character::ora)] = 3;
  gm.ingredientAmt[idx(Ingredient::cookie)] = 7;
  EXPECT_EQ((*data.charData.stamina)[idx(Character::ora)], tuning::originalStamina);
  EXPECT_EQ((*data.inventoryData.ingredients)[idx(Ingredient::cookie)], 0);
  ASSERT_TRUE(data.saveGame(gm));
  EXPECT_EQ(*data.charData.stamina, gm.stamina);
  EXPECT_EQ(*data.inventoryData.ingredients, gm.ingredientAmt);
  EXPECT_EQ(world.read("/chars.json"), R"({"stamina":[6,3,6,6,6,6]})");
}

// New game: the state back to its new-game values and the three game files written; the
// tutorial flag, the day's positions and the volumes stay.
TEST(GameState, ANewGameWritesTheThreeGameFilesAndKeepsTheTutorialFlag) {
  CoreWorld world;
  writeInProgress(world);
  world.boot();
  GameState& gm = *world.core.state;
  gm.positions[idx(Character::me)] = WorkPosition::chef;

  gm.resetToNewGame();
  world.core.saves->saveGame(gm);

  EXPECT_EQ(gm.progress, tuning::originalLevel);
  EXPECT_TRUE(gm.isNewGame);
  EXPECT_EQ(gm.money, tuning::originalMoney);
  EXPECT_TRUE(gm.haveReadTutorial);
  EXPECT_EQ(gm.positions[idx(Character::me)], WorkPosition::chef);
  EXPECT_EQ(world.read("/chars.json"), R"({"stamina":[6,6,6,6,6,6]})");
  EXPECT_EQ(world.read("/inventory.json"), R"({"money":0,"ingredients":[0,0,0,0,0,0]})");
  EXPECT_EQ(world.read("/progress.json"),
            R"({"levelNum":1,"isNewGame":true,"haveReadTutorial":true})");
  EXPECT_EQ(world.read("/vol.json"), R"({"SFXVol":0.25,"musicVol":1.0})");
}

TEST(GameState, ANewGameOnAFreshInstallWritesExactlyThreeFiles) {
  CoreWorld world;
  world.boot();
  world.core.state->resetToNewGame();
  world.core.saves->saveGame(*world.core.state);
  EXPECT_EQ(world.files(),
            (std::vector<std::string>{"chars.json", "inventory.json", "progress.json"}));
}

TEST(GameState, SceneChangesStartTheSceneMusic) {
  CoreWorld world;
  world.boot();
  // Starting from the menu, the track changes on every load in this order; scene 2 and the menu
  // share one track.
  const std::pair<int, const char*> cases[] = {
      {1, "cafe"}, {2, "heartbeat"}, {1, "cafe"}, {0, "heartbeat"}};
  for (auto [scene, track] : cases) {
    world.audio().clearCalls();
    world.load(scene, 5);  // long enough for the menu's checks: they start no second track
    EXPECT_EQ(engine::activeScene(), scene);
    EXPECT_NE(world.audio().music().find(track), std::string::npos) << "scene " << scene;
    int plays = 0;
    // Adds 1 for each recorded call that started music since clearCalls().
    for (auto& call : world.audio().calls()) plays += call.what == "playMusic";
    EXPECT_EQ(plays, 1) << "scene " << scene;
  }
}

// The persistent object is built once, with the first main menu; a later menu keeps it and
// the state the game holds.
TEST(GameState, ASecondMainMenuLoadKeepsTheOnePersistentObjectAndItsState) {
  CoreWorld world;
  world.boot();
  GameState* first = world.core.state;
  first->money = 123;
  first->progress = 5;
  world.load(1);

  world.audio().clearCalls();
  world.load(0, 1);  // heartbeat starts at once from the scene-loaded handler
  EXPECT_NE(world.audio().music().find("heartbeat"), std::string::npos);
  world.step(4);
  EXPECT_EQ(engine::findObjectsOfType<GameState>(), std::vector<GameState*>{first});
  EXPECT_EQ(engine::findObjectsOfType<SaveFiles>().size(), 1u);
  EXPECT_EQ(engine::findObjectsOfType<AudioManager>().size(), 1u);
  EXPECT_EQ(world.core.state, first);
  EXPECT_EQ(first->money, 123);
  EXPECT_EQ(first->progress, 5);
}

// Each menu load reads the records again (a damaged file shows there), the state stays as the
// game holds it.
TEST(GameState, AMainMenuReloadReadsFreshRecordsButKeepsTheState) {
  CoreWorld world;
  writeInProgress(world);
  world.boot();
  GameState& gm = *world.core.state;
  gm.stamina[0] = 0;
  world.write("/chars.json", R"({"stamina":[2,2,2,2,2,2]})");
  world.load(1);
  world.load(0, 4);
  EXPECT_EQ(*world.core.saves->charData.stamina, std::vector<int>(6, 2));
  EXPECT_EQ(gm.stamina, (std::vector<int>{0, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(gm.doneInit);
}

TEST(GameState, LoadingAnUnknownSceneKeepsTheCurrentOne) {
  CoreWorld world;
  world.boot();
  engine::loadScene(7);
  world.step(2);
  EXPECT_EQ(engine::activeScene(), 0);
}

}  // namespace
