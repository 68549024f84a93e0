#pragma once
// Reads a float from text as std::from_chars does: no leading space or '+', no hexadecimal,
// and the whole text must be the number. Emscripten's libc++ has no floating-point from_chars,
// so there the C library reads it (its locale is always "C").
#include <string_view>

namespace engine {

// True when all of `text` is one number in range; only then is `out` set.
bool parseFloat(std::string_view text, float& out);

namespace detail {
// The C library's reading with the same rules; parseFloat uses it where from_chars is missing.
bool parseFloatWithStrtof(std::string_view text, float& out);
}  // namespace detail

}  // namespace engine
