#pragma once
// A disk that is full for the files a test names: their writes fail as the system's fail on a
// full disk (ENOSPC, a short write); every other operation is the system's own. Installed
// into a storage while it lives, the system's file system put back when it goes.
#include <memory>
#include <string>

#include "engine/file_system.h"
#include "engine/storage.h"

class FullDisk : public engine::FileSystem {
 public:
  // Writes to files whose path ends in `suffix` fail; an empty suffix fills the whole disk.
  explicit FullDisk(engine::Storage& storage, std::string suffix = "")
      : storage_(storage), suffix_(std::move(suffix)) {
    storage_.setFileSystem(*this);
  }
  ~FullDisk() override { storage_.setFileSystem(engine::systemFileSystem()); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  engine::WriteResult makeFolders(const std::string& folder) override {
    return system().makeFolders(folder);
  }
  engine::ReadResult read(const std::string& path, std::size_t maxBytes) override {
    return system().read(path, maxBytes);
  }
  std::unique_ptr<engine::FileWriter> create(const std::string& path,
                                             engine::WriteResult& why) override {
    auto file = system().create(path, why);
    if (!file || !path.ends_with(suffix_)) return file;
    return std::make_unique<FullWriter>(std::move(file));
  }
  engine::WriteResult replace(const std::string& from, const std::string& to) override {
    return system().replace(from, to);
  }
  engine::WriteResult moveAside(const std::string& from, const std::string& to) override {
    return system().moveAside(from, to);
  }
  bool remove(const std::string& path) override { return system().remove(path); }
  engine::WriteResult syncFolder(const std::string& folder) override {
    return system().syncFolder(folder);
  }
  engine::FolderLockResult lockFolder(const std::string& folder) override {
    return system().lockFolder(folder);
  }
  void persist() override { system().persist(); }
  void crash() override { system().crash(); }

 private:
  // The file is made (as on a real full disk, where the name still fits) but takes no bytes.
  class FullWriter final : public engine::FileWriter {
   public:
    explicit FullWriter(std::unique_ptr<engine::FileWriter> file) : file_(std::move(file)) {}
    engine::WriteResult write(const std::string&) override {
      return {engine::WriteFault::noSpace, "No space left on device"};
    }
    engine::WriteResult sync() override { return file_->sync(); }

   private:
    std::unique_ptr<engine::FileWriter> file_;
  };

  static engine::FileSystem& system() { return engine::systemFileSystem(); }

  engine::Storage& storage_;
  std::string suffix_;
};
