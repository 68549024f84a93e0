#pragma once
// A file's bytes mapped read-only into memory: read in place, shared with the system's file
// cache, so reading costs no copy and no system call. A font face reads its file in many small
// pieces, which through a file stream are a seek and a read each (thousands at a start).
#include <cstddef>
#include <string>

namespace engine::platform {

class MappedFile {
 public:
  // Empty when the file cannot be opened or mapped (or is empty).
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const void* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  void* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace engine::platform
