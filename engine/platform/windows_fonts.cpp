#include <shlobj.h>
#include <windows.h>

#include <filesystem>

#include "engine/platform/font_library.h"
#include "engine/platform/windows_text.h"
#include "engine/utf8_path.h"

namespace engine::platform {

namespace {
// The fonts with simplified Chinese that come with Windows, the clearest on screen first:
// Microsoft YaHei (Vista on), DengXian (10 on), then the older SimHei and SimSun.
const char* const kChineseFonts[] = {"msyh.ttc", "Deng.ttf", "simhei.ttf", "simsun.ttc"};
}  // namespace

std::string findSystemCjkFont() {
  PWSTR path = nullptr;
  std::string folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Fonts, KF_FLAG_DEFAULT, nullptr, &path)))
    folder = utf8Of(path);
  CoTaskMemFree(path);
  if (folder.empty()) return {};
  for (const char* name : kChineseFonts) {
    const std::string file = folder + "\\" + name;
    std::error_code ec;
    if (std::filesystem::is_regular_file(utf8Path(file), ec)) return file;
  }
  return {};
}

}  // namespace engine::platform
