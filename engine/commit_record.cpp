/*
 * Writes a set of named texts as one string and reads it back strictly. A byte count precedes each
 * text, so the text itself may hold line feeds or look like a header. The parser eats the input
 * from the front and gives up on the first mismatch, so a record cut short is not taken for a
 * smaller set.
 */
#include "engine/commit_record.h"

#include <charconv>

namespace engine {

namespace {

constexpr std::string_view kHeader = "commit ";
constexpr size_t kMaxFiles = 64;  // a set is a handful of small files

// Reads a decimal count up to the line feed and steps past it.
bool readCount(std::string_view& rest, size_t& out) {
  const size_t end = rest.find('\n');
  if (end == std::string_view::npos || end == 0) return false;
  auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + end, out);
  // from_chars stops at the first character that is not a digit, so the end pointer must reach the
  // line feed: "12x" is refused.
  if (ec != std::errc() || ptr != rest.data() + end) return false;
  rest.remove_prefix(end + 1);
  return true;
}

bool isWord(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\0') return false;
  return true;
}

}  // namespace

std::string formatCommitRecord(const std::vector<NamedText>& files) {
  std::string out = std::string(kHeader) + std::to_string(files.size()) + "\n";
  for (const NamedText& f : files) {
    // A file a holding "hi" becomes the line "a 2", then "hi" and a line feed.
    out += f.name + " " + std::to_string(f.text.size()) + "\n";
    out += f.text;
    out += "\n";
  }
  return out;
}

std::optional<std::vector<NamedText>> parseCommitRecord(std::string_view text) {
  if (!text.starts_with(kHeader)) return std::nullopt;
  text.remove_prefix(kHeader.size());
  size_t count = 0;
  if (!readCount(text, count) || count > kMaxFiles) return std::nullopt;
  std::vector<NamedText> files;
  for (size_t i = 0; i < count; ++i) {
    const size_t space = text.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view name = text.substr(0, space);
    if (!isWord(name)) return std::nullopt;
    text.remove_prefix(space + 1);
    size_t length = 0;
    // The length test comes first to keep text[length] in range. Equality fails too, as the
    // closing line feed needs one more byte: with 3 bytes left, length 2 can pass and 3 cannot.
    if (!readCount(text, length) || length >= text.size() || text[length] != '\n')
      return std::nullopt;
    for (const NamedText& f : files)
      if (f.name == name) return std::nullopt;
    files.push_back({std::string(name), std::string(text.substr(0, length))});
    text.remove_prefix(length + 1);
  }
  // Bytes after the last counted file make the whole record invalid.
  if (!text.empty()) return std::nullopt;
  return files;
}

}  // namespace engine
