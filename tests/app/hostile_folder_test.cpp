// The real program on a data folder that holds what no save should: links out of the folder,
// FIFOs, folders and oversized files at the names of saves, of their temporary files and of
// their kept copies, leftovers of runs cut short, and a second copy of the game. Each run must
// end, write nothing outside the folder, say what it found in the log, and play on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/file_system.h"
#include "tests/run_program.h"
#include "tests/save_folder.h"

// Plants hazards in a data folder, runs the built program on it as a child process, and judges it
// by exit status, printed campaign, log and remaining files. The first test plays once on an
// untouched folder as a yardstick, then for each table row empties the data folder, plants, plays
// and checks. The second keeps one copy alive in the background to hold the folder lock, starts
// more copies against it, then kills it and shows that the folder can be taken again. Data folder,
// outside file and log lie side by side in one temporary folder.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Compared after every planted run: a write that followed a planted link would land in the file
// holding this text and change it.
const std::string kPrecious = "a file of the player's, outside the data folder";

class HostileFolder : public ::testing::Test {
 protected:
  // The outside file's parent folder exists only because creating `data` creates its parents too,
  // so the folder has to come first.
  HostileFolder() {
    fs::create_directories(data);
    std::ofstream(outside) << kPrecious;
  }

  // A whole campaign of the built-in player; `timeout` ends a run that hangs (status 124).
  ProgramRun play(const fs::path& dir) {
    // The fixed seed makes two runs comparable word for word. Standard error is dropped so that
    // messages there cannot upset the comparison of what the campaign prints.
    return runCommand("timeout 60 " + std::string(CAKECAFE_BINARY) +
                          " --headless --autoplay --seed 1 --data-dir " + dir.string() + " --log " +
                          logFile.string(),
                      "2>/dev/null");
  }
  std::string log() const { return read(logFile); }
  // A missing file reads as an empty string, so a check on content fails instead of throwing. Not
  // for a name that may be a FIFO: opening one to read waits for a writer.
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static bool isFifo(const fs::path& p) {
    // Asks about the name itself: a link is not followed, and nothing is opened, so a FIFO cannot
    // block the test.
    return fs::symlink_status(p).type() == fs::file_type::fifo;
  }

  // Declared before the paths because members are initialised in order of declaration and the
  // three below are built from it.
  SaveFolder folder{"cakecafe_hostile_"};
  const fs::path data = folder.dataDir() / "data";
  const fs::path outside = folder.dataDir() / "outside.txt";
  const fs::path logFile = folder.dataDir() / "run.log";
};

TEST_F(HostileFolder, EveryCaseEndsWritesNothingOutsideAndIsLogged) {
  // What a clean folder's campaign prints, to compare every other run with.
  const ProgramRun clean = play(folder.dataDir() / "clean");
  // Fatal, since every later run is compared with this output: a broken yardstick would make each
  // row fail, or pass, for the wrong reason.
  ASSERT_EQ(clean.status, 0);
  ASSERT_NE(clean.output.find("day 10:"), std::string::npos) << clean.output;

  const char* temporaries[] = {"plan.json.tmp",      "progress.json.tmp", "chars.json.tmp",
                               "inventory.json.tmp", "save.commit.tmp",   "vol.json.tmp",
                               "settings.json.tmp"};
  struct Case {
    const char* what;
    // The two steps run on either side of the same play: `plant` fills an empty data folder,
    // `check` sees what the run left there. Exit status, output and the outside file are checked
    // in the loop for all rows.
    std::function<void(const fs::path&, const fs::path&)> plant;     // (data folder, outside file)
    std::function<void(const fs::path&, const std::string&)> check;  // (data folder, the log)
  };
  const Case cases[] = {
      {"a link out of the folder at every temporary name",
       [&](const fs::path& d, const fs::path& out) {
         for (const char* t : temporaries) fs::create_symlink(out, d / t);
       },
       [&](const fs::path& d, const std::string& log) {
         for (const char* t : temporaries) {
           // symlink_status looks at the link, not its target. A plain exists() would follow it to
           // wherever it points, which says nothing about whether the name was cleared.
           EXPECT_FALSE(fs::exists(fs::symlink_status(d / t))) << t;
           EXPECT_NE(log.find((d / t).string() + ", left by a run cut short"), std::string::npos)
               << t;
         }
       }},
      {"a FIFO at every temporary name",
       [&](const fs::path& d, const fs::path&) {
         // ASSERT inside a lambda leaves the lambda only; the loop asks HasFatalFailure()
         // afterwards to stop the test itself.
         for (const char* t : temporaries) ASSERT_EQ(::mkfifo((d / t).c_str(), 0644), 0);
       },
       [&](const fs::path& d, const std::string&) {
         for (const char* t : temporaries) EXPECT_FALSE(fs::exists(fs::symlink_status(d / t)));
       }},
      {"leftover temporary files of every kind",
       [&](const fs::path& d, const fs::path&) {
         for (const char* t : temporaries) std::ofstream(d / t) << "{\"half\":";
         // A name outside the list above, so the row passes only if leftovers are cleared by their
         // ending and not by a fixed set of names.
         std::ofstream(d / "notes.tmp") << "anything ending in .tmp is a leftover";
       },
       [&](const fs::path& d, const std::string&) {
         for (const auto& entry : fs::directory_iterator(d))
           EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
       }},
      {"a FIFO at the plan",
       [&](const fs::path& d, const fs::path&) {
         ASSERT_EQ(::mkfifo((d / "plan.json").c_str(), 0644), 0);
       },
       [&](const fs::path& d, const std::string& log) {
         EXPECT_TRUE(isFifo(d / "plan.json.bad")) << "moved out of the way, kept";
         // The damaged name is in use again: the run moved the FIFO aside and then saved a plain
         // file in its place.
         EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(d / "plan.json")));
         EXPECT_NE(log.find("plan.json is damaged (is not a regular file)"), std::string::npos);
       }},
      {"a FIFO at the progress",
       [&](const fs::path& d, const fs::path&) {
         ASSERT_EQ(::mkfifo((d / "progress.json").c_str(), 0644), 0);
       },
       [&](const fs::path& d, const std::string& log) {
         EXPECT_TRUE(isFifo(d / "progress.json.bad"));
         EXPECT_NE(log.find("progress.json is damaged (is not a regular file)"), std::string::npos);
       }},
      {"a folder at the progress",
       [&](const fs::path& d, const fs::path&) {
         // The inner folder makes it non-empty, so the check can tell a folder moved aside whole
         // from one emptied or made anew.
         fs::create_directories(d / "progress.json" / "inside");
       },
       [&](const fs::path& d, const std::string& log) {
         EXPECT_TRUE(fs::is_directory(d / "progress.json.bad" / "inside"));
         // The campaign was saved to its end despite the bad start: after day 10 the stored number
         // is 11.
         EXPECT_NE(read(d / "progress.json").find("\"levelNum\":11"), std::string::npos);
         EXPECT_NE(log.find("progress.json is damaged (is a folder)"), std::string::npos);
       }},
      {"the characters a link to a sound file outside",
       [&](const fs::path& d, const fs::path&) {
         // The target is well-formed, so it is the link that gets refused and not the content
         // behind it.
         std::ofstream(folder.dataDir() / "chars.json") << R"({"stamina":[1,1,1,1,1,1]})";
         fs::create_symlink(folder.dataDir() / "chars.json", d / "chars.json");
       },
       [&](const fs::path& d, const std::string& log) {
         // Unchanged content shows that the new characters were not saved through the link; the
         // check below on chars.json shows that they went into a plain file instead.
         EXPECT_EQ(read(folder.dataDir() / "chars.json"), R"({"stamina":[1,1,1,1,1,1]})");
         EXPECT_TRUE(fs::is_symlink(d / "chars.json.bad"));
         EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(d / "chars.json")));
         EXPECT_NE(log.find("chars.json is damaged (is a link)"), std::string::npos);
       }},
      {"damaged characters and a link out of the folder at their kept copy",
       [&](const fs::path& d, const fs::path& out) {
         std::ofstream(d / "chars.json") << "{\"stamina\":[1,2";
         // The first name for a kept copy is already taken, by a link. Copying onto it would write
         // outside the folder, so the copy has to go to the next name, chars.json.bad2.
         fs::create_symlink(out, d / "chars.json.bad");
       },
       [&](const fs::path& d, const std::string& log) {
         EXPECT_TRUE(fs::is_symlink(d / "chars.json.bad"));
         EXPECT_EQ(read(d / "chars.json.bad2"), "{\"stamina\":[1,2");
         EXPECT_NE(log.find("kept a copy as " + (d / "chars.json.bad2").string()),
                   std::string::npos);
       }},
      {"characters of 2 MB",
       [&](const fs::path& d, const fs::path&) {
         std::ofstream(d / "chars.json") << "{\"stamina\":[" << std::string(2 << 20, ' ') << "]}";
       },
       [&](const fs::path& d, const std::string& log) {
         // 2 << 20 is 2097152 spaces, plus 12 characters before them and 2 after: 2097166 bytes.
         // The whole file is kept, though it is above the 1048576 bytes that the game will read.
         EXPECT_EQ(fs::file_size(d / "chars.json.bad"), (2u << 20) + 14);
         EXPECT_NE(log.find("chars.json is damaged (is larger than 1048576 bytes)"),
                   std::string::npos);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes planted links themselves, not what they point to, so the outside file survives from
    // row to row.
    fs::remove_all(data);
    fs::create_directories(data);
    // Without this, a line logged for an earlier row could satisfy the check of this one.
    fs::remove(logFile);
    c.plant(data, outside);
    // Stops when planting failed, since a run on a folder without its hazard would prove nothing.
    if (HasFatalFailure()) return;
    const auto start = std::chrono::steady_clock::now();
    const ProgramRun r = play(data);
    EXPECT_EQ(r.status, 0) << "124: the run hung";
    EXPECT_EQ(r.output, clean.output) << "the same campaign as on a clean folder";
    EXPECT_EQ(read(outside), kPrecious);
    // Stricter than the 60 s limit in play(): a run that stalls for 40 s and then recovers exits
    // with 0 but fails here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    c.check(data, log());
  }
}

// Starts the program in the background; killed (SIGKILL) by the test.
pid_t startProgram(const std::vector<std::string>& args) {
  std::vector<std::string> all{CAKECAFE_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // Pointers are taken once `all` is complete: adding a string later could move the others and
  // leave these dangling. The list must end in a null pointer.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  // posix_spawn returns an error number instead of setting errno, and takes argv[0] as a path
  // without searching PATH.
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

std::vector<std::string> entries(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(folder)) out.push_back(entry.path().filename());
  // The order of a directory listing is unspecified; sorting lets callers compare it with a fixed
  // list.
  std::sort(out.begin(), out.end());
  return out;
}

// Whether something holds the folder's lock: tried and let go at once.
bool lockedByAnother(const fs::path& folder) {
  return engine::systemFileSystem().lockFolder(folder.string()).heldElsewhere;
}

TEST_F(HostileFolder, ASecondCopyOnTheSameFolderSaysSoAndLeavesTheSavesAlone) {
  // So many frames that the copy is still running, and holding the folder, when the test is done
  // with it.
  const pid_t first =
      startProgram({"--headless", "--frames", "1000000000", "--data-dir", data.string()});
  ASSERT_GT(first, 0);
  // Killed however the test ends (SIGKILL: a crash, which frees the folder too).
  struct Kill {
    pid_t pid;
    ~Kill() {
      // Needed for the -1 set further down: kill(-1, ...) would signal every process the user may
      // signal.
      if (pid <= 0) return;
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  } killFirst{first};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Polls, because the child takes the lock some time after the spawn returns. The deadline turns
  // a child that died early into a failed assertion instead of an endless wait.
  while (!lockedByAnother(data) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(lockedByAnother(data)) << "the first copy holds its folder";
  // ... and has cleared its leftovers, which comes right after.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // What the first copy has on disk, a leftover among it (the first copy's own, for all the
  // second knows).
  folder.write("/data/progress.json",
               R"({"levelNum":4,"isNewGame":false,"haveReadTutorial":true})");
  folder.write("/data/inventory.json.tmp", "{\"money\":43");

  const std::string line = "cakecafe: the game is already running on the data folder " +
                           data.string() + "; this copy stops and leaves the saves alone\n";
  struct Case {
    const char* what;
    std::string args;
  };
  const Case cases[] = {
      {"headless", "--headless --frames 5"},
      {"the built-in player", "--headless --autoplay --seed 1"},
      {"a window (no screen here: the line alone)", "--frames 5"},
      {"the same folder by another path", "--headless --frames 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Compares pointers, not text: `c` refers to the table's own row, so this picks the fourth
    // one. Its path runs through `..` and ends in a slash, so the lock has to recognise the folder
    // and not its spelling.
    const std::string dir =
        c.what == cases[3].what ? (data / ".." / "data").string() + "/" : data.string();
    // The order of the redirections matters: standard error first joins the captured output, then
    // standard output is thrown away. Swapped, both would be lost.
    const ProgramRun r = runProgram(c.args + " --data-dir " + dir, "2>&1 >/dev/null");
    EXPECT_EQ(r.status, 1);
    if (c.what == cases[3].what) {
      EXPECT_NE(r.output.find("already running on the data folder"), std::string::npos) << r.output;
    } else {
      EXPECT_EQ(r.output, line);
    }
    // An exact list, so it catches a cleared leftover, a new save, and a lock file left lying in
    // the folder alike.
    EXPECT_EQ(entries(data), (std::vector<std::string>{"inventory.json.tmp", "progress.json"}));
    EXPECT_EQ(folder.read("/data/progress.json"),
              R"({"levelNum":4,"isNewGame":false,"haveReadTutorial":true})");
  }

  // A kill frees the folder: the next copy takes it and clears the leftover.
  ::kill(first, SIGKILL);
  ::waitpid(first, nullptr, 0);
  // The child has been reaped and its number may be given to another process, so the guard must
  // not signal it again.
  killFirst.pid = -1;
  const ProgramRun next = runProgram("--headless --frames 5 --data-dir " + data.string());
  EXPECT_EQ(next.status, 0) << next.output;
  EXPECT_EQ(entries(data), (std::vector<std::string>{"progress.json"}));
}

}  // namespace
