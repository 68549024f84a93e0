#pragma once
// The game's read-only data (art/, audio/), found from where the program is: the same path
// relative to the executable leads there in the build tree and in an installed copy, so the
// game runs wherever it is put and nothing of the build machine's folders is compiled in.
#include <string>

// The data folder without a trailing separator. Throws std::runtime_error saying where it
// looked when the folder or one of its parts is missing.
const std::string& dataFolder();

// The per-user folder where drawn pictures are kept between runs: pictures/ in the user's
// cache folder for the game (engine/user_folders.h).
std::string pictureCacheFolder();

// Checks `folder` for the game's data parts; empty when all are there, else what is missing.
std::string missingDataIn(const std::string& folder);
