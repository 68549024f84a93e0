#pragma once
// A headless runtime with the persistent managers in scene 0, on a save folder of its own, for
// the tests of the state, audio and screen classes.
#include <gtest/gtest.h>

#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/null_audio_device.h"
#include "scenes/persistent_core.h"
#include "tests/save_folder.h"

class CoreWorld : public SaveFolder {
 public:
  // `scene0` builds the rest of scene 0 beside the persistent object (the real main menu, say),
  // which is built with the first load and kept, as the game keeps it.
  explicit CoreWorld(std::function<void(const GameCore&)> scene0 = {})
      : SaveFolder("cakecafe-test-") {
    engine::storage().setDataDir(dataDir().string());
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
  // Taps the centre of the shown object of that name (or path A/B); fails if there is none.
  [[nodiscard]] testing::AssertionResult tap(const std::string& name) {
    engine::Object* object = engine::findObject(name);
    if (!object) return testing::AssertionFailure() << "no shown object " << name;
    auto rect = engine::screenRectOf(*object);
    if (!rect) return testing::AssertionFailure() << name << " is not on the screen";
    tap(rect->center());
    return testing::AssertionSuccess();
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
};
