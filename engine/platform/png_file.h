#pragma once
// Saves a surface as a PNG file and says whether all of it reached the file: SDL_image's own
// saving does not look at the file's closing, so a full disk would go unnoticed.
#include <SDL.h>

#include <string>

namespace engine::platform {

// False, with why in `problem`, when the picture cannot be made or the file cannot be
// written whole.
bool savePngFile(SDL_Surface* surface, const std::string& path, std::string& problem);

}  // namespace engine::platform
