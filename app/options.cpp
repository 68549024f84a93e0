/*
 * Turns the words after the program name into an Options value, or into one line saying what is
 * wrong. parseOptions walks the words once, left to right, and an option with a value takes the
 * word after it. What concerns a single option is checked as it is read; clashes between options
 * are checked after the loop, so their order does not matter. Nothing is printed or opened here:
 * the caller shows the message or the help text.
 */
#include "app/options.h"

#include <cctype>
#include <charconv>

namespace {

// An argument that reads as an option ("--headless", "-h") rather than a value; a negative
// number is a value (refused by its own option).
bool looksLikeAnOption(const std::string& arg) {
  // A lone "-" and "-5" count as values, "-h" and "--5" as options. The cast matters because
  // isalpha is undefined for a negative char, which a byte of UTF-8 text can be.
  return arg.size() > 1 && arg[0] == '-' &&
         (arg[1] == '-' || std::isalpha(static_cast<unsigned char>(arg[1])));
}

// The options that choose how a run ends: at most one of them.
std::string conflictOf(const Options& o) {
  // frames stays -1 until --frames is given, so even "--frames 0" counts as given here.
  if (o.autoplay && o.frames >= 0) return "--autoplay plays to the end: it takes no --frames";
  if (o.autoplay && !o.script.empty()) return "--autoplay and --script cannot be combined";
  if (o.autoplay && !o.screenshot.empty())
    return "--autoplay takes no --screenshot (a script can take one where it wants)";
  // --script with --screenshot passes: the frame is saved once the script has ended.
  if (!o.script.empty() && o.frames >= 0)
    return "--script runs to its end: it takes no --frames (use wait in the script)";
  return {};
}

// The whole text must be the number: "12x" stops at the x and is refused, as is an empty text.
// from_chars also reports a value too large for T, so a seed of 4294967296 fails instead of
// wrapping to 0.
template <class T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

// The options are spelled out here, in help() and in the chain of parseOptions; a new one has to
// be added to all three.
std::string usage() {
  return "usage: cakecafe [--data-dir DIR] [--headless] [--debug] [--seed N] [--script FILE]\n"
         "                [--autoplay] [--frames N] [--screenshot FILE.png] [--font FILE]\n"
         "                [--lang zh|en] [--log FILE] [--version] [--help]\n";
}

std::string help() {
  return usage() +
         "\n"
         "Cake Caf\u00e9: run a little cake shop and bake the festival cake.\n"
         "\n"
         "  --data-dir DIR         where the saves and settings live (default: the per-user\n"
         "                         data folder, ~/.local/share/cakecafe)\n"
         "  --headless             no window and no sound, fixed 1/60 s steps\n"
         "  --debug                debug inputs, and debug lines on standard error\n"
         "  --seed N               seed the random source so a run repeats exactly\n"
         "  --script FILE          play a script of player input\n"
         "  --autoplay             a built-in player plays the whole campaign\n"
         "  --frames N             quit after N frames\n"
         "  --screenshot FILE.png  save the last frame\n"
         "  --font FILE            the Chinese font to use (default: asked of fontconfig)\n"
         "  --lang zh|en           the language of this run (default: the settings, else the\n"
         "                         system's)\n"
         "  --log FILE             write the whole log, debug lines too, to FILE\n"
         "  --version              print the version\n"
         "  --help                 print this help\n"
         "\n"
         "In a window: F11 or Alt+Enter switches fullscreen, Esc closes the open window or\n"
         "pauses the day.\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, OptionsError& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Options that take a value read the next argument.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error.message = a + " needs a value";
        return false;
      }
      const std::string& next = args[i + 1];
      // An empty string in Options means "not given", so an empty value would otherwise be dropped
      // without a word.
      if (next.empty()) {
        error.message = a + " needs a value, not an empty one";
        return false;
      }
      if (looksLikeAnOption(next)) {
        error.message = a + " needs a value, not the option " + next;
        return false;
      }
      // Moving i on keeps the loop from reading the value as an option: in "--seed 7 --debug" i
      // goes from 0 to 1 here, then to 2 in the loop.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--debug") {
      o.debug = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--font") {
      if (!value(o.font)) return std::nullopt;
    } else if (a == "--lang") {
      if (!value(o.lang)) return std::nullopt;
      if (o.lang != "zh" && o.lang != "en") {
        error.message = "--lang needs zh or en, not " + o.lang;
        return std::nullopt;
      }
    } else if (a == "--log") {
      if (!value(o.log)) return std::nullopt;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, o.seed)) {
        error.message = "--seed needs a whole number from 0 to 4294967295, not " + v;
        return std::nullopt;
      }
      // Tells "--seed 0" from no seed at all, which is seeded from the clock.
      o.seedGiven = true;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      // "-5" parses as a long, so the sign needs its own test: a negative count would mean running
      // until quit.
      if (!parseNumber(v, o.frames) || o.frames < 0) {
        error.message = "--frames needs a whole number of 0 or more, not " + v;
        return std::nullopt;
      }
    } else {
      error.message = "unknown option " + a;
      return std::nullopt;
    }
  }
  // With --help or --version no game is played, so a clash is let pass. Errors met in the loop
  // still count: "--help --bogus" is refused.
  if (std::string conflict = conflictOf(o); !conflict.empty() && !o.help && !o.version) {
    error.message = std::move(conflict);
    return std::nullopt;
  }
  return o;
}
