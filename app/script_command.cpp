/*
 * Reads one script line into a ScriptCommand, without a game session. readScriptLine splits the
 * line into words, chooses the command by the first, checks the number and form of the rest, and
 * fills the fields that command uses. Whether a named object is there is only found out when the
 * runner carries the command out.
 */
#include "app/script_command.h"

#include <cmath>

#include "engine/float_text.h"
#include "engine/key_names.h"

namespace {

constexpr float kDefaultTimeout = 10.0f;  // seconds of real time for wait-for and wait-text
// The longest wait or time-out, in seconds: longer is a mistake (1e30), not a test.
constexpr float kLongestWait = 3600.0f;

// Every number of a script is a time, a position or a fraction: finite and not negative.
// (A wait of nan or inf would never end, or end at once.)
bool toNumber(const std::string& s, float& out) {
  float v = 0;
  // isfinite is needed beside the sign test: every comparison with nan is false, so v < 0 alone
  // would let it through.
  if (!engine::parseFloat(s, v) || !std::isfinite(v) || v < 0) return false;
  out = v;
  return true;
}

// The limit itself is allowed: 3600 passes, 3601 is refused.
bool toSeconds(const std::string& s, float& out) {
  float v = 0;
  if (!toNumber(s, v) || v > kLongestWait) return false;
  out = v;
  return true;
}

}  // namespace

// `any` marks that a word has begun, even an empty one: "" gives an empty word, while a run of
// spaces gives none. Quotes may open inside a word, so a"b c"d is the one word ab cd. A quote left
// open runs to the end of the line.
std::vector<std::string> splitScriptLine(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

std::optional<engine::Key> scriptKeyNamed(const std::string& name) {
  return engine::keyNamed(name);
}

// A blank line or a comment gives a command of Kind::none, not nullopt; `error` is written only
// when the line is refused.
std::optional<ScriptCommand> readScriptLine(const std::string& line, std::string& error) {
  using Kind = ScriptCommand::Kind;
  const auto words = splitScriptLine(line);
  ScriptCommand c;
  // '#' counts only at the start of the line's first word: "wait 1 # pause" has three arguments
  // and is refused.
  if (words.empty() || words[0].starts_with('#')) return c;
  const std::string& cmd = words[0];
  const size_t args = words.size() - 1;
  // The index is checked first, so a missing argument fails like a malformed one instead of
  // reading past the words.
  auto number = [&](size_t i, float& out) { return i < words.size() && toNumber(words[i], out); };
  auto seconds = [&](size_t i, float& out) { return i < words.size() && toSeconds(words[i], out); };
  auto refuse = [&](std::string why) -> std::optional<ScriptCommand> {
    error = std::move(why);
    return std::nullopt;
  };

  if (cmd == "wait") {
    c.kind = Kind::wait;
    if (args != 1 || !seconds(1, c.seconds))
      return refuse("wait needs SECONDS, a number of 0 to 3600 (an hour)");
  } else if (cmd == "wait-for") {
    c.kind = Kind::waitFor;
    c.seconds = kDefaultTimeout;
    // The default is already in c.seconds; a time-out on the line overwrites it.
    if (args < 1 || args > 2 || (args == 2 && !seconds(2, c.seconds)))
      return refuse("wait-for needs NAME [TIMEOUT], TIMEOUT a number of 0 to 3600 (an hour)");
    c.name = words[1];
  } else if (cmd == "wait-text") {
    c.kind = Kind::waitText;
    c.seconds = kDefaultTimeout;
    if (args < 2 || args > 3 || (args == 3 && !seconds(3, c.seconds)))
      return refuse("wait-text needs NAME TEXT [TIMEOUT], TIMEOUT a number of 0 to 3600 (an hour)");
    c.name = words[1];
    c.text = words[2];
  } else if (cmd == "tap") {
    // The number of arguments settles the meaning: two are a canvas point, one or three an object.
    // "tap 5" therefore looks for an object named 5, and "tap Oven 0.5" is refused.
    if (args == 2 && number(1, c.x) && number(2, c.y)) {
      c.kind = Kind::tapAt;
    } else if (args == 1 || args == 3) {
      c.kind = Kind::tapObject;
      c.name = words[1];
      c.x = c.y = 0.5f;
      if (args == 3 && (!number(2, c.x) || !number(3, c.y))) return refuse("tap NAME needs FX FY");
    } else {
      return refuse("tap needs NAME [FX FY] or X Y");
    }
  } else if (cmd == "drag") {
    c.kind = Kind::drag;
    if (args != 2) return refuse("drag needs FROM TO, two names");
    c.name = words[1];
    c.text = words[2];
  } else if (cmd == "tap-world") {
    c.kind = Kind::tapWorld;
    if (args != 2 || !number(1, c.x) || !number(2, c.y)) return refuse("tap-world needs X Y");
  } else if (cmd == "key" || cmd == "hold" || cmd == "release") {
    c.kind = cmd == "key" ? Kind::key : cmd == "hold" ? Kind::hold : Kind::release;
    // A wrong number of arguments and an unknown key both end as nullopt, so one refusal serves
    // them.
    auto k = args == 1 ? scriptKeyNamed(words[1]) : std::nullopt;
    if (!k)
      return refuse(cmd +
                    " needs a key: 0-9, a-z, [ ], escape, space, enter, tab, shift, backspace, "
                    "left, right, up or down");
    c.key = *k;
  } else if (cmd == "pad") {
    c.kind = Kind::pad;
    auto b = args == 1 ? engine::padButtonNamed(words[1]) : std::nullopt;
    if (!b) return refuse("pad needs one of a b x y back start lb rb up down left right");
    c.pad = *b;
  } else if (cmd == "screenshot") {
    c.kind = Kind::screenshot;
    if (args != 1) return refuse("screenshot needs FILE.png");
    c.name = words[1];
  } else if (cmd == "quit") {
    c.kind = Kind::quit;
  } else {
    return refuse("unknown command " + cmd);
  }
  return c;
}
