#pragma once
// Which language a run speaks.
#include <string>
#include <vector>

#include "state/texts.h"

// The command line's language ("zh", "en" or empty), else the one chosen in the settings
// (empty when never chosen), else the first of the system's languages ("en_GB", "zh_CN", ...)
// that the game has texts for, else Chinese.
Language chooseLanguage(const std::string& commandLine, const std::string& settings,
                        const std::vector<std::string>& systemLanguages);
