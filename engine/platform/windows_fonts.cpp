#include <shlobj.h>
#include <windows.h>

#include <filesystem>

#include "engine/platform/backends.h"
#include "engine/platform/font_library.h"
#include "engine/platform/windows_text.h"
#include "engine/utf8_path.h"

namespace engine::platform {

namespace {
// The fonts with simplified Chinese that come with Windows, the clearest on screen first:
// Microsoft YaHei (Vista on), DengXian (10 on), then the older SimHei and SimSun.
const char* const kChineseFonts[] = {"msyh.ttc", "Deng.ttf", "simhei.ttf", "simsun.ttc"};
// Where Windows has none of them, the font the package ships beside the program, cut to the
// game's texts.
const char* const kShippedFont = "data\\fonts\\cakecafe.ttf";

bool isFile(const std::string& utf8) {
  std::error_code ec;
  return std::filesystem::is_regular_file(utf8Path(utf8), ec);
}
}  // namespace

std::string findSystemCjkFont() {
  PWSTR path = nullptr;
  std::string folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Fonts, KF_FLAG_DEFAULT, nullptr, &path)))
    folder = utf8Of(path);
  CoTaskMemFree(path);
  for (const char* name : kChineseFonts) {
    const std::string file = folder + "\\" + name;
    if (!folder.empty() && isFile(file)) return file;
  }
  const std::string program = programFolder();
  if (!program.empty() && isFile(program + kShippedFont)) return program + kShippedFont;
  return {};
}

}  // namespace engine::platform
