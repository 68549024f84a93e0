#include "engine/storage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct StorageTest : ::testing::Test {
  fs::path dir =
      fs::temp_directory_path() / ("cc_storage_" + std::to_string(::getpid()) + "_" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  Storage storage;
  StorageTest() {
    setLogToStderr(false);
    fs::remove_all(dir);
    storage.setDataDir((dir / "data").string() + "/");
  }
  ~StorageTest() override {
    fs::remove_all(dir);
    setLogToStderr(true);
  }
};

TEST_F(StorageTest, ThePathIsTheFolderFollowedByTheName) {
  EXPECT_EQ(storage.dataDir(), (dir / "data").string());
  EXPECT_EQ(storage.pathOf("/vol.json"), (dir / "data" / "vol.json").string());
  EXPECT_EQ(storage.pathOf("vol.json"), (dir / "datavol.json").string());
}

TEST_F(StorageTest, TheDefaultFolderIsThePerUserDataFolder) {
  std::string saved = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  ::setenv("XDG_DATA_HOME", "/x/share", 1);
  EXPECT_EQ(Storage::defaultDataDir(), "/x/share/cakecafe");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Storage::defaultDataDir(), std::string(std::getenv("HOME")) + "/.local/share/cakecafe");
  if (!saved.empty()) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST_F(StorageTest, WritesCreateTheFolderAndReadBackWhole) {
  EXPECT_FALSE(storage.exists("/progress.json"));
  EXPECT_FALSE(storage.readText("/progress.json").has_value());
  std::string text = "{\"levelNum\": 3,\n \"name\": \"蛋糕\"}\n";
  ASSERT_TRUE(storage.writeText("/progress.json", text));
  EXPECT_TRUE(storage.exists("/progress.json"));
  EXPECT_EQ(storage.readText("/progress.json"), text);
  ASSERT_TRUE(storage.writeText("/progress.json", "{}"));
  EXPECT_EQ(storage.readText("/progress.json"), "{}");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "data"), fs::directory_iterator{}), 1);
}

// A crash at any step of a write leaves either the old file or the new one, whole.
TEST_F(StorageTest, ACrashMidWriteLeavesTheOldOrTheNewFile) {
  struct Case {
    Storage::WriteStep crashAt;
    const char* expected;
  };
  for (Case c :
       {Case{Storage::WriteStep::tempWritten, "old"}, Case{Storage::WriteStep::tempSynced, "old"},
        Case{Storage::WriteStep::renamed, "new"}}) {
    storage.setWriteObserver({});
    ASSERT_TRUE(storage.writeText("/chars.json", "old"));
    storage.setWriteObserver([&](Storage::WriteStep step) {
      if (step == c.crashAt) throw std::runtime_error("power cut");
    });
    EXPECT_THROW(storage.writeText("/chars.json", "new"), std::runtime_error);
    EXPECT_EQ(storage.readText("/chars.json"), c.expected);
  }
  // The next write after a crash goes through and replaces the leftover temporary file.
  storage.setWriteObserver({});
  ASSERT_TRUE(storage.writeText("/chars.json", "newer"));
  EXPECT_EQ(storage.readText("/chars.json"), "newer");
}

TEST_F(StorageTest, AFailedRenameKeepsTheOldFileAndReportsFalse) {
  // A folder in the file's place cannot be replaced by a rename.
  fs::create_directories(dir / "data" / "inventory.json" / "keep");
  EXPECT_FALSE(storage.writeText("/inventory.json", "new"));
  EXPECT_TRUE(fs::is_directory(dir / "data" / "inventory.json" / "keep"));
  EXPECT_FALSE(fs::exists(dir / "data" / "inventory.json.tmp"));
}

TEST_F(StorageTest, CopyAsideKeepsAnUnreadableFile) {
  ASSERT_TRUE(storage.writeText("/vol.json", "not json"));
  EXPECT_TRUE(storage.copyAside("/vol.json", ".bad"));
  EXPECT_EQ(storage.readText("/vol.json.bad"), "not json");
  std::string why;
  EXPECT_FALSE(storage.copyAside("/missing.json", ".bad", &why));
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(storage.exists("/missing.json.bad"));
}

}  // namespace
