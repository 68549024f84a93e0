#pragma once
// One line of a script of player input, read into what it asks for; the script runner then
// does it. Reading never touches the game, so every line can be checked on its own.
#include <optional>
#include <string>
#include <vector>

#include "engine/input_state.h"

struct ScriptCommand {
  enum class Kind {
    none,  // an empty line or a comment
    wait,
    waitFor,
    waitText,
    tapAt,      // canvas units
    tapObject,  // at fractions x, y of its rectangle
    drag,       // from the object `name` onto the object `text`
    tapWorld,
    key,
    hold,
    release,
    pad,  // a game controller's button pressed and let go
    screenshot,
    quit,
  };
  Kind kind = Kind::none;
  std::string name;   // the object's name or path, or the screenshot's file
  std::string text;   // what wait-text waits for, or where drag drops
  float seconds = 0;  // wait, and the time-out of wait-for and wait-text
  float x = 0, y = 0;
  engine::Key key = engine::Key::num1;
  engine::PadButton pad = engine::PadButton::a;
};

// Reads one line. A line that is no command gives nullopt, with the reason in `error`.
std::optional<ScriptCommand> readScriptLine(const std::string& line, std::string& error);

// A line split like a shell: spaces separate, double quotes group.
std::vector<std::string> splitScriptLine(const std::string& line);
// The key a script names ("1", "x", "escape", "tab", ...), any case.
std::optional<engine::Key> scriptKeyNamed(const std::string& name);
