/*
 * Maps a whole file read-only into memory and unmaps it on destruction; on failure or an empty
 * file no view is stored.
 */
#include <windows.h>

#include "engine/platform/mapped_file.h"
#include "engine/platform/windows_text.h"

namespace engine::platform {

MappedFile::MappedFile(const std::string& path) {
  HANDLE file = CreateFileW(wideOf(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  LARGE_INTEGER bytes{};
  // Windows cannot map a file of zero bytes, so one is passed over here.
  if (GetFileSizeEx(file, &bytes) && bytes.QuadPart > 0) {
    HANDLE mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (mapping) {
      if (void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0)) {
        data_ = view;
        size_ = static_cast<std::size_t>(bytes.QuadPart);
      }
      CloseHandle(mapping);  // the view keeps the mapping
    }
  }
  // The view outlives this handle too.
  CloseHandle(file);
}

MappedFile::~MappedFile() {
  if (data_) UnmapViewOfFile(data_);
}

}  // namespace engine::platform
