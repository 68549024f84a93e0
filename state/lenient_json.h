#pragma once
// JSON read member by member: a number too large for its type (1e400) makes the whole text
// fail to parse in nlohmann::json, which would throw away every sound member beside it. Here
// such a number reads as null instead, so only its own member counts as damaged.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace lenient_json_detail {

// Finds where a parse first fails, and whether that is a number out of range.
template <class Json>
class FirstError final : public nlohmann::json_sax<Json> {
 public:
  using Base = nlohmann::json_sax<Json>;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(typename Base::number_integer_t) override { return true; }
  bool number_unsigned(typename Base::number_unsigned_t) override { return true; }
  bool number_float(typename Base::number_float_t, const typename Base::string_t&) override {
    return true;
  }
  bool string(typename Base::string_t&) override { return true; }
  bool binary(typename Base::binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(typename Base::string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string& lastToken,
                   const nlohmann::detail::exception& error) override {
    numberTooLarge = error.id == 406;
    end = position;
    token = lastToken;
    return false;
  }

  bool numberTooLarge = false;
  std::size_t end = 0;  // just past the token that failed
  std::string token;
};

}  // namespace lenient_json_detail

// The parsed text, or a discarded value when it is not JSON at all. Numbers too large for
// `Json`'s number types read as null.
template <class Json>
Json parseLenientJson(std::string_view input) {
  // Most files are clean: read once.
  if (Json clean = Json::parse(input, nullptr, /*allow_exceptions=*/false); !clean.is_discarded())
    return clean;
  std::string text(input);
  // Each round turns one number into null; a save file holds only a few numbers.
  for (int round = 0; round < 64; ++round) {
    lenient_json_detail::FirstError<Json> found;
    Json::sax_parse(text, &found);
    if (!found.numberTooLarge || found.token.empty() || found.end > text.size() ||
        found.end < found.token.size())
      break;
    const std::size_t start = found.end - found.token.size();
    if (text.compare(start, found.token.size(), found.token) != 0) break;
    text.replace(start, found.token.size(), "null");
  }
  return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}
