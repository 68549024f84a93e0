/*
 * Boots the real main menu scene on a data directory seeded for the test, drives it with taps,
 * drags and keys, and then checks what is on screen, the global state and the exact text of the
 * files. MenuWorld does the seeding and booting for nearly all of the tests; the first-frame test
 * does it by hand. Game state, audio and saves are reached through theState(), theAudio() and
 * theSaves(), so they are read only after a world has been built. A scene change is seen as the
 * active scene index: 0 is the menu, 1 the shop day, 2 the preparation.
 */
#include "screens/main_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "audio/audio_manager.h"
#include "scenes/game_options.h"
#include "scenes/main_menu_scene.h"
#include "screens/confirm_dialog.h"
#include "screens/volume_control.h"
#include "state/core_world.h"
#include "state/game_state.h"
#include "state/record_format.h"
#include "state/save_files.h"
#include "state/texts.h"
#include "tests/core_parts.h"
#include "tests/full_disk.h"

namespace {

using engine::Key;

// The tests compare the files with these strings byte for byte, and GameState with their numbers
// (progress 4, money 420), so a change here has to be carried into those expectations.
const char* kProgressInGame = R"({"levelNum":4,"isNewGame":false,"haveReadTutorial":true})";
// Six different values, in the opposite order to the ingredients below, so that a reset (all 6 or
// all 0) or a mix-up of the two lists shows in a comparison.
const char* kChars = R"({"stamina":[1,2,3,4,5,6]})";
const char* kInventory = R"({"money":420,"ingredients":[6,5,4,3,2,1]})";

// The real main menu on a data directory holding `progress` (null: a fresh install).
struct MenuWorld {
  explicit MenuWorld(const char* progress = nullptr, bool debug = false) {
    // The builder holds its own copy of debug, so it does not depend on this constructor's
    // parameter still being alive when a scene is built.
    world.emplace([debug](const GameCore& core) {
      buildMainMenuScene(GameOptions{debug, CAKECAFE_VERSION}, core);
    });
    if (progress) {
      // The files must be in place before boot(), because the menu decides from them whether
      // Continue is shown. With a null progress none of the three is written.
      world->write("/progress.json", progress);
      world->write("/chars.json", kChars);
      world->write("/inventory.json", kInventory);
    }
    world->boot();
    // Looked up after boot(), as the menu object exists only once its scene is loaded. The pointer
    // belongs to that scene, and no test reads it after changing scenes.
    menu = engine::findObjectOfType<MainMenu>();
  }
  // Takes a bare name or a path such as "cMain/wConfirm". A failed lookup is read as not shown,
  // whether the object is switched off or gone.
  bool shown(const std::string& name) const { return engine::findObject(name) != nullptr; }
  engine::Vec2 panelSize() const { return menu->buttonPanel->get<engine::RectTransform>()->size; }

  std::optional<CoreWorld> world;
  MainMenu* menu = nullptr;
};

TEST(MainMenu, VersionLineNamesTheVersionWithOneV) {
  for (Language language : texts::languages()) {
    SCOPED_TRACE(texts::code(language));
    // Set before the world is built, so that the menu builds its label in this language.
    texts::setLanguage(language);
    MenuWorld m;
    const std::string& line = m.menu->versionLabel->text;
    EXPECT_NE(line.find(std::string("v") + CAKECAFE_VERSION), std::string::npos) << line;
    // The search above is not enough: with version 1.2 a line reading "vv1.2" still contains
    // "v1.2". Counting each v in the line catches the doubled one, but it also means that no
    // translation of the line may use another v.
    EXPECT_EQ(std::count_if(line.begin(), line.end(), [](char c) { return c == 'v' || c == 'V'; }),
              1)
        << line;
  }
  // The language is global and outlives this test, and later tests compare Chinese label texts.
  texts::setLanguage(Language::zh);
}

TEST(MainMenu, ContinueShowsOnlyForAGameInProgress) {
  struct Case {
    const char* progress;
    bool continueShown;
    engine::Vec2 panel;
  };
  // In order: no save, a game on day 4, a day counter past the end, and a save still marked as
  // new. Only the second counts as a game in progress, and its panel is 134 taller (450 against
  // 316) to make room for Continue.
  const Case cases[] = {
      {nullptr, false, {580, 316}},
      {kProgressInGame, true, {580, 450}},
      {R"({"levelNum":11,"isNewGame":false,"haveReadTutorial":true})", false, {580, 316}},
      {R"({"levelNum":1,"isNewGame":true,"haveReadTutorial":true})", false, {580, 316}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress ? c.progress : "fresh install");
    MenuWorld m(c.progress);
    EXPECT_EQ(m.shown("bContinue"), c.continueShown);
    EXPECT_EQ(m.panelSize(), c.panel);
    EXPECT_TRUE(m.shown("bNewGame") && m.shown("bOptions") && m.shown("bCredit") &&
                m.shown("bTutorial"));
    EXPECT_FALSE(m.shown("tLoading"));
  }
}

TEST(MainMenu, NewGameWithoutAGameInProgressStartsAtOnce) {
  MenuWorld m;
  ASSERT_TRUE(m.world->tap("bNewGame"));
  EXPECT_FALSE(m.shown("wConfirm"));
  // Exactly the three save files: starting a game writes no vol.json and leaves no temporary file
  // behind.
  EXPECT_EQ(m.world->files(),
            (std::vector<std::string>{"chars.json", "inventory.json", "progress.json"}));
  EXPECT_EQ(m.world->read("/progress.json"),
            R"({"levelNum":1,"isNewGame":true,"haveReadTutorial":false})");
  EXPECT_FALSE(m.shown("bNewGame"));
  EXPECT_FALSE(m.shown("bOptions"));
  EXPECT_TRUE(m.shown("tLoading"));
  EXPECT_TRUE(m.shown("bCredit") && m.shown("bTutorial"));

  m.world->step(50);  // well inside the one-second pause
  EXPECT_EQ(engine::activeScene(), 0);
  // At 60 frames a second the first 50 frames are about 0.83 s, so the menu is still up; 15 more
  // make 65, about 1.08 s, just past the pause.
  m.world->step(15);
  EXPECT_EQ(engine::activeScene(), 1);
}

TEST(MainMenu, NewGameDuringAGameAsksFirstAndCancelKeepsEverything) {
  MenuWorld m(kProgressInGame);
  GameState& gm = theState();
  ASSERT_TRUE(m.world->tap("bNewGame"));
  ASSERT_TRUE(m.shown("cMain/wConfirm"));
  auto* dialog = engine::findObject("wConfirm")->get<ConfirmDialog>();
  EXPECT_EQ(dialog->titleLabel->text, "新游戏");
  EXPECT_EQ(dialog->messageLabel->text, "将会抹去旧数据。确认开启新游戏？");

  ASSERT_TRUE(m.world->tap("wConfirm/bCancel"));
  // About 1.17 s, longer than the pause before a new game loads, so a load started in spite of the
  // cancel would have happened by now.
  m.world->step(70);
  EXPECT_FALSE(m.shown("wConfirm"));
  EXPECT_EQ(engine::activeScene(), 0);
  EXPECT_EQ(gm.progress, 4);
  EXPECT_EQ(gm.money, 420);
  EXPECT_EQ(gm.stamina, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(gm.ingredientAmt, (std::vector<int>{6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(m.world->read("/progress.json"), kProgressInGame);
  EXPECT_EQ(m.world->read("/chars.json"), kChars);
  EXPECT_EQ(m.world->read("/inventory.json"), kInventory);
  EXPECT_TRUE(m.shown("bNewGame") && m.shown("bContinue"));
}

TEST(MainMenu, ConfirmedNewGameResetsSavesAndLoadsTheShopDay) {
  MenuWorld m(kProgressInGame);
  ASSERT_TRUE(m.world->tap("bNewGame"));
  ASSERT_TRUE(m.world->tap("wConfirm/bConfirm"));
  // The day goes back to 1, but haveReadTutorial stays true from the old save; on a fresh install
  // the same button writes false.
  EXPECT_EQ(m.world->read("/progress.json"),
            R"({"levelNum":1,"isNewGame":true,"haveReadTutorial":true})");
  EXPECT_EQ(m.world->read("/chars.json"), R"({"stamina":[6,6,6,6,6,6]})");
  EXPECT_EQ(m.world->read("/inventory.json"), R"({"money":0,"ingredients":[0,0,0,0,0,0]})");
  EXPECT_FALSE(m.shown("bContinue"));
  EXPECT_TRUE(m.shown("tLoading"));
  m.world->step(65);
  EXPECT_EQ(engine::activeScene(), 1);
}

TEST(MainMenu, ContinueLoadsTheShopDayWithTheSavedState) {
  MenuWorld m(kProgressInGame);
  ASSERT_TRUE(m.world->tap("bContinue"));
  // One frame is enough, because Continue has no one-second pause as New game has.
  m.world->step();
  EXPECT_EQ(engine::activeScene(), 1);
  EXPECT_EQ(theState().progress, 4);
  EXPECT_EQ(m.world->read("/progress.json"), kProgressInGame);
}

TEST(MainMenu, OptionsOpenAtTheCurrentVolumesAndSliderMovesSaveThem) {
  MenuWorld m;
  // Set in the audio manager alone, with no file written, so the slider can show 0.3 only if the
  // options window takes its value from there when it opens.
  theAudio().musVol = 0.3f;  // as a change in the shop day would leave it
  ASSERT_TRUE(m.world->tap("bOptions"));
  ASSERT_TRUE(m.shown("optionsWnd"));
  EXPECT_FLOAT_EQ(m.menu->musicSlider->value(), 0.3f);
  EXPECT_FLOAT_EQ(m.menu->sfxSlider->value(), 0.5f);
  EXPECT_FALSE(m.world->exists("/vol.json")) << "setting the sliders by code saves nothing";

  auto rect = engine::screenRectOf(m.menu->musicSlider->object());
  // A press at 80% of the slider's width. The value need not be exactly 0.8, so the test sets a
  // loose bound and then uses the value read back as the reference for all the other places.
  m.world->tap(engine::Vec2{rect->x + rect->w * 0.8f, rect->y + rect->h / 2});
  const float music = m.menu->musicSlider->value();
  EXPECT_GT(music, 0.6f);
  EXPECT_EQ(theAudio().musVol, music);
  EXPECT_EQ(theSaves().volData.musicVol, music);
  // The mixer's gain is in decibels, 20 * log10(volume): a volume of 0.5 gives about -6.02 dB and
  // 1.0 gives 0 dB.
  EXPECT_NEAR(m.world->audio().gain(engine::AudioGroup::music), 20 * std::log10(music), 1e-3);
  VolPref saved;
  EXPECT_EQ(fromJson(m.world->read("/vol.json"), saved), "");
  // An exact comparison, so the number in the file must have enough digits to give back the same
  // float.
  EXPECT_EQ(saved.musicVol, music);
  EXPECT_EQ(saved.SFXVol, 0.5f);

  rect = engine::screenRectOf(m.menu->sfxSlider->object());
  m.world->tap(engine::Vec2{rect->x + rect->w * 0.2f, rect->y + rect->h / 2});
  const float sfx = m.menu->sfxSlider->value();
  EXPECT_LT(sfx, 0.4f);
  EXPECT_EQ(theAudio().sfxVol, sfx);
  EXPECT_EQ(fromJson(m.world->read("/vol.json"), saved), "");
  EXPECT_EQ(saved.SFXVol, sfx);
  // Both volumes share one file, so saving the effects must write the music value again unchanged.
  EXPECT_EQ(saved.musicVol, music);
  EXPECT_EQ(m.world->files(), (std::vector<std::string>{"vol.json"}));

  ASSERT_TRUE(m.world->tap("bOptionsBack"));
  EXPECT_FALSE(m.shown("optionsWnd"));
}

// A drag writes the volume file once, when it ends, with the same content as before; a change
// not yet saved is written when the game goes to the background or quits.
TEST(MainMenu, TheVolumeIsSavedWhenTheDragEnds) {
  MenuWorld m;
  ASSERT_TRUE(m.world->tap("bOptions"));
  int renames = 0;
  // A save ends with a rename, so counting renames counts the saves. The observer refers to the
  // local counter and has to be removed before the test returns; only EXPECT checks follow, so no
  // failed check can skip the removal.
  engine::storage().setStepObserver(
      [&](engine::Storage::Step step) { renames += step == engine::Storage::Step::rename; });
  const auto rect = *engine::screenRectOf(m.menu->musicSlider->object());
  auto at = [&](float f) { return engine::Vec2{rect.x + rect.w * f, rect.y + rect.h / 2}; };
  m.world->press(at(0.2f));
  for (float f : {0.3f, 0.45f, 0.6f, 0.75f, 0.9f}) m.world->drag(at(f));
  const float music = m.menu->musicSlider->value();
  EXPECT_GT(music, 0.85f);
  EXPECT_EQ(theAudio().musVol, music) << "heard at once";
  EXPECT_NEAR(m.world->audio().gain(engine::AudioGroup::music), 20 * std::log10(music), 1e-3);
  EXPECT_EQ(renames, 0) << "nothing written while dragging";
  EXPECT_FALSE(m.world->exists("/vol.json"));
  m.world->release();
  EXPECT_EQ(renames, 1);
  VolPref saved;
  EXPECT_EQ(fromJson(m.world->read("/vol.json"), saved), "");
  // VolPref takes the effects volume first, then the music volume.
  EXPECT_EQ(m.world->read("/vol.json"), toJson(VolPref{0.5f, music}));

  // A tap that leaves the value as it is writes nothing again.
  m.world->tap(at(0.9f));
  EXPECT_EQ(renames, 1);

  // With false as its last argument, changeVolume applies the value but leaves it unsaved, so the
  // count stays at 1.
  changeVolume(theAudio(), theSaves(), VolumeKind::effects, 0.25f, false);
  EXPECT_EQ(renames, 1);
  // The flag is input for the next frame, so the save happens in step(); requestQuit() below saves
  // without another frame.
  m.world->rt.inputState().enteredBackground = true;
  m.world->step();
  EXPECT_EQ(m.world->read("/vol.json"), toJson(VolPref{0.25f, music}));
  changeVolume(theAudio(), theSaves(), VolumeKind::music, 0.75f, false);
  m.world->rt.requestQuit();
  EXPECT_EQ(m.world->read("/vol.json"), toJson(VolPref{0.25f, 0.75f}));
  // One save each for the end of the drag, the move to the background and the quit.
  EXPECT_EQ(renames, 3);
  engine::storage().setStepObserver({});
}

// The saved state is there on the menu's very first frame: Continue in its place, and Options
// opened at once shows the saved volumes.
TEST(MainMenu, TheFirstFrameShowsTheSavedState) {
  // Built by hand and not through MenuWorld, so that the test controls the frames and can look at
  // the menu before its first one.
  CoreWorld world([](const GameCore& core) {
    buildMainMenuScene(GameOptions{false, CAKECAFE_VERSION}, core);
  });
  world.write("/progress.json", kProgressInGame);
  world.write("/chars.json", kChars);
  world.write("/inventory.json", kInventory);
  world.write("/vol.json", R"({"SFXVol":0.25,"musicVol":1.0})");
  world.load(0);  // the scene loads at the end of this frame
  auto* menu = engine::findObjectOfType<MainMenu>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->continueButton->object().activeSelf());
  EXPECT_EQ(menu->buttonPanel->get<engine::RectTransform>()->size, (engine::Vec2{580, 450}));
  world.step();  // the menu's first frame, the first one drawn
  ASSERT_TRUE(world.tap("bOptions"));
  ASSERT_TRUE(engine::findObject("optionsWnd"));
  // 1.0 and 0.25 are exact in binary, so plain equality holds, and both differ from the 0.5 a
  // fresh install starts with.
  EXPECT_EQ(menu->musicSlider->value(), 1.0f);
  EXPECT_EQ(menu->sfxSlider->value(), 0.25f);
}

#ifndef _WIN32  // a full disk is /dev/full, which Windows has not
// A New game that cannot be saved (the disk is full) starts all the same, and the player is
// told so in plain words; the notice follows into the shop day until it is closed.
TEST(MainMenu, ASaveThatFailsIsToldAndTheGameGoesOn) {
  MenuWorld m;
  // Declared after m, so it is destroyed before the world is.
  FullDisk full(engine::storage(), "/save.commit.tmp");
  ASSERT_TRUE(m.world->tap("bNewGame"));
  ASSERT_TRUE(m.shown("saveNotice/wConfirm"));
  EXPECT_EQ(engine::findObject("saveNotice/tTitle")->get<engine::Label>()->text, "没能保存");
  EXPECT_EQ(engine::findObject("saveNotice/tMessage")->get<engine::Label>()->text,
            texts::get("notice.saveFailed.noSpace"));
  EXPECT_FALSE(m.shown("saveNotice/bConfirm")) << "one button only";
  EXPECT_EQ(engine::findObject("saveNotice/bCancel")->getInChildren<engine::Label>()->text,
            "知道了");
  EXPECT_FALSE(m.world->exists("/progress.json"));

  m.world->step(70);  // the shop day loads after its 1 s pause
  EXPECT_EQ(engine::activeScene(), 1);
  ASSERT_TRUE(m.shown("saveNotice/wConfirm")) << "still open in the next scene";
  ASSERT_TRUE(m.world->tap("saveNotice/bCancel"));
  m.world->step();
  EXPECT_FALSE(m.shown("saveNotice"));
  // The notice has just been seen to survive a scene change, so one more change shows that it does
  // not come back.
  m.world->load(0, 2);
  EXPECT_FALSE(m.shown("saveNotice")) << "closed for good";
}
#endif

TEST(MainMenu, CreditsOpenAndClose) {
  MenuWorld m;
  ASSERT_TRUE(m.world->tap("bCredit"));
  EXPECT_TRUE(m.shown("creditWnd"));
  ASSERT_TRUE(m.world->tap("bCreditBack"));
  EXPECT_FALSE(m.shown("creditWnd"));
}

TEST(MainMenu, TutorialOpensUnderTheMenuAndClosesWithoutSaving) {
  MenuWorld m;
  ASSERT_TRUE(m.world->tap("bTutorial"));
  ASSERT_TRUE(m.shown("cMain/Tutorial"));
  ASSERT_TRUE(m.world->tap("Tutorial/bClose"));
  m.world->step();
  EXPECT_FALSE(m.shown("Tutorial"));
  // A fresh install has no files, so an empty list proves that closing the tutorial here did not
  // record it as read.
  EXPECT_TRUE(m.world->files().empty());
}

TEST(MainMenu, HoldOAndPressXJumpsToPreparationOnlyWithDebugInputs) {
  struct Case {
    bool debug;
    Key first, second;
    int scene;
  };
  // The order matters: O must already be down when X is pressed. The other two cases stay on the
  // menu, scene 0.
  const Case cases[] = {
      {true, Key::o, Key::x, 2},
      {true, Key::x, Key::o, 0},
      {false, Key::o, Key::x, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "debug " << c.debug << ", hold " << int(c.first));
    MenuWorld m(kProgressInGame, c.debug);
    m.world->hold(c.first);
    m.world->key(c.second);
    m.world->step();
    EXPECT_EQ(engine::activeScene(), c.scene);
    EXPECT_EQ(theState().progress, 4) << "the jump neither resets nor saves";
    EXPECT_EQ(m.world->read("/progress.json"), kProgressInGame);
  }
}

}  // namespace
