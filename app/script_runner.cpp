#include "app/script_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/game_session.h"

namespace {

constexpr double kDefaultTimeout = 10.0;  // seconds of real time for wait-for and wait-text

// Every number of a script is a time, a position or a fraction: finite and not negative.
// (A wait of nan or inf would never end, or end at once.)
bool toFloat(const std::string& s, float& out) {
  const char* end = s.data() + s.size();
  float v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || ptr != end || !std::isfinite(v) || v < 0) return false;
  out = v;
  return true;
}

ScriptResult fail(int line, std::string reason) {
  ScriptResult r;
  r.ok = false;
  r.line = line;
  r.reason = std::move(reason);
  return r;
}

// The text of the first label on or below the object, if any.
const engine::Label* labelOf(const engine::Object& o) {
  return o.getInChildren<engine::Label>();
}

}  // namespace

std::string ScriptResult::message() const {
  return "line " + std::to_string(line) + ": " + reason;
}

ScriptRunner::ScriptRunner(GameSession& session) : session_(session) {
  session_.runtime().setInputHook([this](engine::InputState& in) {
    if (pending_.pointerSet) in.pointer = pending_.pointer;
    if (pending_.press) {
      in.primaryPressed = true;
      in.primaryHeld = true;
    }
    if (pending_.release) {
      in.primaryReleased = true;
      in.primaryHeld = false;
    }
    for (auto k : pending_.pressKeys) {
      in.pressed.set(static_cast<size_t>(k));
      in.held.set(static_cast<size_t>(k));
    }
    for (auto k : pending_.releaseKeys) in.held.reset(static_cast<size_t>(k));
    for (auto k : held_) in.held.set(static_cast<size_t>(k));
    // The edges are spent; the pointer stays where the finger was.
    Pending next;
    next.pointer = pending_.pointer;
    next.pointerSet = pending_.pointerSet;
    pending_ = std::move(next);
  });
}

ScriptRunner::~ScriptRunner() {
  session_.runtime().setInputHook({});
}

std::vector<std::string> ScriptRunner::split(const std::string& line) {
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

std::optional<engine::Key> ScriptRunner::keyNamed(const std::string& name) {
  using engine::Key;
  static const std::pair<const char*, Key> names[] = {
      {"1", Key::num1},        {"2", Key::num2},        {"o", Key::o},
      {"x", Key::x},           {"[", Key::leftBracket}, {"]", Key::rightBracket},
      {"escape", Key::escape}, {"space", Key::space},   {"enter", Key::enter},
      {"left", Key::left},     {"right", Key::right},   {"up", Key::up},
      {"down", Key::down}};
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  for (auto& [n, k] : names)
    if (lower == n) return k;
  return std::nullopt;
}

void ScriptRunner::pressFrames(engine::Vec2 canvas) {
  // The press and the release come in two frames, as a finger would.
  pending_.pointer = canvas;
  pending_.pointerSet = true;
  pending_.press = true;
  session_.frame();
  pending_.release = true;
  session_.frame();
}

bool ScriptRunner::tap(engine::Vec2 canvas) {
  pressFrames(canvas);
  return true;
}

bool ScriptRunner::tapObject(const std::string& name, float fx, float fy, std::string* why) {
  engine::Object* o = engine::findObject(name);
  if (!o) {
    if (why) *why = "no shown object named " + name;
    return false;
  }
  session_.runtime().arrangeLayouts();
  auto rect = engine::screenRectOf(*o);
  if (!rect) {
    if (why) *why = name + " has no place on the screen";
    return false;
  }
  pressFrames({rect->x + fx * rect->w, rect->y + fy * rect->h});
  return true;
}

std::optional<engine::Vec2> ScriptRunner::centreOf(const std::string& name, std::string* why) {
  engine::Object* o = engine::findObject(name);
  if (!o) {
    if (why) *why = "no shown object named " + name;
    return std::nullopt;
  }
  session_.runtime().arrangeLayouts();
  auto rect = engine::screenRectOf(*o);
  if (!rect) {
    if (why) *why = name + " has no place on the screen";
    return std::nullopt;
  }
  return engine::Vec2{rect->x + rect->w / 2, rect->y + rect->h / 2};
}

bool ScriptRunner::dragObject(const std::string& from, const std::string& to, std::string* why) {
  const auto start = centreOf(from, why);
  const auto end = start ? centreOf(to, why) : std::nullopt;
  if (!end) return false;
  // Down on the first, a steady move over a few frames, up on the second, as a finger would.
  constexpr int kSteps = 8;
  pending_.pointer = *start;
  pending_.pointerSet = true;
  pending_.press = true;
  session_.frame();
  for (int k = 1; k <= kSteps; ++k) {
    pending_.pointer = *start + (*end - *start) * (static_cast<float>(k) / kSteps);
    session_.frame();
  }
  pending_.release = true;
  session_.frame();
  return true;
}

void ScriptRunner::key(engine::Key k) {
  pending_.pressKeys.push_back(k);
  session_.frame();
  pending_.releaseKeys.push_back(k);
  session_.frame();
}

ScriptResult ScriptRunner::step(const std::string& line, int n) {
  auto words = split(line);
  if (words.empty() || words[0][0] == '#') return {};
  const std::string& cmd = words[0];
  const size_t args = words.size() - 1;
  auto number = [&](size_t i, float& out) { return i < words.size() && toFloat(words[i], out); };

  if (cmd == "wait") {
    float s;
    if (args != 1 || !number(1, s)) return fail(n, "wait needs SECONDS, a number of 0 or more");
    session_.runFor(s);
  } else if (cmd == "wait-for") {
    float timeout = kDefaultTimeout;
    if (args < 1 || args > 2 || (args == 2 && !number(2, timeout)))
      return fail(n, "wait-for needs NAME [TIMEOUT], TIMEOUT a number of 0 or more");
    const std::string name = words[1];
    if (!session_.runUntil([&] { return engine::findObject(name) != nullptr; }, timeout))
      return fail(n, "timed out waiting for " + name);
  } else if (cmd == "wait-text") {
    float timeout = kDefaultTimeout;
    if (args < 2 || args > 3 || (args == 3 && !number(3, timeout)))
      return fail(n, "wait-text needs NAME TEXT [TIMEOUT], TIMEOUT a number of 0 or more");
    const std::string name = words[1], text = words[2];
    std::string seen = "(no such label)";
    auto shows = [&] {
      engine::Object* o = engine::findObject(name);
      const engine::Label* l = o ? labelOf(*o) : nullptr;
      if (l) seen = l->text;
      return l && l->text == text;
    };
    if (!session_.runUntil(shows, timeout))
      return fail(n, "timed out waiting for " + name + " to show \"" + text + "\" (it shows \"" +
                         seen + "\")");
  } else if (cmd == "tap") {
    float x, y;
    if (args == 2 && number(1, x) && number(2, y)) {
      tap({x, y});
    } else if (args == 1 || args == 3) {
      float fx = 0.5f, fy = 0.5f;
      if (args == 3 && (!number(2, fx) || !number(3, fy))) return fail(n, "tap NAME needs FX FY");
      std::string why;
      if (!tapObject(words[1], fx, fy, &why)) return fail(n, why);
    } else {
      return fail(n, "tap needs NAME [FX FY] or X Y");
    }
  } else if (cmd == "drag") {
    if (args != 2) return fail(n, "drag needs FROM TO, two names");
    std::string why;
    if (!dragObject(words[1], words[2], &why)) return fail(n, why);
  } else if (cmd == "tap-world") {
    float x, y;
    if (args != 2 || !number(1, x) || !number(2, y)) return fail(n, "tap-world needs X Y");
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return fail(n, "no camera shows the world");
    tap(camera->worldToScreen({x, y, 0}));
  } else if (cmd == "key" || cmd == "hold" || cmd == "release") {
    auto k = args == 1 ? keyNamed(words[1]) : std::nullopt;
    if (!k) return fail(n, cmd + " needs one of 1 2 o x [ ] escape space enter left right up down");
    if (cmd == "key") {
      key(*k);
    } else if (cmd == "hold") {
      held_.push_back(*k);
      pending_.pressKeys.push_back(*k);
      session_.frame();
    } else {
      std::erase(held_, *k);
      pending_.releaseKeys.push_back(*k);
      session_.frame();
    }
  } else if (cmd == "screenshot") {
    if (args != 1) return fail(n, "screenshot needs FILE.png");
    if (!session_.screenshot(words[1])) return fail(n, "could not save " + words[1]);
  } else if (cmd == "quit") {
    ScriptResult r;
    r.quit = true;
    return r;
  } else {
    return fail(n, "unknown command " + cmd);
  }
  return {};
}

ScriptResult ScriptRunner::run(const std::string& scriptText) {
  std::istringstream in(scriptText);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ScriptResult r = step(line, n);
    if (!r.ok || r.quit) return r;
    if (session_.quitRequested()) break;
  }
  return {};
}

ScriptResult ScriptRunner::runFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return fail(0, "cannot read the script " + path);
  std::stringstream text;
  text << in.rdbuf();
  return run(text.str());
}
