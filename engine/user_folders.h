#pragma once
// The per-user folders the system keeps for a program, without a trailing separator: where
// the saves and settings live, and where what can be made again (drawn pictures) is kept.
// Each kind of system answers in engine/platform beside its file operations.
#include <string>

namespace engine {

// Linux: $XDG_DATA_HOME/cakecafe, else ~/.local/share/cakecafe. Windows: CakeCafe in the
// roaming application-data folder, which follows the player between machines.
std::string userDataFolder();

// Linux: $XDG_CACHE_HOME/cakecafe, else ~/.cache/cakecafe. Windows: CakeCafe in the local
// application-data folder, which stays on this machine.
std::string userCacheFolder();

}  // namespace engine
