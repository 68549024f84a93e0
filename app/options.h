#pragma once
// The command line of cakecafe.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
  std::string dataDir;  // empty: the per-user data folder
  bool headless = false;
  bool debug = false;
  std::uint32_t seed = 0;  // 0 with seedGiven false: seeded from the clock
  bool seedGiven = false;
  std::string script;
  bool autoplay = false;
  long frames = -1;  // quit after this many frames; -1: run until quit
  std::string screenshot;
  std::string font;
  std::string lang;  // "zh" or "en"; empty: as chosen in the settings, else the system's
  std::string log;
  bool version = false;
  bool help = false;
};

struct OptionsError {
  std::string message;  // what was wrong, for one line before the usage
};

// Parses the arguments after the program name.
std::optional<Options> parseOptions(const std::vector<std::string>& args, OptionsError& error);

// The usage text, ending in a line feed.
std::string usage();
// The usage followed by what every option does (--help).
std::string help();
