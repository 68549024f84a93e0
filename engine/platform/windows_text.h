#pragma once
// Windows speaks UTF-16 in its wide calls; the game speaks UTF-8.
#include <string>
#include <string_view>

namespace engine::platform {

std::wstring wideOf(std::string_view utf8);
std::string utf8Of(std::wstring_view wide);

}  // namespace engine::platform
