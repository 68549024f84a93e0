#include "engine/platform/posix_file_system.h"

#include <fcntl.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

namespace engine {

FileSystem& systemFileSystem() {
  static platform::PosixFileSystem files;
  return files;
}

namespace platform {

namespace {

WriteResult failure(int errorNumber) {
  return {writeFaultOf(errorNumber), std::strerror(errorNumber)};
}

class PosixFileWriter final : public FileWriter {
 public:
  explicit PosixFileWriter(int fd) : fd_(fd) {}
  ~PosixFileWriter() override { ::close(fd_); }
  PosixFileWriter(const PosixFileWriter&) = delete;
  PosixFileWriter& operator=(const PosixFileWriter&) = delete;

  WriteResult write(const std::string& text) override {
    errno = 0;
    size_t done = 0;
    while (done < text.size()) {
      ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return failure(errno ? errno : ENOSPC);  // a short write: the disk is full
      done += static_cast<size_t>(n);
    }
    return {};
  }

  WriteResult sync() override { return ::fsync(fd_) == 0 ? WriteResult{} : failure(errno); }

 private:
  int fd_;
};

}  // namespace

WriteFault writeFaultOf(int errorNumber) {
  switch (errorNumber) {
    case 0:
      return WriteFault::none;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return WriteFault::noSpace;
    case EACCES:
    case EPERM:
    case EROFS:
      return WriteFault::notAllowed;
    default:
      return WriteFault::other;
  }
}

WriteResult PosixFileSystem::makeFolders(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!ec) return {};
  return {writeFaultOf(ec.value()), ec.message()};
}

std::unique_ptr<FileWriter> PosixFileSystem::create(const std::string& path, WriteResult& why) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = failure(errno);
    return nullptr;
  }
  return std::make_unique<PosixFileWriter>(fd);
}

WriteResult PosixFileSystem::replace(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? WriteResult{} : failure(errno);
}

bool PosixFileSystem::remove(const std::string& path) {
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

void PosixFileSystem::syncFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// In a browser the data folder is a copy of the page's browser storage (IndexedDB) that
// reaches it only when synced: the page gives the sync.
void PosixFileSystem::persist() {
#ifdef __EMSCRIPTEN__
  EM_ASM({
    if (Module.persistSaves) Module.persistSaves();
  });
#endif
}

void PosixFileSystem::crash() {
  std::raise(SIGKILL);
}

}  // namespace platform
}  // namespace engine
