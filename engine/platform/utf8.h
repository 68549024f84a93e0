#pragma once
// Walks UTF-8 text one code point at a time. A broken sequence yields U+FFFD for its first
// byte, so no input can stall or overrun the reader.
#include <string_view>

namespace engine::platform {

class Utf8Reader {
 public:
  struct CodePoint {
    char32_t value;
    std::string_view bytes;  // the encoded character inside the text
  };

  explicit Utf8Reader(std::string_view text) : text_(text) {}
  bool done() const { return pos_ >= text_.size(); }
  CodePoint next();

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace engine::platform
