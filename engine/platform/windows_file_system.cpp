#include "engine/platform/windows_file_system.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>

#include "engine/platform/windows_text.h"
#include "engine/utf8_path.h"

namespace engine {

FileSystem& systemFileSystem() {
  static platform::WindowsFileSystem files;
  return files;
}

namespace platform {

namespace {

// The system's own words for the error, for the log.
std::string messageOf(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message(text ? text : L"", n);
  LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                              message.back() == L' ' || message.back() == L'.'))
    message.pop_back();
  return message.empty() ? "Windows error " + std::to_string(error) : utf8Of(message);
}

WriteResult failure(DWORD error) {
  return {writeFaultOfSystemError(error), messageOf(error)};
}

class WindowsFileWriter final : public FileWriter {
 public:
  explicit WindowsFileWriter(HANDLE file) : file_(file) {}
  ~WindowsFileWriter() override { CloseHandle(file_); }
  WindowsFileWriter(const WindowsFileWriter&) = delete;
  WindowsFileWriter& operator=(const WindowsFileWriter&) = delete;

  WriteResult write(const std::string& text) override {
    std::size_t done = 0;
    while (done < text.size()) {
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 1u << 30));
      DWORD written = 0;
      if (!WriteFile(file_, text.data() + done, chunk, &written, nullptr))
        return failure(GetLastError());
      if (written == 0) return failure(ERROR_DISK_FULL);  // a short write: the disk is full
      done += written;
    }
    return {};
  }

  WriteResult sync() override {
    return FlushFileBuffers(file_) ? WriteResult{} : failure(GetLastError());
  }

 private:
  HANDLE file_;
};

// A handle closed when it goes.
class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() {
    if (valid()) CloseHandle(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return h_; }
  bool valid() const { return h_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE h_;
};

// The data folder is held by a file inside it that nobody else may open while this program
// has it, and that Windows deletes when the handle closes, at the program's end or crash.
class WindowsFolderLock final : public FolderLock {
 public:
  explicit WindowsFolderLock(HANDLE file) : file_(file) {}
  ~WindowsFolderLock() override { CloseHandle(file_); }
  WindowsFolderLock(const WindowsFolderLock&) = delete;
  WindowsFolderLock& operator=(const WindowsFolderLock&) = delete;

 private:
  HANDLE file_;
};

constexpr const wchar_t* kLockName = L"cakecafe.lock";

// Why an entry that is not a plain file may not be read, from its attributes.
std::string typeProblem(DWORD attributes) {
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return "is a link";
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return "is a folder";
  return "is not a regular file";
}

}  // namespace

WriteFault writeFaultOfSystemError(unsigned long error) {
  switch (error) {
    case ERROR_SUCCESS:
      return WriteFault::none;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_NOT_ENOUGH_QUOTA:
    case ERROR_FILE_TOO_LARGE:
      return WriteFault::noSpace;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return WriteFault::notAllowed;
    default:
      return WriteFault::other;
  }
}

WriteResult WindowsFileSystem::makeFolders(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(utf8Path(folder), ec);
  if (!ec) return {};
  // The standard library's own error, which is not always the system's code.
  WriteFault fault = WriteFault::other;
  if (ec == std::errc::no_space_on_device || ec == std::errc::file_too_large)
    fault = WriteFault::noSpace;
  else if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
           ec == std::errc::read_only_file_system)
    fault = WriteFault::notAllowed;
  return {fault, ec.message()};
}

ReadResult WindowsFileSystem::read(const std::string& path, std::size_t maxBytes) {
  ReadResult result;
  const std::wstring wide = wideOf(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    result.missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    result.problem = messageOf(error);
    return result;
  }
  if (attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) {
    result.problem = typeProblem(attributes);
    return result;
  }
  // Opened on the entry itself, never what a link there points to, in case it changed since.
  Handle file(CreateFileW(wide.c_str(), GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!file.valid() || !GetFileInformationByHandle(file.get(), &info)) {
    result.problem = messageOf(GetLastError());
    return result;
  }
  if (GetFileType(file.get()) != FILE_TYPE_DISK ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))) {
    result.problem = typeProblem(info.dwFileAttributes);
    return result;
  }
  const unsigned long long size =
      (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  if (size > maxBytes) {
    result.problem = "is larger than " + std::to_string(maxBytes) + " bytes";
    return result;
  }
  // Room for the file and a byte more, to see it grow while it is read; more room as it
  // does (room()), up to one byte past the limit.
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  std::size_t got = 0;
  const auto room = [&] {
    if (got == text.size() && text.size() <= maxBytes)
      text.resize(std::min(2 * text.size(), maxBytes + 1));
    return got < text.size();
  };
  while (room()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - got, 1u << 30));
    DWORD n = 0;
    if (!ReadFile(file.get(), text.data() + got, chunk, &n, nullptr)) {
      result.problem = messageOf(GetLastError());
      return result;
    }
    if (n == 0) break;
    got += n;
  }
  if (got > maxBytes) {
    result.problem = "is larger than " + std::to_string(maxBytes) + " bytes";
    return result;
  }
  text.resize(got);
  result.text = std::move(text);
  return result;
}

std::unique_ptr<FileWriter> WindowsFileSystem::create(const std::string& path, WriteResult& why) {
  // Only where nothing is, so never through a link or into another's file. Bytes go to the
  // file as they are: no text mode turning "\n" into "\r\n".
  HANDLE file = CreateFileW(wideOf(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    why = failure(GetLastError());
    return nullptr;
  }
  return std::make_unique<WindowsFileWriter>(file);
}

// One step that replaces the file there (a plain rename refuses to), and returns only once the
// move is on the disk.
WriteResult WindowsFileSystem::replace(const std::string& from, const std::string& to) {
  return MoveFileExW(wideOf(from).c_str(), wideOf(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
             ? WriteResult{}
             : failure(GetLastError());
}

// The same move, refusing to replace what is there.
WriteResult WindowsFileSystem::moveAside(const std::string& from, const std::string& to) {
  return MoveFileExW(wideOf(from).c_str(), wideOf(to).c_str(), MOVEFILE_WRITE_THROUGH)
             ? WriteResult{}
             : failure(GetLastError());
}

bool WindowsFileSystem::remove(const std::string& path) {
  if (DeleteFileW(wideOf(path).c_str())) return true;
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Windows cannot flush a folder: its entries reach the disk with the write-through move.
WriteResult WindowsFileSystem::syncFolder(const std::string&) {
  return {};
}

FolderLockResult WindowsFileSystem::lockFolder(const std::string& folder) {
  FolderLockResult result;
  const std::filesystem::path lock = utf8Path(folder.empty() ? "." : folder) / kLockName;
  HANDLE file = CreateFileW(lock.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    result.heldElsewhere = error == ERROR_SHARING_VIOLATION;
    result.detail = messageOf(error);
    return result;
  }
  result.lock = std::make_unique<WindowsFolderLock>(file);
  return result;
}

void WindowsFileSystem::persist() {}

// At once, as a kill would; the status is the one a shell reports for a killed program.
void WindowsFileSystem::crash() {
  TerminateProcess(GetCurrentProcess(), 137);
}

}  // namespace platform
}  // namespace engine
