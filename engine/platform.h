#pragma once
// The seam between the engine and the machine. Only engine/platform/ implements it.
#include <memory>
#include <optional>
#include <string>

#include "engine/audio_device.h"
#include "engine/draw_list.h"
#include "engine/input_state.h"

namespace engine {

struct WindowPlacement {
  int width = 0, height = 0;  // points
  bool fullscreen = false;
  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Reads the pending window and input events into `input` (edges were cleared by the caller).
  virtual void pollEvents(InputState& input) = 0;
  // Draws one frame and presents it.
  virtual void render(const DrawList& frame) = 0;
  // Whether the last render() put a new picture on screen (false: it equalled the one shown).
  virtual bool lastRenderDrew() const { return true; }
  // Waits until an input or window event is pending or `seconds` have passed; the event stays
  // for pollEvents. A platform without events (headless) returns at once.
  virtual void waitForEvents(double /*seconds*/) {}
  // Saves the last rendered frame as PNG at the canvas size 1920 x 1080; false on failure.
  virtual bool saveScreenshot(const std::string& pngPath) = 0;
  virtual AudioDevice& audio() = 0;
  // Monotonic seconds, for measuring real frame times.
  virtual double now() = 0;
  // True when frames should be paced to real time (a window); false when headless.
  virtual bool realtime() const = 0;
  // A window's size (in points, as last left outside fullscreen) and mode, to open it the same
  // way next time; none without a window.
  virtual std::optional<WindowPlacement> windowPlacement() const { return std::nullopt; }
};

struct PlatformOptions {
  std::string title = "蛋糕咖啡馆";
  std::string artDir;        // folder that picture paths are relative to
  std::string fontFile;      // the CJK font; empty: ask fontconfig for one
  std::string rasterFolder;  // where drawn pictures and texts (and the system font's path) are
                             // kept between runs; empty: not kept
  std::string version;       // the program's: texts kept by another are laid out again
  // The window's size in points when it opens (0 x 0: one that fits the screen) and whether it
  // opens fullscreen; a size larger than the screen is not kept.
  int windowWidth = 0, windowHeight = 0;
  bool fullscreen = false;
  // Headless only: draw with the accelerated renderer in a hidden off-screen window instead
  // of the software renderer (benchmarks). Tests that compare pixels keep the default.
  bool headlessAccelerated = false;
};

}  // namespace engine
