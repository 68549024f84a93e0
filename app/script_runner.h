#pragma once
// Plays a script of player input against a game session, one command a line ('#' comments):
//   wait SECONDS               real time, advanced in frames
//   wait-for NAME [TIMEOUT]    until an object of that name (or path A/B) is shown
//   wait-text NAME TEXT [TIMEOUT]  until a label on or below it shows TEXT ("quoted" for spaces)
//   tap NAME [FX FY]           press and release at the fractions FX, FY of its rectangle
//   tap X Y                    canvas units (1920 x 1080)
//   tap-world X Y              world units, through the main camera
//   drag FROM TO               press on FROM's centre, move to TO's centre, release there
//   key KEY | hold KEY | release KEY   KEY: 0-9 a-z [ ] escape space enter tab shift backspace
//                                      left right up down
//   pad BUTTON                 a game controller's button: a b x y back start lb rb up down
//                              left right (by position, as SDL names them)
//   screenshot FILE.png
//   quit
// Numbers are finite and not negative, waits and time-outs at most an hour. A script is a
// file of at most kLargestScript bytes. A step that cannot be done stops the run with its line
// number and the reason.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

class GameSession;
struct ScriptCommand;

struct ScriptResult {
  bool ok = true;
  bool quit = false;  // the script ended with quit
  int line = 0;       // the failing line, 1-based
  std::string reason;
  // "line N: reason", for the one line the command line prints.
  std::string message() const;
};

class ScriptRunner {
 public:
  static constexpr size_t kLargestScript = size_t{1} << 20;  // bytes; far beyond any script

  explicit ScriptRunner(GameSession& session);
  ~ScriptRunner();

  ScriptResult run(const std::string& scriptText);
  ScriptResult runFile(const std::string& path);
  // Runs one command line; the line number is only for the message.
  ScriptResult step(const std::string& line, int lineNumber = 1);

  // Input steps usable from code (the autoplay player).
  bool tap(engine::Vec2 canvas);
  bool tapObject(const std::string& name, float fx = 0.5f, float fy = 0.5f,
                 std::string* why = nullptr);
  bool dragObject(const std::string& from, const std::string& to, std::string* why = nullptr);
  void key(engine::Key k);
  // A pad button pressed and let go, over two frames; the pad becomes the device last used.
  void pad(engine::PadButton b);

 private:
  // The waits and taps that can fail: the reason, or nothing when they succeeded.
  std::optional<std::string> waitForText(const ScriptCommand& c);
  std::optional<std::string> tapWorld(engine::Vec2 world);
  // A key held down or let go, over one frame.
  void holdKey(engine::Key k);
  void releaseKey(engine::Key k);
  void pressFrames(engine::Vec2 canvas);
  // The centre of the shown object's rectangle on the canvas.
  std::optional<engine::Vec2> centreOf(const std::string& name, std::string* why);

  GameSession& session_;
  // Input that the next frames carry, applied by the runtime's input hook.
  struct Pending {
    bool press = false, release = false;
    engine::Vec2 pointer;
    bool pointerSet = false;
    std::vector<engine::Key> pressKeys, releaseKeys;
    std::vector<engine::PadButton> padPresses, padReleases;
  } pending_;
  std::vector<engine::Key> held_;
};
