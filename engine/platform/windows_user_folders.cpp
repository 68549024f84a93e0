#include <shlobj.h>
#include <windows.h>

#include "engine/platform/windows_text.h"
#include "engine/user_folders.h"

namespace engine {

namespace {
// The known folder as the system names it for this user (it may have been moved, or hold any
// letters), with the game's folder in it; the working folder when the system has none.
std::string knownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  std::string out = ".";
  if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)))
    out = platform::utf8Of(path);
  CoTaskMemFree(path);
  return out + "\\CakeCafe";
}
}  // namespace

std::string userDataFolder() {
  return knownFolder(FOLDERID_RoamingAppData);
}

std::string userCacheFolder() {
  return knownFolder(FOLDERID_LocalAppData);
}

}  // namespace engine
