#pragma once
// A headless runtime with the persistent managers in scene 0, a fresh data directory and
// helpers for the save files, for the tests of the state, audio and screen classes.
#include <algorithm>
#include <bitset>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/null_audio_device.h"
#include "scenes/persistent_core.h"

class CoreWorld {
 public:
  // `scene0` builds the rest of scene 0 beside the persistent object (the real main menu, say),
  // which is built with the first load and kept, as the game keeps it.
  explicit CoreWorld(std::function<void(const GameCore&)> scene0 = {}) {
    dataDir_ = std::filesystem::temp_directory_path() /
               ("cakecafe-test-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dataDir_);
    engine::storage().setDataDir(dataDir_.string());
    engine::registerScene(0, [this, scene0] {
      if (!core.state) core = buildPersistentCore();
      if (scene0) scene0(core);
    });
    engine::registerScene(1, [] {});
    engine::registerScene(2, [] {});
    engine::clearLog();
    engine::setLogToStderr(false);
    rt.setInputHook([this](engine::InputState& in) { applyInput(in); });
  }
  ~CoreWorld() {
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
  }

  // One frame of 1/60 s.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) rt.step(engine::Runtime::fixedStep);
  }
  // Loads a scene and runs `frames` frames (the load happens at the end of the first).
  void load(int buildIndex, int frames = 1) {
    engine::loadScene(buildIndex);
    step(frames);
  }
  // Launches into the main menu and runs until the start-up has finished.
  void boot() { load(0, 5); }

  std::filesystem::path path(const std::string& name) const { return dataDir_.string() + name; }
  bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Names of the files in the data directory.
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (auto& entry : std::filesystem::directory_iterator(dataDir_))
      out.push_back(entry.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  GameCore core;  // the persistent parts, from the first load on

  // Player input, one frame each: a press, a release, a key going down; held keys stay down.
  void press(engine::Vec2 canvas) {
    next_.press = true;
    pointer_ = canvas;
    step();
  }
  // The pointer moves while held (a drag), one frame.
  void drag(engine::Vec2 canvas) {
    pointer_ = canvas;
    step();
  }
  void release() {
    next_.release = true;
    step();
  }
  void tap(engine::Vec2 canvas) {
    press(canvas);
    release();
  }
  // Taps the centre of the shown object of that name (or path A/B); false if there is none.
  bool tap(const std::string& name) {
    engine::Object* object = engine::findObject(name);
    if (!object) return false;
    auto rect = engine::screenRectOf(*object);
    if (!rect) return false;
    tap(rect->center());
    return true;
  }
  void key(engine::Key k) { keys({k}); }
  // Keys going down together in one frame.
  void keys(const std::vector<engine::Key>& down) {
    next_.keys = down;
    step();
  }
  void hold(engine::Key k) {
    held_.set(static_cast<size_t>(k));
    next_.keys.push_back(k);
    step();
  }
  void releaseKey(engine::Key k) {
    held_.reset(static_cast<size_t>(k));
    step();
  }

  engine::NullAudioDevice& audio() { return dynamic_cast<engine::NullAudioDevice&>(rt.audio()); }

  // Log lines since the world was made (or since the last clearLog).
  static const auto& log() { return engine::logLines(); }
  static int countLog(const std::string& line) {
    return static_cast<int>(std::count(log().begin(), log().end(), line));
  }

  engine::Runtime rt;

 private:
  void applyInput(engine::InputState& in) {
    in.pointer = pointer_;
    if (next_.press) in.primaryPressed = in.primaryHeld = true;
    if (next_.release) {
      in.primaryReleased = true;
      in.primaryHeld = false;
    }
    in.held = held_;
    for (engine::Key k : next_.keys) {
      in.pressed.set(static_cast<size_t>(k));
      in.held.set(static_cast<size_t>(k));  // down during the frame it went down
    }
    next_ = {};
  }

  struct NextFrame {
    bool press = false, release = false;
    std::vector<engine::Key> keys;
  } next_;
  engine::Vec2 pointer_;
  std::bitset<static_cast<size_t>(engine::Key::count)> held_;
  std::filesystem::path dataDir_;
};
