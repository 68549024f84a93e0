#pragma once
// The commit record of a set of files written together: every file's name and whole new text.
// Once it is on disk the set is decided; applying it again after a crash finishes the set.
//
// The text is a header line "commit N", then per file a line "NAME LENGTH" followed by exactly
// LENGTH bytes of text and a line feed. Names are one word (no space, no line break).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct NamedText {
  std::string name;
  std::string text;
  bool operator==(const NamedText&) const = default;
};

std::string formatCommitRecord(const std::vector<NamedText>& files);
// Nullopt unless the text is exactly one well-formed record.
std::optional<std::vector<NamedText>> parseCommitRecord(std::string_view text);

}  // namespace engine
