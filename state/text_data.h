#pragma once
// The JSON of each language's table, built into the game from assets/texts/ (see
// state/CMakeLists.txt).
#include "state/texts.h"

namespace texts {
const char* textData(Language language);
}
