#pragma once
// The private data directory and whole-file text access. A file's path is the directory
// immediately followed by its name: names start with "/" ("/vol.json") to land inside it.
#include <functional>
#include <optional>
#include <string>

namespace engine {

class Storage {
 public:
  // Default directory: $XDG_DATA_HOME/cakecafe, else $HOME/.local/share/cakecafe.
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
  // then renamed over the old one. Creates the folder on the first write. False on failure,
  // with one log line; the old file is then untouched.
  bool writeText(const std::string& name, const std::string& text);
  // Copies the file to name + suffix (e.g. ".bad"), replacing an older copy. False on failure,
  // with the reason in `why` when given; logs nothing, the caller reports it in its own line.
  bool copyAside(const std::string& name, const std::string& suffix, std::string* why = nullptr);

  // The steps of a write, for tests that simulate a crash between them (the observer throws).
  enum class WriteStep { tempWritten, tempSynced, renamed };
  void setWriteObserver(std::function<void(WriteStep)> observer) {
    observer_ = std::move(observer);
  }

 private:
  std::string dataDir_;
  std::function<void(WriteStep)> observer_;
};

// The current runtime's storage.
Storage& storage();

}  // namespace engine
