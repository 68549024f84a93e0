#pragma once
// Writes a cache file beside its place and renames it over it, so a reader never sees half of
// one. Nothing is flushed to disk: a file lost in a crash is only made again.
#include <filesystem>
#include <functional>
#include <ostream>

namespace engine::platform {

// `write` fills the file (opened binary); a write or rename that fails leaves no file behind
// and the old one as it was. False then.
bool replaceFile(const std::filesystem::path& path, const std::function<void(std::ostream&)>& write);

}  // namespace engine::platform
