#include "engine/storage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "tests/full_disk.h"
#include "tests/save_folder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct StorageTest : ::testing::Test {
  SaveFolder folder{"cc_storage_"};
  const fs::path& dir = folder.dataDir();
  Storage storage;
  StorageTest() {
    setLogToStderr(false);
    storage.setDataDir((dir / "data").string() + "/");
  }
};

TEST_F(StorageTest, ThePathIsTheFolderFollowedByTheName) {
  EXPECT_EQ(storage.dataDir(), (dir / "data").string());
  EXPECT_EQ(storage.pathOf("/vol.json"), (dir / "data").string() + "/vol.json");
  EXPECT_EQ(storage.pathOf("vol.json"), (dir / "datavol.json").string());
}

#ifndef _WIN32  // the XDG variables; Windows asks the system (windows_file_system_test.cpp)
TEST_F(StorageTest, TheDefaultFolderIsThePerUserDataFolder) {
  std::string saved = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  ::setenv("XDG_DATA_HOME", "/x/share", 1);
  EXPECT_EQ(Storage::defaultDataDir(), "/x/share/cakecafe");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Storage::defaultDataDir(), std::string(std::getenv("HOME")) + "/.local/share/cakecafe");
  if (!saved.empty()) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}
#endif

TEST_F(StorageTest, WritesCreateTheFolderAndReadBackWhole) {
  EXPECT_FALSE(storage.exists("/progress.json"));
  EXPECT_FALSE(storage.readText("/progress.json").has_value());
  std::string text = "{\"levelNum\": 3,\n \"name\": \"蛋糕\"}\n";
  ASSERT_TRUE(storage.writeText("/progress.json", text));
  EXPECT_TRUE(storage.exists("/progress.json"));
  EXPECT_EQ(storage.readText("/progress.json"), text);
  ASSERT_TRUE(storage.writeText("/progress.json", "{}"));
  EXPECT_EQ(storage.readText("/progress.json"), "{}");
  // A single entry shows that no temporary file stays beside the finished one.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "data"), fs::directory_iterator{}), 1);
}

// A crash before any step of a write leaves either the old file or the new one, whole.
TEST_F(StorageTest, ACrashMidWriteLeavesTheOldOrTheNewFile) {
  struct Case {
    Storage::Step crashAt;
    const char* expected;
  };
  for (Case c : {Case{Storage::Step::write, "old"}, Case{Storage::Step::sync, "old"},
                 Case{Storage::Step::rename, "old"}, Case{Storage::Step::syncFolder, "new"}}) {
    // The observer from the previous case would throw during this setup write, so it is cleared
    // first.
    storage.setStepObserver({});
    ASSERT_TRUE(storage.writeText("/chars.json", "old"));
    storage.setStepObserver([&](Storage::Step step) {
      // Thrown before the step takes place: a crash at rename leaves the old text, while one at
      // syncFolder comes after the rename and leaves the new.
      if (step == c.crashAt) throw std::runtime_error("power cut");
    });
    EXPECT_THROW(storage.writeText("/chars.json", "new"), std::runtime_error);
    EXPECT_EQ(storage.readText("/chars.json"), c.expected);
  }
  // The next write after a crash goes through and replaces the leftover temporary file.
  storage.setStepObserver({});
  ASSERT_TRUE(storage.writeText("/chars.json", "newer"));
  EXPECT_EQ(storage.readText("/chars.json"), "newer");
}

const std::vector<std::string> kSet{"/a.json", "/b.json", "/c.json"};

std::vector<NamedText> setOf(const std::string& tag) {
  // Each text is a letter, a dash and the tag, so the tag can be read back by skipping two
  // characters.
  return {{"/a.json", "a-" + tag}, {"/b.json", "b-" + tag}, {"/c.json", "c-" + tag}};
}

// Crashed before its n-th step, then started again: every file of the set is old, or every
// one is new, and nothing of the attempt is left.
TEST_F(StorageTest, ASetWrittenTogetherIsWholeAfterACrashAtAnyStep) {
  int steps = 0;
  storage.setStepObserver([&](Storage::Step) { ++steps; });
  ASSERT_TRUE(storage.writeTogether("/commit", setOf("old")));
  const int total = steps;
  EXPECT_EQ(total, 16);  // the record and three files: write, sync, rename; four folder syncs
  int sawOld = 0, sawNew = 0;
  for (int crashAt = 1; crashAt <= total; ++crashAt) {
    SCOPED_TRACE("crash before step " + std::to_string(crashAt));
    storage.setStepObserver({});
    // Puts the old set back without crashes, so each round starts from the same state.
    ASSERT_TRUE(storage.writeTogether("/commit", setOf("old")));
    int n = 0;
    storage.setStepObserver([&](Storage::Step) {
      if (++n == crashAt) throw std::runtime_error("power cut");
    });
    EXPECT_THROW(storage.writeTogether("/commit", setOf("new")), std::runtime_error);
    storage.setStepObserver({});
    // Plays the restart: a record already in place is applied to all three files, otherwise the
    // old set stays.
    storage.finishTogether("/commit", kSet);
    const std::string a = storage.readText("/a.json").value_or("");
    // The first file decides which set is expected; the others must carry the same tag, so a
    // mixture fails.
    const std::string tag = a.substr(2);
    for (const NamedText& f : setOf(tag)) EXPECT_EQ(storage.readText(f.name), f.text);
    (tag == "old" ? sawOld : sawNew) += 1;
    // Only the three files may remain, with neither the record nor a temporary file beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "data"), fs::directory_iterator{}), 3);
  }
  // Up to the record's rename the old set stands; from there the new one.
  EXPECT_EQ(sawOld, 3);
  EXPECT_EQ(sawNew, total - 3);
}

TEST_F(StorageTest, ARecordThatCannotBeTrustedIsKeptAsideAndTheFilesStay) {
  ASSERT_TRUE(storage.writeTogether("/commit", setOf("old")));
  // Each kept beside the ones before it, never over one.
  struct Case {
    std::string record;
    const char* keptAs;
  };
  for (const Case& c :
       {Case{"commit 1\n/a.json 3\nnew", "/commit.bad"}, Case{"rubbish", "/commit.bad2"},
        Case{formatCommitRecord({{"/../outside.json", "x"}}), "/commit.bad3"}}) {
    const std::string& record = c.record;
    ASSERT_TRUE(storage.writeText("/commit", record));
    EXPECT_FALSE(storage.finishTogether("/commit", kSet));
    EXPECT_FALSE(storage.exists("/commit"));
    EXPECT_EQ(storage.readText(c.keptAs), record);
    EXPECT_EQ(storage.readText("/a.json"), "a-old");
    EXPECT_FALSE(fs::exists(dir / "outside.json"));
  }
}

TEST_F(StorageTest, ARecordThatCannotBeAppliedIsStillReadFrom) {
  ASSERT_TRUE(storage.writeText("/commit", formatCommitRecord(setOf("new"))));
  fs::create_directories(dir / "data" / "b.json" / "in-the-way");
  const auto files = storage.finishTogether("/commit", kSet);
  ASSERT_TRUE(files);
  EXPECT_EQ(*files, setOf("new"));
  EXPECT_TRUE(storage.exists("/commit"));
}

#ifndef _WIN32  // a full disk is /dev/full, which Windows has not
TEST_F(StorageTest, AFullDiskIsNamedForThePlayer) {
  ASSERT_TRUE(storage.writeText("/vol.json", "old"));
  FullDisk full(storage);
  const WriteResult r = storage.writeText("/vol.json", "new");
  EXPECT_EQ(r.fault, WriteFault::noSpace);
  EXPECT_FALSE(r.detail.empty());
  EXPECT_EQ(storage.readText("/vol.json"), "old");
}
#endif

TEST_F(StorageTest, AFailedRenameKeepsTheOldFileAndReportsFalse) {
  // A folder in the file's place cannot be replaced by a rename.
  fs::create_directories(dir / "data" / "inventory.json" / "keep");
  EXPECT_FALSE(storage.writeText("/inventory.json", "new"));
  EXPECT_TRUE(fs::is_directory(dir / "data" / "inventory.json" / "keep"));
  // The failed write also removes its temporary file.
  EXPECT_FALSE(fs::exists(dir / "data" / "inventory.json.tmp"));
}

TEST_F(StorageTest, KeepAsideKeepsAnUnreadableFile) {
  ASSERT_TRUE(storage.writeText("/vol.json", "not json"));
  EXPECT_EQ(storage.keepAside("/vol.json"), storage.pathOf("/vol.json.bad"));
  EXPECT_EQ(storage.readText("/vol.json.bad"), "not json");
  EXPECT_EQ(storage.readText("/vol.json"), "not json") << "a copy: the file stays";
  std::string why;
  EXPECT_FALSE(storage.keepAside("/missing.json", &why));
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(storage.exists("/missing.json.bad"));
}

#ifndef _WIN32  // links and FIFOs as POSIX makes them; Windows: windows_file_system_test.cpp
// Whatever stands at a temporary name when a write begins goes itself: the write is never
// made through a link (out of the folder) or into a FIFO (where it would wait for a reader).
TEST_F(StorageTest, AWriteNeverGoesThroughWhatIsAtItsTemporaryName) {
  const fs::path outside = dir / "outside.txt";
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;
  };
  const Case cases[] = {
      {"a link out of the folder", [&](const fs::path& at) { fs::create_symlink(outside, at); }},
      {"a dangling link", [&](const fs::path& at) { fs::create_symlink(dir / "nowhere", at); }},
      {"a FIFO", [&](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
      {"a leftover file", [&](const fs::path& at) { std::ofstream(at) << "{\"half"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    std::ofstream(outside) << "precious";
    for (const char* name : {"/vol.json.tmp", "/commit.tmp", "/a.json.tmp", "/b.json.tmp"})
      c.plant(dir / ("data" + std::string(name)));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(storage.writeText("/vol.json", "new"));
    ASSERT_TRUE(storage.writeTogether("/commit", setOf("new")));
    EXPECT_EQ(storage.readText("/vol.json"), "new");
    for (const NamedText& f : setOf("new")) EXPECT_EQ(storage.readText(f.name), f.text);
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "data" / "vol.json.tmp")));
  }
}

// Only a regular file is read, whole and up to the size limit; what else stands at a name is
// refused at once with what it is, and not read.
TEST_F(StorageTest, OnlyARegularFileOfAtMostTheLimitIsRead) {
  fs::create_directories(dir / "data");
  std::ofstream(dir / "outside.txt") << "{}";
  const fs::path at = dir / "data" / "chars.json";
  struct Case {
    const char* what;
    std::function<void()> plant;
    const char* problem;  // empty: read
  };
  const Case cases[] = {
      {"a file at the limit", [&] { std::ofstream(at) << std::string(Storage::maxFileBytes, 'x'); },
       ""},
      {"a byte over the limit",
       [&] { std::ofstream(at) << std::string(Storage::maxFileBytes + 1, 'x'); },
       "is larger than 1048576 bytes"},
      {"a link to a good file", [&] { fs::create_symlink(dir / "outside.txt", at); }, "is a link"},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, "is not a regular file"},
      {"a device", [&] { fs::create_symlink("/dev/zero", at); }, "is a link"},
      {"a folder", [&] { fs::create_directories(at); }, "is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(at);
    c.plant();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(storage.exists("/chars.json"));
    std::string problem;
    const auto text = storage.readText("/chars.json", &problem);
    EXPECT_EQ(problem, c.problem);
    EXPECT_EQ(text.has_value(), !*c.problem);
  }
  fs::remove_all(at);
  std::string problem;
  EXPECT_FALSE(storage.readText("/chars.json", &problem));
  EXPECT_FALSE(storage.exists("/chars.json"));
}

// The data folder is this run's alone: a second claim is refused while the first lives, and
// a claim clears what runs cut short left, of every kind, and nothing else.
TEST_F(StorageTest, AClaimLocksTheFolderAndClearsLeftovers) {
  fs::create_directories(dir / "data" / "keep.tmp");
  std::ofstream(dir / "data" / "vol.json.tmp") << "half";
  std::ofstream(dir / "data" / "vol.json") << "{}";
  fs::create_symlink(dir / "nowhere", dir / "data" / "plan.json.tmp");
  EXPECT_EQ(storage.claimDataDir(), Storage::Claim::taken);
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "data" / "vol.json.tmp")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "data" / "plan.json.tmp")));
  EXPECT_TRUE(fs::is_directory(dir / "data" / "keep.tmp"));
  EXPECT_TRUE(fs::exists(dir / "data" / "vol.json"));

  Storage second;
  second.setDataDir((dir / "data").string());
  std::ofstream(dir / "data" / "commit.tmp") << "the first run's";
  EXPECT_EQ(second.claimDataDir(), Storage::Claim::heldElsewhere);
  EXPECT_TRUE(fs::exists(dir / "data" / "commit.tmp")) << "the holder's files are left alone";
}

#endif

// A flush of the folder that fails is a failed save, as a failed write is.
TEST_F(StorageTest, AFailedFolderFlushFailsTheSave) {
  struct FlushFails : FullDisk {
    using FullDisk::FullDisk;
    WriteResult syncFolder(const std::string&) override {
      return {WriteFault::other, "Input/output error"};
    }
  };
  FlushFails disk(storage, "never a file");
  const WriteResult one = storage.writeText("/vol.json", "new");
  EXPECT_EQ(one.fault, WriteFault::other);
  EXPECT_FALSE(storage.writeTogether("/commit", setOf("new")));
  EXPECT_TRUE(storage.exists("/commit")) << "the next start finishes the set";
}

}  // namespace
