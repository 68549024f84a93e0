/*
 * Shows an informational message box without a parent window; true means SDL reported success.
 */
#include <SDL.h>

#include "engine/platform/backends.h"

namespace engine {

bool showMessageBox(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                                  nullptr) == 0;
}

}  // namespace engine
