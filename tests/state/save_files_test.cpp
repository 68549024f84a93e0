/*
 * Runs the save files inside a booted CoreWorld: a test puts files in the world's data directory,
 * calls boot, then checks the records held by theSaves(), the bytes on disk and the log. Files
 * have to be written before boot, because that is when they are read, and theSaves() and
 * theState() are used only after it. Saving goes the other way, from a GameState through saveGame
 * into three game files guarded by a commit record, while the volumes are saved separately from
 * the record itself. The later tests cover damaged files, a save cut short and a full disk.
 */
#include "state/save_files.h"

#include <gtest/gtest.h>

#include "state/core_world.h"
#include "state/game_state.h"
#include "state/tuning.h"
#include "tests/core_parts.h"
#include "tests/full_disk.h"

namespace {

// Six equal values, matching the length of the stamina and ingredient arrays.
const std::vector<int> kSix(int v) {
  return std::vector<int>(6, v);
}

TEST(SaveFiles, FreshInstallLoadsNewGameValuesAndWritesNothing) {
  CoreWorld world;
  world.boot();
  SaveFiles& data = theSaves();
  // Stops the test if the load did not finish, since the records below would not hold loaded
  // values.
  ASSERT_TRUE(data.doneInit);
  EXPECT_EQ(data.volData.SFXVol, 0.5f);
  EXPECT_EQ(data.volData.musicVol, 0.5f);
  EXPECT_EQ(data.progData.levelNum, tuning::originalLevel);
  EXPECT_TRUE(data.progData.isNewGame);
  EXPECT_FALSE(data.progData.haveReadTutorial);
  EXPECT_EQ(*data.charData.stamina, kSix(tuning::originalStamina));
  EXPECT_EQ(*data.inventoryData.ingredients, kSix(tuning::originalIngredient));
  EXPECT_EQ(data.inventoryData.money, tuning::originalMoney);
  // The defaults exist in memory only; a load by itself must not create files.
  EXPECT_TRUE(world.files().empty());
}

TEST(SaveFiles, ReadsTheFilesThatExistAndDefaultsOnlyTheMissingOne) {
  CoreWorld world;
  // Names are given with a leading slash here, whereas files() lists them without one.
  world.write("/progress.json", R"({"levelNum":4,"isNewGame":false,"haveReadTutorial":true})");
  world.write("/chars.json", R"({"stamina":[1,2,3,4,5,6]})");
  world.write("/inventory.json", R"({"money":420,"ingredients":[6,5,4,3,2,1]})");
  world.boot();
  SaveFiles& data = theSaves();
  EXPECT_EQ(data.progData.levelNum, 4);
  EXPECT_FALSE(data.progData.isNewGame);
  EXPECT_TRUE(data.progData.haveReadTutorial);
  EXPECT_EQ(*data.charData.stamina, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(data.inventoryData.money, 420);
  EXPECT_EQ(*data.inventoryData.ingredients, (std::vector<int>{6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(data.volData.SFXVol, 0.5f);
  EXPECT_EQ(data.volData.musicVol, 0.5f);
  EXPECT_FALSE(world.exists("/vol.json")) << "the default volume record stays unsaved";
  EXPECT_EQ(world.files().size(), 3u);
}

TEST(SaveFiles, EachSaveWritesItsRecordByteExactly) {
  CoreWorld world;
  world.boot();
  SaveFiles& data = theSaves();
  // Only the music volume changes, so the saved text must still carry the default 0.5 for SFXVol.
  data.volData.musicVol = 0.25f;
  data.savePreferences();
  // Saving preferences must not write any game file along the way.
  EXPECT_EQ(world.files(), (std::vector<std::string>{"vol.json"}));
  EXPECT_EQ(world.read("/vol.json"), R"({"SFXVol":0.5,"musicVol":0.25})");

  GameState& gm = *world.core.state;
  gm.haveReadTutorial = true;
  // The values come from the GameState passed in, so the flag set on gm reaches the file without
  // touching progData here.
  data.saveProgress(gm);
  EXPECT_EQ(world.read("/progress.json"),
            R"({"levelNum":1,"isNewGame":true,"haveReadTutorial":true})");
  // The saved text shows this character's index to be 4: the 2 appears in the fifth place of the
  // stamina array.
  gm.stamina[idx(Character::nisa)] = 2;
  gm.money = 35;
  // The state's progress is what the file calls levelNum, hence the 3 expected below.
  gm.progress = 3;
  data.saveGame(gm);
  EXPECT_EQ(world.read("/chars.json"), R"({"stamina":[6,6,6,6,2,6]})");
  EXPECT_EQ(world.read("/inventory.json"), R"({"money":35,"ingredients":[0,0,0,0,0,0]})");
  EXPECT_EQ(world.read("/progress.json"),
            R"({"levelNum":3,"isNewGame":true,"haveReadTutorial":true})");
  EXPECT_EQ(world.files(),
            (std::vector<std::string>{"chars.json", "inventory.json", "progress.json", "vol.json"}))
      << "the commit record is gone once the set is written";
}

TEST(SaveFiles, NameWithoutSeparatorLandsBesideTheDataDirectory) {
  CoreWorld world;
  world.boot();
  SaveFiles& data = theSaves();
  // The file name is appended to the data directory as plain text, so the separator has to come
  // from the name. Without it a directory "x/data" yields "x/datavol.json", a sibling of the
  // directory instead of a file in it.
  data.volDataFileName = "vol.json";
  data.volData.musicVol = 0.25f;
  data.savePreferences();
  // Joined with + on purpose: the path operator / would insert the separator and look in the wrong
  // place.
  const std::string beside = world.dataDir().string() + "vol.json";
  EXPECT_TRUE(std::filesystem::exists(beside));
  EXPECT_TRUE(world.files().empty());
  // Removed by hand because the file lies outside the data directory.
  std::filesystem::remove(beside);
}

// A damaged file never crashes the load, is kept as NAME.bad, is named in one log line, and
// what could not be read takes its new-game value.
TEST(SaveFiles, DamagedFilesAreKeptAsideAndReadAsFarAsTheyAreSound) {
  struct Case {
    const char* file;
    const char* text;
    // Holds what differs from row to row; the checks that every damaged file shares are in the
    // loop below.
    std::function<void(const SaveFiles&)> check;
  };
  // Damage is judged member by member once the text parses: money 12.5 falls back to its default
  // while the six ingredients of 1 are kept, and [1,-1,1,1,1,1] loses only slot 1, which becomes
  // 0. An empty file counts as damaged, unlike a missing one, which simply means defaults. The
  // progress row with levelNum -5 also expects gameDataAtRisk to be true.
  const Case cases[] = {
      {"/vol.json", "{\"SFXVol\":0.3,",
       [](const SaveFiles& d) {
         EXPECT_EQ(d.volData.SFXVol, 0.5f);
         EXPECT_EQ(d.volData.musicVol, 0.5f);
       }},
      {"/vol.json", R"({"SFXVol":"loud","musicVol":0.8})",
       [](const SaveFiles& d) {
         EXPECT_EQ(d.volData.SFXVol, 0.5f);
         EXPECT_EQ(d.volData.musicVol, 0.8f);
       }},
      {"/progress.json", "\xEF\xBB\xBF garbage",
       [](const SaveFiles& d) {
         EXPECT_EQ(d.progData.levelNum, tuning::originalLevel);
         EXPECT_TRUE(d.progData.isNewGame);
       }},
      {"/progress.json", R"({"levelNum":5,"haveReadTutorial":true})",
       [](const SaveFiles& d) {
         EXPECT_EQ(d.progData.levelNum, 5);
         EXPECT_TRUE(d.progData.isNewGame) << "missing member: new-game value";
         EXPECT_TRUE(d.progData.haveReadTutorial);
       }},
      {"/chars.json", R"({"stamina":[1,2,3]})",
       [](const SaveFiles& d) {
         EXPECT_EQ(*d.charData.stamina, (std::vector<int>{1, 2, 3, 6, 6, 6}));
       }},
      {"/chars.json", R"({"stamina":[1,2,3,4,5,6,7,8]})",
       [](const SaveFiles& d) {
         EXPECT_EQ(*d.charData.stamina, (std::vector<int>{1, 2, 3, 4, 5, 6}));
       }},
      {"/chars.json", "", [](const SaveFiles& d) { EXPECT_EQ(*d.charData.stamina, kSix(6)); }},
      {"/inventory.json", R"({"money":12.5,"ingredients":[1,1,1,1,1,1]})",
       [](const SaveFiles& d) {
         EXPECT_EQ(d.inventoryData.money, tuning::originalMoney);
         EXPECT_EQ(*d.inventoryData.ingredients, kSix(1));
       }},
      {"/progress.json", R"({"levelNum":-5,"isNewGame":false,"haveReadTutorial":true})",
       [](const SaveFiles& d) {
         EXPECT_EQ(d.progData.levelNum, tuning::originalLevel) << "out of range: the default";
         EXPECT_FALSE(d.progData.isNewGame);
         EXPECT_TRUE(d.gameDataAtRisk());
       }},
      {"/chars.json", R"({"stamina":[6,6,-7,6,6,9]})",
       [](const SaveFiles& d) { EXPECT_EQ(*d.charData.stamina, kSix(6)); }},
      {"/inventory.json", R"({"money":-2147483648,"ingredients":[1,-1,1,1,1,1]})",
       [](const SaveFiles& d) {
         EXPECT_EQ(d.inventoryData.money, tuning::originalMoney);
         EXPECT_EQ(*d.inventoryData.ingredients, (std::vector<int>{1, 0, 1, 1, 1, 1}));
       }},
      {"/vol.json", R"({"SFXVol":-1,"musicVol":2})",
       [](const SaveFiles& d) {
         EXPECT_EQ(d.volData.SFXVol, 0.5f);
         EXPECT_EQ(d.volData.musicVol, 0.5f);
       }},
      {"/inventory.json", R"({"money":80})",
       [](const SaveFiles& d) {
         EXPECT_EQ(d.inventoryData.money, 80);
         EXPECT_EQ(*d.inventoryData.ingredients, kSix(tuning::originalIngredient));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " holding " + c.text);
    // A new world for each row keeps one row's .bad copy out of the next. The count of log lines
    // below also needs each world to start with a cleared log, since log() is shared and file
    // names recur between rows.
    CoreWorld world;
    world.write(c.file, c.text);
    world.boot();
    // The pointer is tested first so that theSaves() is not called when boot made no saves.
    ASSERT_TRUE(world.core.saves && theSaves().doneInit);
    c.check(theSaves());
    EXPECT_EQ(world.read(std::string(c.file) + ".bad"), c.text);
    EXPECT_EQ(world.read(c.file), c.text) << "the player's file itself is not touched";
    // The copy's name contains the file's own name, so a separate line about the copy would be
    // counted as well and break the limit of one.
    int lines = 0;
    for (const std::string& line : CoreWorld::log()) {
      if (line.find(c.file) != std::string::npos) ++lines;
    }
    EXPECT_EQ(lines, 1);
  }
}

// When even the copy cannot be made the load still finishes on new-game values, the
// player's file stays as it was, and the one line says so.
// A copy is kept beside whatever holds the name already (here a folder), never over it; with
// no free name left the file is still left alone and the line says so.
TEST(SaveFiles, ADamagedFileThatCannotBeCopiedAsideIsStillLeftAlone) {
  struct Case {
    int taken;           // NAME.bad, NAME.bad2 ... already there
    const char* keptAs;  // empty: no copy could be kept
  };
  // With 1 taken, only the folder is in the way and the copy goes to .bad2. With 20 taken, .bad to
  // .bad20 are all in use and the load gives up instead of trying a higher number.
  for (const Case& c : {Case{1, "/chars.json.bad2"}, Case{20, ""}}) {
    SCOPED_TRACE(c.taken);
    CoreWorld world;
    world.write("/chars.json", "{\"stamina\":[1,2");
    // The inner folder keeps .bad from being empty, so a plain remove or a rename onto it fails
    // and cannot clear the name.
    std::filesystem::create_directories(world.path("/chars.json.bad") / "in-the-way");
    // Does not run when taken is 1. Each older copy carries its own number, so overwriting or
    // renumbering one would show up in the check after the load.
    for (int n = 2; n <= c.taken; ++n)
      world.write("/chars.json.bad" + std::to_string(n), "an older copy " + std::to_string(n));
    world.boot();
    ASSERT_TRUE(world.core.saves && theSaves().doneInit);
    EXPECT_EQ(theSaves().charData.stamina, kSix(tuning::originalStamina));
    EXPECT_EQ(world.read("/chars.json"), "{\"stamina\":[1,2");
    EXPECT_TRUE(std::filesystem::is_directory(world.path("/chars.json.bad") / "in-the-way"));
    for (int n = 2; n <= c.taken; ++n)
      EXPECT_EQ(world.read("/chars.json.bad" + std::to_string(n)),
                "an older copy " + std::to_string(n));
    if (*c.keptAs) {
      EXPECT_EQ(world.read(c.keptAs), "{\"stamina\":[1,2");
    }
    int lines = 0;
    for (const std::string& line : CoreWorld::log()) {
      // The space after the name matters: it picks lines that speak of the file itself and passes
      // over text where the name only occurs as part of "/chars.json.bad2".
      if (line.find("/chars.json ") == std::string::npos) continue;
      ++lines;
      EXPECT_NE(line.find(*c.keptAs ? "kept a copy as " + world.path(c.keptAs).string()
                                    : std::string("could not keep a copy")),
                std::string::npos)
          << line;
    }
    EXPECT_EQ(lines, 1);
  }
}

TEST(SaveFiles, ResetGameDataWritesNewGameValuesAndLogsEachStep) {
  CoreWorld world;
  // Every file starts with values unlike the new-game ones, so whatever the reset leaves alone can
  // be told from what it rewrites.
  world.write("/vol.json", R"({"SFXVol":0.2,"musicVol":0.9})");
  world.write("/progress.json", R"({"levelNum":11,"isNewGame":false,"haveReadTutorial":true})");
  world.write("/chars.json", R"({"stamina":[0,1,2,3,4,5]})");
  world.write("/inventory.json", R"({"money":950,"ingredients":[3,0,2,5,1,4]})");
  world.boot();
  GameState& gm = theState();
  // Drops the lines logged during boot, because the whole log is compared below.
  engine::clearLog();

  theSaves().resetGameData(gm);

  // The same fifteen lines come twice, the second time with "recheck: " in front: level, new-game
  // flag, a stamina and ingredient pair for each of six indexes, then money. Order and count are
  // part of the check.
  const std::vector<std::string> expected{"level num: 1",
                                          "is new game: True",
                                          "char0 stamina: 6",
                                          "ingredient0: 0",
                                          "char1 stamina: 6",
                                          "ingredient1: 0",
                                          "char2 stamina: 6",
                                          "ingredient2: 0",
                                          "char3 stamina: 6",
                                          "ingredient3: 0",
                                          "char4 stamina: 6",
                                          "ingredient4: 0",
                                          "char5 stamina: 6",
                                          "ingredient5: 0",
                                          "money: 0",
                                          "recheck: level num: 1",
                                          "recheck: is new game: True",
                                          "recheck: char0 stamina: 6",
                                          "recheck: ingredient0: 0",
                                          "recheck: char1 stamina: 6",
                                          "recheck: ingredient1: 0",
                                          "recheck: char2 stamina: 6",
                                          "recheck: ingredient2: 0",
                                          "recheck: char3 stamina: 6",
                                          "recheck: ingredient3: 0",
                                          "recheck: char4 stamina: 6",
                                          "recheck: ingredient4: 0",
                                          "recheck: char5 stamina: 6",
                                          "recheck: ingredient5: 0",
                                          "recheck: money: 0"};
  EXPECT_EQ(std::vector<std::string>(CoreWorld::log().begin(), CoreWorld::log().end()), expected);
  // The level goes from 11 back to 1 and the new-game flag is set again, but the tutorial flag
  // keeps the true that was loaded.
  EXPECT_EQ(world.read("/progress.json"),
            R"({"levelNum":1,"isNewGame":true,"haveReadTutorial":true})");
  EXPECT_EQ(world.read("/chars.json"), R"({"stamina":[6,6,6,6,6,6]})");
  EXPECT_EQ(world.read("/inventory.json"), R"({"money":0,"ingredients":[0,0,0,0,0,0]})");
  // Volumes are preferences, not game data, so the reset leaves their file as it was.
  EXPECT_EQ(world.read("/vol.json"), R"({"SFXVol":0.2,"musicVol":0.9})");

  // The state is back at the new-game values too, the tutorial flag kept.
  EXPECT_EQ(gm.money, 0);
  EXPECT_EQ(gm.progress, 1);
  EXPECT_TRUE(gm.isNewGame);
  EXPECT_TRUE(gm.haveReadTutorial);
  EXPECT_EQ(gm.stamina, kSix(6));
  EXPECT_EQ(gm.ingredientAmt, kSix(0));
}

// A save of the three game files that a crash cut short is finished before they are read:
// the load sees the whole new set, and the record is gone.
TEST(SaveFiles, AnInterruptedSaveIsFinishedBeforeTheLoad) {
  CoreWorld world;
  world.write("/progress.json", R"({"levelNum":4,"isNewGame":false,"haveReadTutorial":true})");
  world.write("/chars.json", R"({"stamina":[1,2,3,4,5,6]})");
  world.write("/inventory.json", R"({"money":420,"ingredients":[6,5,4,3,2,1]})");
  // The complete new set. The commit record is built from all three texts, which is what lets the
  // load write the files the crash never reached.
  const std::vector<engine::NamedText> day5{
      {"/chars.json", R"({"stamina":[3,4,1,2,6,6]})"},
      {"/inventory.json", R"({"money":480,"ingredients":[6,5,4,3,2,2]})"},
      {"/progress.json", R"({"levelNum":5,"isNewGame":false,"haveReadTutorial":true})"}};
  // Killed after the record and the first file were written.
  world.write("/save.commit", engine::formatCommitRecord(day5));
  // The disk now holds a mix: stamina is new, while money is still 420 and the level still 4.
  // Finishing the save must therefore cope with a file that already has its new text.
  world.write("/chars.json", day5[0].text);
  // A temporary file cut off in mid-write. Its text must not be used, and it must be gone
  // afterwards, as the file list below shows.
  world.write("/inventory.json.tmp", R"({"money":4)");
  world.boot();
  for (const engine::NamedText& f : day5) EXPECT_EQ(world.read(f.name), f.text);
  EXPECT_EQ(world.files(),
            (std::vector<std::string>{"chars.json", "inventory.json", "progress.json"}));
  EXPECT_EQ(theSaves().progData.levelNum, 5);
  EXPECT_EQ(theSaves().inventoryData.money, 480);
  // A save finished from its record is not damage, so unlike an unreadable progress file it does
  // not put the game data at risk.
  EXPECT_FALSE(theSaves().gameDataAtRisk());
}

#ifndef _WIN32  // a full disk is /dev/full, which Windows has not
TEST(SaveFiles, AFailedSaveIsToldAndTheGameKeepsItsState) {
  CoreWorld world;
  world.boot();
  std::vector<engine::WriteFault> told;
  // The listener fills a local by reference, and told is checked right after saveGame, so the call
  // has to happen before saveGame returns.
  theSaves().onSaveFailed.add([&](engine::WriteFault f) { told.push_back(f); });
  // Makes the write of the commit record's temporary file fail. That record comes before the game
  // files, so failing here leaves them unwritten. The object lives to the end of the test, so the
  // preferences below are saved while it is still in force.
  FullDisk full(engine::storage(), "/save.commit.tmp");
  world.core.state->money = 70;
  EXPECT_FALSE(theSaves().saveGame(*world.core.state));
  // One notice for the whole failed save, not one for each of the three files.
  EXPECT_EQ(told, (std::vector<engine::WriteFault>{engine::WriteFault::noSpace}));
  EXPECT_EQ(world.core.state->money, 70);
  EXPECT_FALSE(world.exists("/inventory.json"));
  EXPECT_TRUE(theSaves().savePreferences()) << "other files still save";
}
#endif

}  // namespace
