#pragma once
// The game's world and its frame loop. One Runtime is current at a time (the last one made);
// the free accessors (time(), input(), random(), storage(), createObject(), loadScene() ...)
// reach it. It runs with a Platform or without one (unit tests, fast simulation).
//
// One frame, step():
//   1. clock advances; input sampled (platform, then the input hook) and UI presses dispatched
//   2. first frames (start) of behaviours that woke since
//   3. update hooks
//   4. repeating timers and timed routines, in the order they began waiting
//   5. lateUpdate hooks
//   6. agents and animators advance (scaled time)
//   7. render: the DrawList is built and handed to the platform (unless rendering is off)
//   8. pending removals, then a pending scene change
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/audio_device.h"
#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/input_state.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/time.h"

namespace engine {

class Storage;
class Mixer;

class Runtime {
 public:
  // `platform` may be null: no window, a recording null audio device, fixed 1/60 s frames.
  explicit Runtime(Platform* platform = nullptr);
  ~Runtime();  // removes every object (destructors run), then stops being current
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static constexpr double fixedStep = 1.0 / 60.0;  // seconds, headless frame time
  static constexpr double maxStep = 0.1;           // seconds, longest real frame counted

  // Runs one frame of `realDt` seconds (clamped to 0..longest; longer frames, after a stall,
  // lose the rest).
  void step(double realDt, double longest = maxStep);
  // Runs one frame with the platform's measured frame time when it is realtime, else fixedStep.
  // A caller that leaves longer gaps on purpose (a resting page) passes its longest.
  void frame(double longest = maxStep);

  // Rendering on (default) or off for fast headless runs.
  void setRendering(bool on);
  bool rendering() const;
  // The DrawList of the last rendered frame.
  const DrawList& lastFrame() const;
  // Arranges the layouts and builds the DrawList of what a frame drawn now would show,
  // without drawing it (checks of what is on screen in runs that do not render).
  const DrawList& buildFrame();
  // Arranges the layout groups now, so that widget rectangles read between frames are where
  // the next frame will see them (the frame itself arranges before it dispatches the pointer).
  void arrangeLayouts();

  // Called each frame after the platform filled the input, before it is used; a script runner
  // writes its presses and keys here.
  void setInputHook(std::function<void(InputState&)> hook);
  // The input of the coming frame: what is written here between frames is seen by the next
  // step() (edges are cleared when a frame ends).
  InputState& inputState();

  // The window was closed or quit was asked for.
  bool quitRequested() const;
  void requestQuit();

  Platform* platform() const;
  AudioDevice& audio();
  Time& time();
  const Input& input() const;
  Random& random();
  Storage& storage();
  Mixer& mixer();

  static Runtime& current();
  static bool hasCurrent();

  // Engine internals, defined in the .cpp files.
  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
