#pragma once
// The few file operations a durable write is made of, as the system underneath does them.
// Each kind of system has its own beside the others in engine/platform (posix_file_system.cpp
// for Linux, Android and the browser); storage reaches the one built in through
// systemFileSystem(). Reading and copying whole files need nothing but the standard library
// and stay with storage.
#include <memory>
#include <string>

namespace engine {

// Why a write did not happen, in terms a player can be told.
enum class WriteFault {
  none,
  noSpace,     // the disk (or the quota) is full
  notAllowed,  // the folder or the file may not be written (permissions, read-only disk)
  other,
};

struct WriteResult {
  WriteFault fault = WriteFault::none;
  std::string detail;  // the system's own words, for the log
  explicit operator bool() const { return fault == WriteFault::none; }
};

// A file open for writing; closed when it goes.
class FileWriter {
 public:
  virtual ~FileWriter() = default;
  // Writes all of `text`; a write cut short counts as a full disk.
  virtual WriteResult write(const std::string& text) = 0;
  // Returns once what was written is on the disk.
  virtual WriteResult sync() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Creates `folder` and the folders above it that are missing.
  virtual WriteResult makeFolders(const std::string& folder) = 0;
  // Creates the file, or empties the one there, for writing. Null, with the reason in `why`,
  // when it cannot.
  virtual std::unique_ptr<FileWriter> create(const std::string& path, WriteResult& why) = 0;
  // Renames `from` to `to` in one step, replacing the file there: a reader finds the old
  // file or the new one, never neither.
  virtual WriteResult replace(const std::string& from, const std::string& to) = 0;
  // True when the file is gone, or was never there.
  virtual bool remove(const std::string& path) = 0;
  // Puts the folder's entries (what a rename or a removal changed) on the disk; best effort.
  // An empty folder is the working folder.
  virtual void syncFolder(const std::string& folder) = 0;
  // Where the files are only a copy of a store elsewhere (a page's browser storage), sends
  // them there; elsewhere nothing.
  virtual void persist() = 0;
  // Ends the program at once, leaving the disk as a power cut would: the kill point of the
  // crash tests.
  virtual void crash() = 0;
};

// The file system of the system the game was built for.
FileSystem& systemFileSystem();

}  // namespace engine
