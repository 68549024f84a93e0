#include "engine/platform/posix_file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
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

// A descriptor closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

class PosixFileWriter final : public FileWriter {
 public:
  explicit PosixFileWriter(int fd) : fd_(fd) {}

  WriteResult write(const std::string& text) override {
    errno = 0;
    size_t done = 0;
    while (done < text.size()) {
      ssize_t n = ::write(fd_.get(), text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return failure(errno ? errno : ENOSPC);  // a short write: the disk is full
      done += static_cast<size_t>(n);
    }
    return {};
  }

  WriteResult sync() override { return ::fsync(fd_.get()) == 0 ? WriteResult{} : failure(errno); }

 private:
  Descriptor fd_;
};

// The folder stays locked while its descriptor is open.
class PosixFolderLock final : public FolderLock {
 public:
  explicit PosixFolderLock(int fd) : fd_(fd) {}

 private:
  Descriptor fd_;
};

std::string typeProblem(mode_t mode) {
  if (S_ISLNK(mode)) return "is a link";
  if (S_ISDIR(mode)) return "is a folder";
  return "is not a regular file";
}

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

ReadResult PosixFileSystem::read(const std::string& path, std::size_t maxBytes) {
  ReadResult result;
  struct stat before {};
  if (::lstat(path.c_str(), &before) != 0) {
    result.missing = errno == ENOENT;
    result.problem = std::strerror(errno);
    return result;
  }
  if (!S_ISREG(before.st_mode)) {
    result.problem = typeProblem(before.st_mode);
    return result;
  }
  // Opened without following a link and without waiting, in case the entry changed since.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat opened {};
  if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0) {
    result.problem = errno == ELOOP ? "is a link" : std::strerror(errno);
    return result;
  }
  if (!S_ISREG(opened.st_mode)) {
    result.problem = typeProblem(opened.st_mode);
    return result;
  }
  if (static_cast<std::size_t>(opened.st_size) > maxBytes) {
    result.problem = "is larger than " + std::to_string(maxBytes) + " bytes";
    return result;
  }
  // Room for the file and a byte more, to see it grow while it is read; more room as it
  // does (room()), up to one byte past the limit.
  std::string text(static_cast<std::size_t>(opened.st_size) + 1, '\0');
  size_t got = 0;
  const auto room = [&] {
    if (got == text.size() && text.size() <= maxBytes)
      text.resize(std::min(2 * text.size(), maxBytes + 1));
    return got < text.size();
  };
  while (room()) {
    const ssize_t n = ::read(fd.get(), text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.problem = std::strerror(errno);
      return result;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  if (got > maxBytes) {
    result.problem = "is larger than " + std::to_string(maxBytes) + " bytes";
    return result;
  }
  text.resize(got);
  result.text = std::move(text);
  return result;
}

std::unique_ptr<FileWriter> PosixFileSystem::create(const std::string& path, WriteResult& why) {
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = failure(errno);
    return nullptr;
  }
  return std::make_unique<PosixFileWriter>(fd);
}

WriteResult PosixFileSystem::replace(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? WriteResult{} : failure(errno);
}

WriteResult PosixFileSystem::moveAside(const std::string& from, const std::string& to) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  if (errno != EINVAL && errno != ENOSYS) return failure(errno);
    // A file system without renames that refuse to replace: look first, then rename (the data
    // folder is locked, so nothing of the game comes in between).
#endif
  struct stat there {};
  if (::lstat(to.c_str(), &there) == 0) return failure(EEXIST);
  return ::rename(from.c_str(), to.c_str()) == 0 ? WriteResult{} : failure(errno);
}

bool PosixFileSystem::remove(const std::string& path) {
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

WriteResult PosixFileSystem::syncFolder(const std::string& folder) {
  Descriptor fd(::open(folder.empty() ? "." : folder.c_str(),
                       O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (fd.get() < 0) return failure(errno);
  if (::fsync(fd.get()) == 0) return {};
  // Some file systems cannot flush a folder at all: there is nothing more to do there.
  if (errno == EINVAL || errno == ENOTSUP) return {};
  return failure(errno);
}

FolderLockResult PosixFileSystem::lockFolder(const std::string& folder) {
  FolderLockResult result;
  // The folder itself is locked, so nothing is added to it; the lock belongs to this open
  // folder, so a second open (in this process or another) is refused too.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    result.detail = std::strerror(errno);
    return result;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    result.heldElsewhere = error == EWOULDBLOCK;
    result.detail = std::strerror(error);
    return result;
  }
  result.lock = std::make_unique<PosixFolderLock>(fd);
  return result;
}

// In a browser the data folder is a copy of the page's browser storage (IndexedDB) that
// reaches it only when sent: the page sends it.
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
