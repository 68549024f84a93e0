// cakecafe: starts the game in a window, or headless for tests and tools.
#include <chrono>
#include <exception>
#include <iostream>
#include <random>

#include "app/autoplay.h"
#include "app/game_session.h"
#include "app/language_choice.h"
#include "app/options.h"
#include "app/script_runner.h"
#include "engine/log.h"
#include "engine/platform/backends.h"
#include "engine/storage.h"
#include "state/texts.h"

namespace {

SessionBackend backendFor(const Options& o) {
  return o.headless ? SessionBackend::headless : SessionBackend::window;
}

std::uint32_t seedFor(const Options& o) {
  if (o.seedGiven) return o.seed;
  return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The last frame as a PNG file; false, after a line saying so, when it cannot be saved whole.
bool saveScreenshot(GameSession& session, const std::string& path) {
  if (session.screenshot(path)) return true;
  std::cerr << "could not save the screenshot " << path << "\n";
  return false;
}

// Runs frames until the window closes or the frame budget is spent; the last one is captured
// when a screenshot was asked for.
int runFrames(GameSession& session, const Options& o) {
  long done = 0;
  while (!session.quitRequested() && (o.frames < 0 || done < o.frames)) {
    const bool last = o.frames >= 0 && done + 1 == o.frames;
    if (last && !o.screenshot.empty()) {
      if (!saveScreenshot(session, o.screenshot)) return 1;
    } else {
      session.frame();
    }
    ++done;
  }
  if (o.frames < 0 && !o.screenshot.empty() && !saveScreenshot(session, o.screenshot)) return 1;
  return 0;
}

// Takes the data folder for this run (held until the program ends). False when another copy of
// the game runs on it: that is said in one line, and in a window of the system's for a player
// who started the game without a terminal; nothing in the folder is touched.
bool claimTheDataFolder(engine::Storage& folder, const Options& o) {
  if (!o.dataDir.empty()) folder.setDataDir(o.dataDir);
  if (folder.claimDataDir() != engine::Storage::Claim::heldElsewhere) return true;
  std::cerr << "cakecafe: the game is already running on the data folder " << folder.dataDir()
            << "; this copy stops and leaves the saves alone\n";
  if (!o.headless) {
    // The settings are the other copy's to read and mend: the language comes from the command
    // line or the system.
    texts::setLanguage(chooseLanguage(o.lang, "", engine::systemLanguages()));
    engine::showMessageBox(texts::get("notice.alreadyRunningTitle"),
                           texts::format("notice.alreadyRunning", {{"folder", folder.dataDir()}}));
  }
  return false;
}

// The run the options ask for: the built-in player, a script, or frames.
int play(GameSession& session, const Options& o) {
  if (o.autoplay) return runAutoplay(session, std::cout);
  if (!o.script.empty()) {
    ScriptRunner runner(session);
    ScriptResult r = runner.runFile(o.script);
    if (!r.ok) {
      std::cerr << o.script << ": " << r.message() << "\n";
      return 1;
    }
    if (!o.screenshot.empty() && !saveScreenshot(session, o.screenshot)) return 1;
    return 0;
  }
  return runFrames(session, o);
}

int run(int argc, char** argv) {
  OptionsError error;
  auto options = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << error.message << "\n" << usage();
    return 2;
  }
  const Options& o = *options;
  if (o.help) {
    std::cout << help();
    return 0;
  }
  if (o.version) {
    std::cout << "cakecafe " << CAKECAFE_VERSION << "\n";
    return 0;
  }
  if (!o.log.empty() && !engine::setLogFile(o.log)) {
    std::cerr << "cannot open the log file " << o.log << "\n";
    return 1;
  }

  engine::Storage dataFolder;
  if (!claimTheDataFolder(dataFolder, o)) return 1;

  SessionOptions so;
  so.dataDir = o.dataDir;
  so.debug = o.debug;
  so.seed = seedFor(o);
  so.fontFile = o.font;
  so.language = o.lang;
  // Debug lines on standard error only when asked for; the built-in player prints its own day
  // lines, which the debug log would drown.
  so.logToStderr = o.debug && !o.autoplay;
  GameSession session(so, backendFor(o));

  const int status = play(session, o);
  // The log was asked for: a log cut short (a full disk) is a failed run.
  if (!o.log.empty() && !engine::logFileWritten()) {
    std::cerr << "could not write the whole log to " << o.log << "\n";
    return status ? status : 1;
  }
  return status;
}
}  // namespace

int main(int argc, char** argv) {
  // Whatever goes wrong ends the game with one line saying what, not with an abort.
  engine::keepStandardStreamBytes();
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "cakecafe: " << e.what() << "\n";
  } catch (...) {
    std::cerr << "cakecafe: stopped by an unknown error\n";
  }
  return 1;
}
