/*
 * Plays script commands by feeding made-up input to a game session. The input methods describe a
 * press, move or release in pending_ and then run a frame; the hook set in the constructor copies
 * that into the runtime's input state and clears it, so each press or release lasts one frame.
 * Keys under hold live in held_ and outlast the frames. run hands each line to step, and the first
 * failure stops the script and travels back with its line number. The session must outlive the
 * runner.
 */
#include "app/script_runner.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_session.h"
#include "app/script_command.h"
#include "engine/utf8_path.h"

namespace {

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
  // The hook captures this runner, so it has to be removed before the runner is gone. It changes
  // only what a step asked for and leaves the rest of the input as it comes.
  session_.runtime().setInputHook([this](engine::InputState& in) {
    if (pending_.pointerSet) in.pointer = pending_.pointer;
    // primaryHeld is written on the press and on the release only; the frames of a drag in between
    // leave it as they find it.
    if (pending_.press) {
      in.primaryPressed = true;
      in.primaryHeld = true;
      in.pointerMoved = true;
    }
    if (pending_.release) {
      in.primaryReleased = true;
      in.primaryHeld = false;
      in.pointerMoved = true;
    }
    if (!pending_.pressKeys.empty()) in.device = engine::InputDevice::keyboard;
    for (auto b : pending_.padPresses) {
      in.padPressed.set(static_cast<size_t>(b));
      in.padHeld.set(static_cast<size_t>(b));
      in.device = engine::InputDevice::xbox;
    }
    for (auto b : pending_.padReleases) in.padHeld.reset(static_cast<size_t>(b));
    for (auto k : pending_.pressKeys) {
      in.pressed.set(static_cast<size_t>(k));
      in.held.set(static_cast<size_t>(k));
    }
    for (auto k : pending_.releaseKeys) in.held.reset(static_cast<size_t>(k));
    // This comes after the releases on purpose: when a key under hold is also tapped with `key`,
    // the tap's release clears it and this line puts it down again.
    for (auto k : held_) in.held.set(static_cast<size_t>(k));
    // The edges are spent; the pointer stays where the finger was.
    Pending next;
    next.pointer = pending_.pointer;
    next.pointerSet = pending_.pointerSet;
    pending_ = std::move(next);
  });
}

// Without this the runtime would go on calling into a destroyed runner.
ScriptRunner::~ScriptRunner() {
  session_.runtime().setInputHook({});
}

void ScriptRunner::pressFrames(engine::Vec2 canvas) {
  // The press and the release come in two frames, as a finger would.
  pending_.pointer = canvas;
  pending_.pointerSet = true;
  pending_.press = true;
  session_.frame();
  // The hook cleared `press` during the frame before, so this one carries the release alone.
  pending_.release = true;
  session_.frame();
}

// Always true: a bare point needs no object to be found, and what lies under it is not checked.
bool ScriptRunner::tap(engine::Vec2 canvas) {
  pressFrames(canvas);
  return true;
}

// A failure returns before any frame runs and leaves no input pending. `why` may be null.
bool ScriptRunner::tapObject(const std::string& name, float fx, float fy, std::string* why) {
  engine::Object* o = engine::findObject(name);
  if (!o) {
    if (why) *why = "no shown object named " + name;
    return false;
  }
  // The rectangle is read straight after, with no frame between, so the layouts are arranged
  // first.
  session_.runtime().arrangeLayouts();
  auto rect = engine::screenRectOf(*o);
  if (!rect) {
    if (why) *why = name + " has no place on the screen";
    return false;
  }
  // With x 100, width 200 and fx 0.25 the press lands at 100 + 0.25 * 200 = 150.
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
  // The second name is looked up only when the first was found, so `why` names the first one
  // missing. Both centres are fixed before the press; a target that moves during the drag is not
  // followed.
  const auto end = start ? centreOf(to, why) : std::nullopt;
  if (!end) return false;
  // Down on the first, a steady move over a few frames, up on the second, as a finger would.
  constexpr int kSteps = 8;
  pending_.pointer = *start;
  pending_.pointerSet = true;
  pending_.press = true;
  session_.frame();
  for (int k = 1; k <= kSteps; ++k) {
    // From x 100 to 180 the pointer goes 110, 120 and so on to 180 at k = 8. Without the cast k /
    // kSteps would be a whole-number division, 0 until the last step.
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

void ScriptRunner::pad(engine::PadButton b) {
  pending_.padPresses.push_back(b);
  session_.frame();
  pending_.padReleases.push_back(b);
  session_.frame();
}

// The object is looked up afresh at each check, as it may appear or be replaced during the wait.
// The label's whole text must match: "5" does not match "50". `seen` keeps the last text found for
// the time-out message, even if the label has gone since.
std::optional<std::string> ScriptRunner::waitForText(const ScriptCommand& c) {
  std::string seen = "(no such label)";
  auto shows = [&] {
    engine::Object* o = engine::findObject(c.name);
    const engine::Label* l = o ? labelOf(*o) : nullptr;
    if (l) seen = l->text;
    return l && l->text == c.text;
  };
  if (session_.runUntil(shows, c.seconds)) return std::nullopt;
  return "timed out waiting for " + c.name + " to show \"" + c.text + "\" (it shows \"" + seen +
         "\")";
}

// The point is taken on the plane z = 0.
std::optional<std::string> ScriptRunner::tapWorld(engine::Vec2 world) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return "no camera shows the world";
  tap(camera->worldToScreen({world.x, world.y, 0}));
  return std::nullopt;
}

// pressKeys gives the single press; held_ keeps the key down in the frames after it, until
// releaseKey.
void ScriptRunner::holdKey(engine::Key k) {
  held_.push_back(k);
  pending_.pressKeys.push_back(k);
  session_.frame();
}

void ScriptRunner::releaseKey(engine::Key k) {
  // The key must leave held_ before the frame runs, or the hook would put it down again after the
  // release. erase drops every copy, so one release ends a repeated hold.
  std::erase(held_, k);
  pending_.releaseKeys.push_back(k);
  session_.frame();
}

ScriptResult ScriptRunner::step(const std::string& line, int n) {
  using Kind = ScriptCommand::Kind;
  std::string error;
  const std::optional<ScriptCommand> read = readScriptLine(line, error);
  if (!read) return fail(n, error);
  const ScriptCommand& c = *read;
  switch (c.kind) {
    case Kind::none:
      break;
    case Kind::wait:
      session_.runFor(c.seconds);
      break;
    case Kind::waitFor:
      if (!session_.runUntil([&] { return engine::findObject(c.name) != nullptr; }, c.seconds))
        return fail(n, "timed out waiting for " + c.name);
      break;
    case Kind::waitText:
      if (auto why = waitForText(c)) return fail(n, *why);
      break;
    case Kind::tapAt:
      tap({c.x, c.y});
      break;
    case Kind::tapObject: {
      std::string why;
      if (!tapObject(c.name, c.x, c.y, &why)) return fail(n, why);
      break;
    }
    case Kind::drag: {
      std::string why;
      if (!dragObject(c.name, c.text, &why)) return fail(n, why);
      break;
    }
    case Kind::tapWorld:
      if (auto why = tapWorld({c.x, c.y})) return fail(n, *why);
      break;
    case Kind::key:
      key(c.key);
      break;
    case Kind::pad:
      pad(c.pad);
      break;
    case Kind::hold:
      holdKey(c.key);
      break;
    case Kind::release:
      releaseKey(c.key);
      break;
    case Kind::screenshot:
      if (!session_.screenshot(c.name)) return fail(n, "could not save " + c.name);
      break;
    case Kind::quit: {
      ScriptResult r;
      // An ok result with the flag set: run stops on it and hands it back.
      r.quit = true;
      return r;
    }
  }
  return {};
}

ScriptResult ScriptRunner::run(const std::string& scriptText) {
  std::istringstream in(scriptText);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    // Blank lines and comments are counted too, so the number matches the line in the file.
    ++n;
    // getline leaves the '\r' of a CRLF line in place, and "quit\r" would be an unknown command.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ScriptResult r = step(line, n);
    if (!r.ok || r.quit) return r;
    // A session asked to quit skips the remaining lines, and the script still counts as ok.
    if (session_.quitRequested()) break;
  }
  return {};
}

ScriptResult ScriptRunner::runFile(const std::string& path) {
  // Only a file is a script: a folder, a FIFO or a device (/dev/zero) is refused before it
  // is opened, and a file beyond any script's size once a byte past that is read.
  std::error_code ec;
  const auto status = std::filesystem::status(engine::utf8Path(path), ec);
  if (ec) return fail(0, "cannot read the script " + path + ": " + ec.message());
  if (!std::filesystem::is_regular_file(status))
    return fail(0, "the script " + path + " is not a file");
  std::ifstream in(engine::utf8Path(path), std::ios::binary);
  // One byte more than the limit tells a full-sized script from a larger one: 1048576 bytes pass,
  // and reading 1048577 means refusal.
  std::string text(kLargestScript + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets eof and fail but not bad, so testing the stream itself
  // would refuse ordinary scripts.
  if (in.bad()) return fail(0, "cannot read the script " + path);
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kLargestScript)
    return fail(
        0, "the script " + path + " is larger than " + std::to_string(kLargestScript) + " bytes");
  return run(text);
}
