/*
 * Lists the user's preferred languages in SDL's order, or none when SDL reports none.
 */
#include <SDL.h>

#include "engine/platform/backends.h"

namespace engine {

std::vector<std::string> systemLanguages() {
  std::vector<std::string> out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return out;
  // An entry with a null language ends the array.
  for (const SDL_Locale* l = locales; l->language; ++l)
    out.push_back(l->country ? std::string(l->language) + "_" + l->country : l->language);
  SDL_free(locales);
  return out;
}

}  // namespace engine
