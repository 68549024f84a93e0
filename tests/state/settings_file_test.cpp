#include "state/settings_file.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/storage.h"
#include "save_folder.h"

namespace {

// Members are built in order, so the folder exists before storage is pointed at it and is
// destroyed after storage.
struct SettingsFileTest : ::testing::Test {
  SaveFolder folder{"cc_settings_"};
  engine::Storage storage;
  SettingsFileTest() {
    engine::setLogToStderr(false);
    storage.setDataDir(folder.dataDir().string());
  }
};

TEST_F(SettingsFileTest, NoFileGivesTheDefaultsAndWritesNothing) {
  EXPECT_EQ(SettingsFile::read(storage), Settings{});
  EXPECT_EQ(Settings{}.language, "");
  EXPECT_FALSE(folder.exists("/settings.json"));
}

TEST_F(SettingsFileTest, WhatIsWrittenReadsBack) {
  Settings s;
  s.windowWidth = 1600;
  s.windowHeight = 900;
  s.fullscreen = true;
  s.language = "en";
  s.largeText = true;
  s.reducedMotion = true;
  s.gameSpeed = 80;
  s.queuedOrders = true;
  s.keys[static_cast<size_t>(engine::Action::choose1)] = engine::Key::q;
  s.keys[static_cast<size_t>(engine::Action::up)] = engine::Key::w;
  ASSERT_TRUE(SettingsFile::write(storage, s));
  EXPECT_EQ(SettingsFile::read(storage), s);
  EXPECT_FALSE(folder.exists("/settings.json.bad"));
}

// Each damaged file is kept aside; what could still be read is kept, the rest is the default.
TEST_F(SettingsFileTest, ADamagedFileIsKeptAsideAndTheDefaultsStand) {
  struct Case {
    const char* text;
    Settings expected;
  };
  Settings wideEnglish;
  wideEnglish.windowWidth = 1280;
  wideEnglish.windowHeight = 720;
  wideEnglish.language = "en";
  Settings onlyFullscreen;
  onlyFullscreen.fullscreen = true;
  const Case cases[] = {
      {"{\"windowWidth\": 12", {}},
      {"[1, 2]", {}},
      {"", {}},
      {R"({"windowWidth":1280,"windowHeight":720,"language":"fr","largeText":"yes"})",
       [] {
         Settings s;
         s.windowWidth = 1280;
         s.windowHeight = 720;
         return s;
       }()},
      {R"({"windowWidth":-5,"windowHeight":720,"fullscreen":true})", onlyFullscreen},
      {R"({"windowWidth":1280,"windowHeight":720,"language":"en","reducedMotion":1})", wideEnglish},
      // The assists and keys: a speed not offered, a key no keyboard has, two actions on one
      // key, a key no action may take; each leaves its member at the default.
      {R"({"fullscreen":true,"gameSpeed":50})", onlyFullscreen},
      {R"({"fullscreen":true,"keys":{"up":"w","down":"f13"}})", onlyFullscreen},
      {R"({"fullscreen":true,"keys":{"choose1":"2"}})", onlyFullscreen},
      {R"({"fullscreen":true,"keys":{"next":"shift"}})", onlyFullscreen},
      {R"({"fullscreen":true,"queuedOrders":"on"})", onlyFullscreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    folder.write("/settings.json", c.text);
    std::filesystem::remove(folder.dataDir() / "settings.json.bad");
    engine::clearLog();
    EXPECT_EQ(SettingsFile::read(storage), c.expected);
    ASSERT_TRUE(folder.exists("/settings.json.bad"));
    EXPECT_EQ(folder.read("/settings.json.bad"), c.text);
    ASSERT_EQ(engine::logLines().size(), 1u);
    EXPECT_NE(engine::logLines()[0].find("settings.json.bad"), std::string::npos);
  }
}

TEST_F(SettingsFileTest, UnknownMembersAndAHalfSizeAreIgnoredQuietly) {
  folder.write("/settings.json", R"({"windowWidth":800,"volume":3,"fullscreen":true})");
  engine::clearLog();
  Settings s = SettingsFile::read(storage);
  EXPECT_EQ(s.windowWidth, 0) << "one side alone is not a size";
  EXPECT_TRUE(s.fullscreen);
  EXPECT_TRUE(engine::logLines().empty());
  EXPECT_FALSE(folder.exists("/settings.json.bad"));
}

// A file from before the assists and the Controls page reads as it did, with the assists off
// and every key its first; a file naming only some actions keeps the others at theirs.
TEST_F(SettingsFileTest, AFileWithoutAssistsOrKeysReadsWithThemAtTheirDefaults) {
  folder.write("/settings.json",
               R"({"windowWidth":1280,"windowHeight":720,"fullscreen":false,"language":"zh",)"
               R"("largeText":true,"reducedMotion":false})");
  const Settings old = SettingsFile::read(storage);
  EXPECT_EQ(old.gameSpeed, 100);
  EXPECT_FALSE(old.queuedOrders);
  EXPECT_EQ(old.keys, Settings::defaultKeys());
  EXPECT_TRUE(old.largeText);
  EXPECT_FALSE(folder.exists("/settings.json.bad"));

  folder.write("/settings.json", R"({"keys":{"choose1":"q","somethingNew":"z"}})");
  const Settings some = SettingsFile::read(storage);
  EXPECT_EQ(some.keys[static_cast<size_t>(engine::Action::choose1)], engine::Key::q);
  EXPECT_EQ(some.keys[static_cast<size_t>(engine::Action::choose2)], engine::Key::num2);
  EXPECT_FALSE(folder.exists("/settings.json.bad"));
}

}  // namespace
