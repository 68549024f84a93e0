/*
 * Tries the sources in order of precedence; a name texts::languageOf does not recognise falls
 * through to the next one.
 */
#include "app/language_choice.h"

Language chooseLanguage(const std::string& commandLine, const std::string& settings,
                        const std::vector<std::string>& systemLanguages) {
  for (const std::string& chosen : {commandLine, settings})
    if (auto l = texts::languageOf(chosen)) return *l;
  for (const std::string& system : systemLanguages)
    if (auto l = texts::languageOf(system)) return *l;
  return Language::zh;
}
