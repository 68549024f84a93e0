#pragma once
// The file operations of Windows, through its wide (UTF-16) calls, so that a path holds any
// name; the bytes written are the bytes given, as on every other system.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/file_system.h"

namespace engine::platform {

// The fault a Windows error code (GetLastError) stands for.
WriteFault writeFaultOfSystemError(unsigned long error);

class WindowsFileSystem final : public FileSystem {
 public:
  WriteResult makeFolders(const std::string& folder) override;
  ReadResult read(const std::string& path, std::size_t maxBytes) override;
  std::unique_ptr<FileWriter> create(const std::string& path, WriteResult& why) override;
  WriteResult replace(const std::string& from, const std::string& to) override;
  WriteResult moveAside(const std::string& from, const std::string& to) override;
  bool remove(const std::string& path) override;
  WriteResult syncFolder(const std::string& folder) override;
  FolderLockResult lockFolder(const std::string& folder) override;
  void persist() override;
  void crash() override;
};

}  // namespace engine::platform
