#pragma once
// The private data directory and whole-file text access. A file's path is the directory
// immediately followed by its name: names start with "/" ("/vol.json") to land inside it.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/commit_record.h"
#include "engine/file_system.h"

namespace engine {

class Storage {
 public:
  // Default directory: the system's per-user data folder for the game (engine/user_folders.h).
  Storage();
  static std::string defaultDataDir();

  // Without a trailing separator.
  const std::string& dataDir() const { return dataDir_; }
  // Trailing separators are dropped.
  void setDataDir(std::string dir);

  std::string pathOf(const std::string& name) const { return dataDir_ + name; }

  // Reads and copies stop here: a save is a few hundred bytes, and a file far larger than
  // any save is not one (nor worth the memory and time of reading it).
  static constexpr std::size_t maxFileBytes = std::size_t{1} << 20;  // 1 MiB

  // Whether anything is at the name: a file, but also a link, a FIFO or a folder, which
  // readText then refuses.
  bool exists(const std::string& name) const;
  // The whole file, or nullopt when it cannot be read, with why in `problem` when given. Only
  // a regular file of at most maxFileBytes is read: never through a link, never from a FIFO
  // or a device (see FileSystem::read).
  std::optional<std::string> readText(const std::string& name,
                                      std::string* problem = nullptr) const;
  // Writes the whole file atomically: a temporary file in the same folder, flushed to disk,
  // then renamed over the old one, and the folder flushed. Creates the folder on the first
  // write. On failure one log line, and the old file is untouched.
  WriteResult writeText(const std::string& name, const std::string& text);
  // Keeps a damaged file beside itself, as NAME.bad, or NAME.bad2, NAME.bad3 ... when that is
  // taken: never over anything. A file that can be read is copied (it stays in place, its
  // sound parts still read); anything else (a link, a FIFO, a folder, a file too large) is
  // moved aside, out of the save's way. The same text kept already is not kept twice. The
  // path of the copy, or nullopt with the reason in `why` when given; logs nothing, the
  // caller reports it in its own line.
  std::optional<std::string> keepAside(const std::string& name, std::string* why = nullptr);
  // keepAside, reported in one line: "<what> <path> is damaged (<problem>): kept a copy as
  // <copy>, <then>", or "...: could not keep a copy (<why>), <then>"; no brackets for an empty
  // problem. The copy's path, or nullopt.
  std::optional<std::string> keepAsideDamaged(const std::string& name, const std::string& what,
                                              const std::string& problem,
                                              const std::string& then);

  // How a run took its data folder (claimDataDir).
  enum class Claim {
    taken,          // this run alone writes the folder
    heldElsewhere,  // another copy of the game runs on it: this run must leave it alone
    notLocked,      // the folder could not be made or locked (logged): saves will say so
  };
  // At the start of a run, before anything reads or writes the folder: creates it, locks it
  // for this run (the lock lives as long as this storage) and removes the temporary files
  // that runs cut short left behind, of every kind. Nothing is removed when another copy
  // holds the folder.
  Claim claimDataDir();

  // Writes several files as one: after a crash at any moment, the next start finds either
  // every old file or every new one. The commit record `commitName` holds the whole new set
  // while it is being written; finishTogether() applies or discards one left by a crash.
  WriteResult writeTogether(const std::string& commitName, const std::vector<NamedText>& files);
  // At start, before the files of a set are read. A commit record on disk means the set was
  // decided but perhaps not all written: its files are written again and the record removed.
  // It is returned, so that the set can be read from it even when writing fails again. A
  // record that is damaged or names a file outside `names` is kept as NAME.bad, logged and
  // dropped, as is the temporary file of a record that never reached the disk.
  std::optional<std::vector<NamedText>> finishTogether(const std::string& commitName,
                                                       const std::vector<std::string>& names);

  // The steps a write takes on the disk. The observer is told before each one (a test may
  // throw to simulate a crash there).
  enum class Step { write, sync, rename, remove, syncFolder };
  void setStepObserver(std::function<void(Step)> observer) { observer_ = std::move(observer); }
  // The file system the writes go through, instead of the system's (a test's full disk).
  void setFileSystem(FileSystem& files) { files_ = &files; }

 private:
  // Announces a disk step: the observer, and the crash tests' kill point.
  void step(Step s);
  WriteResult writeFile(const std::string& name, const std::string& text, bool syncFolder);
  WriteResult ensureFolder(const std::string& path);
  WriteResult syncFolderOf(const std::string& path);
  bool removeFile(const std::string& name);
  void removeLeftovers();

  FileSystem* files_ = &systemFileSystem();
  std::string dataDir_;
  std::function<void(Step)> observer_;
  std::shared_ptr<FolderLock> lock_;  // shared by copies of this storage
};

// The current runtime's storage.
Storage& storage();

}  // namespace engine
