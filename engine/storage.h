#pragma once
// The private data directory and whole-file text access. A file's path is the directory
// immediately followed by its name: names start with "/" ("/vol.json") to land inside it.
#include <functional>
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
  bool exists(const std::string& name) const;
  // The whole file, or nullopt when it cannot be read.
  std::optional<std::string> readText(const std::string& name) const;
  // Writes the whole file atomically: a temporary file in the same folder, flushed to disk,
  // then renamed over the old one. Creates the folder on the first write. On failure one log
  // line, and the old file is untouched.
  WriteResult writeText(const std::string& name, const std::string& text);
  // Copies the file to name + suffix (e.g. ".bad"), replacing an older copy. False on failure,
  // with the reason in `why` when given; logs nothing, the caller reports it in its own line.
  bool copyAside(const std::string& name, const std::string& suffix, std::string* why = nullptr);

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

 private:
  // Announces a disk step: the observer, and the crash tests' kill point.
  void step(Step s);
  WriteResult writeFile(const std::string& name, const std::string& text, bool syncFolder);
  WriteResult ensureFolder(const std::string& path);
  void syncFolderOf(const std::string& path);
  bool removeFile(const std::string& name);

  FileSystem* files_ = &systemFileSystem();
  std::string dataDir_;
  std::function<void(Step)> observer_;
};

// The current runtime's storage.
Storage& storage();

}  // namespace engine
