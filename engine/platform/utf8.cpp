/*
 * Decodes UTF-8 by taking the length from the lead byte and six bits from each following byte;
 * call next only while done is false, as it reads a byte at once.
 */
#include "engine/platform/utf8.h"

namespace engine::platform {

Utf8Reader::CodePoint Utf8Reader::next() {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text_[i]); };
  unsigned char lead = byte(pos_);
  size_t length = lead < 0x80           ? 1
                  : (lead >> 5) == 0x6  ? 2
                  : (lead >> 4) == 0xE  ? 3
                  : (lead >> 3) == 0x1E ? 4
                                        : 0;
  char32_t value = length == 1   ? lead
                   : length == 2 ? lead & 0x1F
                   : length == 3 ? lead & 0x0F
                                 : lead & 0x07;
  bool valid = length > 0 && pos_ + length <= text_.size();
  for (size_t i = 1; valid && i < length; ++i) {
    // For E2 82 AC the value goes 0x2, 0x82, 0x20AC. The length check before the loop keeps these
    // reads inside the text.
    if ((byte(pos_ + i) & 0xC0) != 0x80) valid = false;
    value = (value << 6) | (byte(pos_ + i) & 0x3F);
  }
  if (!valid) {
    length = 1;
    value = 0xFFFD;
  }
  CodePoint cp{value, text_.substr(pos_, length)};
  pos_ += length;
  return cp;
}

}  // namespace engine::platform
