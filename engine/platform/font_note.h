#pragma once
// The system font's file noted between starts: asking fontconfig reads its whole configuration
// and costs a start about a tenth of its work. The note holds the file's path with its size and
// modification time, and counts only while the file still has both (a font updated or removed
// is looked up afresh). It says nothing about the glyphs: the caller checks those.
#include <string>

namespace engine::platform {

// The font file named by the note at `notePath`, when it still has the size and time noted;
// empty otherwise (no note, an unreadable one, a file gone or changed).
std::string recallFont(const std::string& notePath);

// Notes `fontFile` at `notePath` (making its folder); a failure only means the next start asks
// again.
void noteFont(const std::string& notePath, const std::string& fontFile);

}  // namespace engine::platform
