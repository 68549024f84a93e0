/*
 * Runs the state manager in a headless runtime and checks its start-up, the arrays it shares with
 * the save records, its reset, and what scene changes do to it and to the music. A test builds its
 * own CoreWorld and so begins with an empty data directory; files it wants loaded have to be
 * written before scene 0 loads. Data then flows from the files into the SaveFiles records and from
 * there into GameState, which hands the volumes to the audio manager. The managers are reached
 * through static pointers, which is why the tests boot or step the scene load before following
 * one.
 */
#include "state/game_state.h"

#include <gtest/gtest.h>

#include "audio/audio_manager.h"
#include "state/core_world.h"
#include "state/save_files.h"
#include "state/tuning.h"

namespace {

// Matches whole lines, since countLog compares for equality, and sees what was logged since the
// current world was made or the log was last cleared.
bool logged(const std::string& line) {
  return CoreWorld::countLog(line) > 0;
}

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
  ASSERT_NE(GameState::gm, nullptr);
  ASSERT_NE(SaveFiles::data, nullptr);
  GameState& gm = *GameState::gm;
  SaveFiles& data = *SaveFiles::data;
  EXPECT_EQ(AudioManager::am, nullptr) << "claimed on its first frame";
  // The state holds the audio manager one frame before the static pointer is claimed, so the
  // volume checks below go through gm.am.
  ASSERT_NE(gm.am, nullptr);
  EXPECT_TRUE(data.doneInit);
  EXPECT_EQ(data.progData.levelNum, 4);
  EXPECT_TRUE(gm.doneInit);
  EXPECT_EQ(gm.progress, 4);
  EXPECT_FALSE(gm.isNewGame);
  EXPECT_TRUE(gm.haveReadTutorial);
  EXPECT_EQ(gm.money, 420);
  // Compares the shared pointers, not the elements behind them.
  EXPECT_EQ(gm.stamina, data.charData.stamina) << "the very array, not a copy";
  EXPECT_EQ(gm.ingredientAmt, data.inventoryData.ingredients);
  EXPECT_EQ(gm.am->musVol, 1.0f);
  EXPECT_EQ(gm.am->sfxVol, 0.25f);
  // Gains are in decibels: volume 1.0 gives 0 dB, and 0.25 gives 20 * log10(0.25) = -12.04 dB.
  EXPECT_FLOAT_EQ(world.audio().gain(engine::AudioGroup::music), 0.0f);
  EXPECT_NEAR(world.audio().gain(engine::AudioGroup::effects), -12.04f, 0.01f);
  EXPECT_NE(world.audio().music().find("heartbeat"), std::string::npos);
  EXPECT_TRUE(logged("is new game: False"));
  EXPECT_TRUE(gm.GameInProgress());

  world.step();  // first frames
  EXPECT_EQ(gm.am, AudioManager::am);
}

TEST(GameState, FreshStartLogsNewGameAndKeepsDefaults) {
  CoreWorld world;
  world.boot();
  GameState& gm = *GameState::gm;
  EXPECT_TRUE(gm.doneInit);
  EXPECT_EQ(gm.progress, tuning::originalLevel);
  EXPECT_TRUE(gm.isNewGame);
  EXPECT_EQ(gm.money, tuning::originalMoney);
  EXPECT_EQ(*gm.stamina, std::vector<int>(6, tuning::originalStamina));
  EXPECT_EQ(*gm.ingredientAmt, std::vector<int>(6, tuning::originalIngredient));
  // boot() runs five frames, so a start-up repeated on a later frame would make this count 2.
  EXPECT_EQ(CoreWorld::countLog("is new game: True"), 1);
  EXPECT_TRUE(world.files().empty());
}

// Writes once through each holder and reads through the other, so a copy on either side would fail
// one of the checks.
TEST(GameState, SharedArraysShowChangesFromEitherSide) {
  CoreWorld world;
  world.boot();
  GameState& gm = *GameState::gm;
  SaveFiles& data = *SaveFiles::data;
  (*gm.stamina)[idx(eChar::ora)] = 3;
  EXPECT_EQ((*data.charData.stamina)[idx(eChar::ora)], 3);
  (*data.inventoryData.ingredients)[idx(eIngredient::cookie)] = 7;
  EXPECT_EQ((*gm.ingredientAmt)[idx(eIngredient::cookie)], 7);
}

TEST(GameState, CakeLayerCountsGoalsReachedWithEqualMoneyCounting) {
  CoreWorld world;
  world.boot();
  GameState& gm = *GameState::gm;
  // Each goal is tried one below and exactly on it: 299 gives 0 layers and 300 gives 1. The
  // amounts -10 and 5000 show that the count stays within 0 and the three goals.
  gm.moneyGoals = {300, 600, 900};
  const std::pair<int, int> cases[] = {{-10, 0}, {0, 0},   {299, 0}, {300, 1}, {599, 1},
                                       {600, 2}, {899, 2}, {900, 3}, {5000, 3}};
  for (auto [money, layers] : cases) {
    gm.money = money;
    EXPECT_EQ(gm.CakeLayer(), layers) << "money " << money;
  }
}

TEST(GameState, ResetDataWritesTheThreeGameFilesAndKeepsTheTutorialFlag) {
  CoreWorld world;
  writeInProgress(world);
  world.boot();
  GameState& gm = *GameState::gm;
  // Positions are not among the values a reset restores, so a changed one has to survive it.
  gm.positions[idx(eChar::me)] = ePosition::chef;
  // This second owner keeps the old array alive, so a new array cannot land on the same address
  // and pass the comparison by chance.
  const SharedInts stamina = gm.stamina;

  gm.ResetData();

  EXPECT_EQ(gm.progress, tuning::originalLevel);
  EXPECT_TRUE(gm.isNewGame);
  EXPECT_EQ(gm.money, tuning::originalMoney);
  EXPECT_TRUE(gm.haveReadTutorial);
  EXPECT_EQ(gm.positions[idx(eChar::me)], ePosition::chef);
  EXPECT_EQ(gm.stamina, stamina) << "reset in place: the shared array stays shared";
  EXPECT_EQ(world.read("/chars.json"), R"({"stamina":[6,6,6,6,6,6]})");
  EXPECT_EQ(world.read("/inventory.json"), R"({"money":0,"ingredients":[0,0,0,0,0,0]})");
  EXPECT_EQ(world.read("/progress.json"),
            R"({"levelNum":1,"isNewGame":true,"haveReadTutorial":true})");
  // The volumes are not game data: the file still holds the bytes written before the boot.
  EXPECT_EQ(world.read("/vol.json"), R"({"SFXVol":0.25,"musicVol":1.0})");
}

TEST(GameState, ResetDataOnAFreshInstallWritesExactlyThreeFiles) {
  CoreWorld world;
  world.boot();
  GameState::gm->ResetData();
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

TEST(GameState, SecondMainMenuLoadKeepsTheFirstManagersAndTheirState) {
  CoreWorld world;
  world.boot();
  GameState* first = GameState::gm;
  SaveFiles* firstData = SaveFiles::data;
  AudioManager* firstAudio = AudioManager::am;
  // Set in memory and never saved, so a reload that copied the records into the state again would
  // lose both values.
  first->money = 123;
  first->progress = 5;
  world.load(1);

  world.audio().clearCalls();
  // Scene 0's builder runs again here and makes a second persistent core, which has to give way to
  // the first.
  world.load(0, 1);  // heartbeat starts at once from the scene-loaded handler
  EXPECT_NE(world.audio().music().find("heartbeat"), std::string::npos);
  world.step(4);
  EXPECT_EQ(GameState::gm, first);
  EXPECT_EQ(SaveFiles::data, firstData);
  EXPECT_EQ(AudioManager::am, firstAudio);
  EXPECT_EQ(engine::findObjectsOfType<GameState>().size(), 1u);
  EXPECT_EQ(engine::findObjectsOfType<SaveFiles>().size(), 1u);
  EXPECT_EQ(first->money, 123);
  EXPECT_EQ(first->progress, 5);
}

TEST(GameState, MainMenuReloadReadsFreshRecordsButKeepsTheStateArrays) {
  CoreWorld world;
  world.boot();
  GameState& gm = *GameState::gm;
  const SharedInts stamina = gm.stamina;
  world.load(1);
  world.load(0, 4);
  EXPECT_NE(SaveFiles::data->charData.stamina, stamina) << "the records are new objects";
  EXPECT_EQ(gm.stamina, stamina) << "the state keeps its arrays until the next copy";
  // Two arrays with equal content: nothing was saved, so both hold the new-game stamina.
  EXPECT_EQ(*gm.stamina, *SaveFiles::data->charData.stamina);
  EXPECT_TRUE(gm.doneInit);
}

TEST(GameState, LoadingAnUnknownSceneKeepsTheCurrentOne) {
  CoreWorld world;
  world.boot();
  // CoreWorld registers scenes 0 to 2 only.
  GameState::gm->LoadScene(7);
  world.step(2);
  EXPECT_EQ(engine::activeScene(), 0);
  EXPECT_NE(GameState::gm, nullptr);
}

}  // namespace
