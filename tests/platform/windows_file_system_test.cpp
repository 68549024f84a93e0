// Windows' file operations as storage uses them: the bytes on disk are the bytes given, a
// second save replaces the first, any Unicode name works, and the per-user folders are the
// system's.
#include "engine/platform/windows_file_system.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/storage.h"
#include "engine/user_folders.h"
#include "engine/utf8_path.h"
#include "tests/save_folder.h"

namespace engine::platform {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(WindowsFileSystem, SystemErrorsAreNamedForThePlayer) {
  struct Case {
    unsigned long error;
    WriteFault fault;
  };
  for (Case c :
       {Case{ERROR_SUCCESS, WriteFault::none}, Case{ERROR_DISK_FULL, WriteFault::noSpace},
        Case{ERROR_HANDLE_DISK_FULL, WriteFault::noSpace},
        Case{ERROR_NOT_ENOUGH_QUOTA, WriteFault::noSpace},
        Case{ERROR_ACCESS_DENIED, WriteFault::notAllowed},
        Case{ERROR_WRITE_PROTECT, WriteFault::notAllowed},
        Case{ERROR_SHARING_VIOLATION, WriteFault::notAllowed}, Case{ERROR_CRC, WriteFault::other}})
    EXPECT_EQ(writeFaultOfSystemError(c.error), c.fault) << c.error;
}

// Through storage, as the game saves: the second write replaces the first (a plain rename
// refuses to), line ends and every byte stay as given, in folders with Chinese names.
TEST(WindowsFileSystem, SavesReplaceWithTheBytesGivenUnderAnyName) {
  SaveFolder folder("cakecafe_windows_files_");
  const std::string dataDir = utf8Text(folder.dataDir()) + "\\存档\\蛋糕";
  Storage storage;
  storage.setDataDir(dataDir);
  const std::string first = "{\"money\":10}\n";
  const std::string second = std::string("{\"money\":20}\r\n\n\0\x1a\xff", 20);
  ASSERT_TRUE(storage.writeText("/inventory.json", first));
  ASSERT_TRUE(storage.writeText("/inventory.json", second));
  const fs::path file = utf8Path(dataDir) / "inventory.json";
  EXPECT_EQ(bytesOf(file), second);
  EXPECT_EQ(storage.readText("/inventory.json"), second);
  EXPECT_FALSE(fs::exists(utf8Path(dataDir) / "inventory.json.tmp"));
  // The folder's name reached the disk as Unicode, not in the narrow code page.
  EXPECT_TRUE(fs::is_directory(folder.dataDir() / fs::path(L"\u5b58\u6863")));
}

TEST(WindowsFileSystem, ReplacingFromAMissingFileFailsAndRemovingOneSucceeds) {
  SaveFolder folder("cakecafe_windows_files_");
  const std::string dir = utf8Text(folder.dataDir());
  WindowsFileSystem files;
  const WriteResult moved = files.replace(dir + "\\none.tmp", dir + "\\none.json");
  EXPECT_FALSE(moved);
  EXPECT_FALSE(moved.detail.empty());
  EXPECT_TRUE(files.remove(dir + "\\none.json"));
  EXPECT_TRUE(files.remove(dir + "\\no folder\\none.json"));
}

TEST(WindowsFileSystem, CreatingInAMissingFolderSaysWhy) {
  SaveFolder folder("cakecafe_windows_files_");
  WindowsFileSystem files;
  WriteResult why;
  EXPECT_EQ(files.create(utf8Text(folder.dataDir()) + "\\missing\\a.json", why), nullptr);
  EXPECT_EQ(why.fault, WriteFault::other);
  EXPECT_FALSE(why.detail.empty());
}

// What is at a name decides what a read finds: a whole file within the limit, nothing, or a
// refusal with its reason; a write only ever creates its file where nothing is, and a copy put
// aside replaces nothing.
TEST(WindowsFileSystem, ReadsOnlyPlainFilesAndNeverReplacesWhatIsThere) {
  SaveFolder folder("cakecafe_windows_files_");
  WindowsFileSystem files;
  const std::string dir = utf8Text(folder.dataDir());
  std::ofstream(utf8Path(dir + "\\small.json"), std::ios::binary) << "{}";
  std::ofstream(utf8Path(dir + "\\large.json"), std::ios::binary) << std::string(40, 'x');
  fs::create_directory(utf8Path(dir + "\\folder.json"));
  struct Case {
    const char* name;
    bool read, missing;
    const char* problem;
  };
  for (const Case& c : {Case{"small.json", true, false, ""}, Case{"none.json", false, true, ""},
                        Case{"large.json", false, false, "is larger than 32 bytes"},
                        Case{"folder.json", false, false, "is a folder"}}) {
    SCOPED_TRACE(c.name);
    const ReadResult r = files.read(dir + "\\" + c.name, 32);
    EXPECT_EQ(r.text.has_value(), c.read);
    EXPECT_EQ(r.missing, c.missing);
    if (*c.problem) {
      EXPECT_EQ(r.problem, c.problem);
    }
  }
  EXPECT_EQ(files.read(dir + "\\small.json", 32).text, "{}");

  WriteResult why;
  EXPECT_EQ(files.create(dir + "\\small.json", why), nullptr) << "a file is there";
  EXPECT_FALSE(why);
  EXPECT_FALSE(files.moveAside(dir + "\\large.json", dir + "\\small.json"));
  EXPECT_EQ(files.read(dir + "\\small.json", 32).text, "{}");
  EXPECT_TRUE(files.moveAside(dir + "\\large.json", dir + "\\large.json.bad"));
  EXPECT_TRUE(files.read(dir + "\\large.json", 32).missing);
}

// One program at a time holds a data folder; the hold ends with it and leaves nothing behind.
TEST(WindowsFileSystem, AFolderIsHeldByOneLockAtATime) {
  SaveFolder folder("cakecafe_windows_files_");
  WindowsFileSystem files;
  const std::string dir = utf8Text(folder.dataDir());
  {
    FolderLockResult first = files.lockFolder(dir);
    ASSERT_NE(first.lock, nullptr) << first.detail;
    const FolderLockResult second = files.lockFolder(dir);
    EXPECT_EQ(second.lock, nullptr);
    EXPECT_TRUE(second.heldElsewhere);
  }
  EXPECT_TRUE(fs::is_empty(utf8Path(dir))) << "the lock left a file";
  EXPECT_NE(files.lockFolder(dir).lock, nullptr) << "free again";
}

// The saves follow the player (roaming), the drawn pictures stay on the machine (local): two
// folders of the system's, not the working folder.
TEST(WindowsFileSystem, TheUserFoldersAreTheSystemsApplicationDataFolders) {
  const fs::path data = utf8Path(userDataFolder());
  const fs::path cache = utf8Path(userCacheFolder());
  EXPECT_TRUE(data.is_absolute()) << userDataFolder();
  EXPECT_TRUE(cache.is_absolute()) << userCacheFolder();
  EXPECT_NE(data, cache);
  EXPECT_EQ(data.filename(), "CakeCafe");
  EXPECT_EQ(cache.filename(), "CakeCafe");
  EXPECT_TRUE(fs::is_directory(data.parent_path()));
  EXPECT_TRUE(fs::is_directory(cache.parent_path()));
  EXPECT_EQ(Storage::defaultDataDir(), userDataFolder());
}

}  // namespace
}  // namespace engine::platform
