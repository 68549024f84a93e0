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

std::unique_ptr<FileWriter> WindowsFileSystem::create(const std::string& path, WriteResult& why) {
  // Bytes go to the file as they are: no text mode turning "\n" into "\r\n".
  HANDLE file = CreateFileW(wideOf(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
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

bool WindowsFileSystem::remove(const std::string& path) {
  if (DeleteFileW(wideOf(path).c_str())) return true;
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Windows cannot flush a folder: its entries reach the disk with the write-through move.
void WindowsFileSystem::syncFolder(const std::string&) {}

void WindowsFileSystem::persist() {}

// At once, as a kill would; the status is the one a shell reports for a killed program.
void WindowsFileSystem::crash() {
  TerminateProcess(GetCurrentProcess(), 137);
}

}  // namespace platform
}  // namespace engine
