/*
 * Turns a whole string into a float with from_chars where the library's feature macro says it is
 * there, and otherwise with strtof behind checks that narrow what it accepts.
 */
#include "engine/float_text.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

namespace engine {

bool detail::parseFloatWithStrtof(std::string_view text, float& out) {
  if (text.empty()) return false;
  // strtof also takes leading space, '+' and hexadecimal, which from_chars does not.
  const char first = text.front();
  const bool startsWell = first == '-' || first == '.' || (first >= '0' && first <= '9') ||
                          first == 'i' || first == 'I' || first == 'n' || first == 'N';
  if (!startsWell || text.find_first_of("xX") != std::string_view::npos) return false;
  // strtof needs a terminating zero, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  // strtof leaves errno alone on success, so an old ERANGE would reject a good number.
  errno = 0;
  const float value = std::strtof(copy.c_str(), &end);
  // "1.5px" stops at the p, short of the end, and fails.
  if (errno == ERANGE || end != copy.c_str() + copy.size()) return false;
  out = value;
  return true;
}

bool parseFloat(std::string_view text, float& out) {
#ifdef __cpp_lib_to_chars
  const char* end = text.data() + text.size();
  float value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return false;
  out = value;
  return true;
#else
  return detail::parseFloatWithStrtof(text, out);
#endif
}

}  // namespace engine
