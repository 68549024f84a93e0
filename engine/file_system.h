#pragma once
// The few file operations a durable write is made of, as the system underneath does them.
// Each kind of system has its own beside the others in engine/platform (posix_file_system.cpp
// for Linux, Android and the browser); storage reaches the one built in through
// systemFileSystem(). Listing a folder needs nothing but the standard library and stays with
// storage.
//
// Nothing here follows a link or waits on a file: the data folder may hold anything a player
// (or another program) put there, a link out of the folder, a FIFO, a device, and the game
// must neither write through it nor hang on it.
#include <cstddef>
#include <memory>
#include <optional>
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

// What reading a whole file found.
struct ReadResult {
  std::optional<std::string> text;  // the whole file, when it was read
  bool missing = false;             // nothing at all is at the path
  std::string problem;              // otherwise why not, for the log ("is a link", ...)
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

// Holds a data folder for this program while it lives (see FileSystem::lockFolder).
class FolderLock {
 public:
  virtual ~FolderLock() = default;
};

struct FolderLockResult {
  std::unique_ptr<FolderLock> lock;  // null when the folder could not be locked
  bool heldElsewhere = false;        // ... because another program (or lock) holds it
  std::string detail;                // the system's own words otherwise, for the log
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Creates `folder` and the folders above it that are missing.
  virtual WriteResult makeFolders(const std::string& folder) = 0;
  // Reads the whole file at `path` when it is a regular file of at most `maxBytes` bytes.
  // Never follows a link and never blocks: a link (even one to a good file), a FIFO, a device
  // or a folder there is refused with a problem and not read. `missing` is set only when
  // nothing at all is at the path.
  virtual ReadResult read(const std::string& path, std::size_t maxBytes) = 0;
  // Creates a new, empty regular file at `path` for writing, only where nothing is: fails
  // when anything is already at the path (a file, a link, a dangling link, a FIFO), so it
  // never writes through a link or into a file it did not create. Null, with the reason in
  // `why`, when it cannot.
  virtual std::unique_ptr<FileWriter> create(const std::string& path, WriteResult& why) = 0;
  // Renames `from` to `to` in one step, replacing what is at `to` (a link there is replaced
  // itself, never written through): a reader finds the old file or the new one, never neither.
  virtual WriteResult replace(const std::string& from, const std::string& to) = 0;
  // Renames whatever is at `from` (a file, a link, a FIFO, a folder) to `to` without replacing
  // anything: fails when something is already at `to`.
  virtual WriteResult moveAside(const std::string& from, const std::string& to) = 0;
  // Removes the entry at `path` that is not a folder: a link goes itself, never what it points
  // to. True when nothing is there afterwards (or never was).
  virtual bool remove(const std::string& path) = 0;
  // Puts the folder's entries (what a rename or a removal changed) on the disk. A file system
  // that has no way to flush a folder counts as done. An empty folder is the working folder.
  virtual WriteResult syncFolder(const std::string& folder) = 0;
  // Takes the existing `folder` for this program, without waiting: while the returned lock
  // lives, every other lockFolder of the same folder (by any path to it, from another process
  // or from this one) fails with `heldElsewhere`. The lock ends with the process too (a crash
  // frees it) and leaves no file that a save could be confused with.
  virtual FolderLockResult lockFolder(const std::string& folder) = 0;
  // Where the files are only a copy of a store elsewhere (a page's browser storage), sends
  // the whole folder there as one set; elsewhere nothing. Called once a save is whole.
  virtual void persist() = 0;
  // Ends the program at once, leaving the disk as a power cut would: the kill point of the
  // crash tests.
  virtual void crash() = 0;
};

// The file system of the system the game was built for.
FileSystem& systemFileSystem();

}  // namespace engine
