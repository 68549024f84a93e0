#pragma once
// One run of the game: the engine runtime with its platform, the game's scenes registered and
// the main menu loaded. main() drives it from the command line; scene tests drive it headless
// through the script runner, as a player would.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/null_audio_device.h"

struct SessionOptions {
  std::string dataDir;  // empty: the per-user data folder
  bool debug = false;   // the debug inputs exist
  std::uint32_t seed = 1;
  std::string fontFile;              // empty: found through fontconfig
  std::string language;              // "zh" or "en"; empty: the settings' choice, else the system's
  bool logToStderr = false;          // debug lines on standard error too (errors always are)
  bool headlessAccelerated = false;  // headless: draw with the accelerated off-screen renderer
  bool quitButton = true;  // the main menu offers Quit (a browser page has nothing to quit to)
};

enum class SessionBackend {
  none,      // no platform at all: the fastest simulation, no screenshots
  headless,  // off-screen rendering for screenshots, no window, no audio device
  window,    // a real window with sound
};

class DayController;
class GameState;
class SaveFiles;
struct GameCore;

class GameSession {
 public:
  explicit GameSession(const SessionOptions& options,
                       SessionBackend backend = SessionBackend::none);
  ~GameSession();

  engine::Runtime& runtime() { return *runtime_; }
  // The platform's audio device when it records calls (no platform or headless), else null.
  engine::NullAudioDevice* recordedAudio();

  // Runs one frame (paced to real time in a window).
  void frame();
  // Runs one frame at once, for a caller that paces the frames itself (a browser page); up to
  // `longestStep` seconds since the last frame count (a resting page steps seldom).
  void stepFrame(double longestStep = engine::Runtime::maxStep);
  // The picture has stood still long enough, outside a running day, for the frames to slow
  // down to a few a second until input arrives.
  bool resting() const;
  // Called after every frame from now on (checks that look at each frame of a run).
  void setFrameObserver(std::function<void()> observer) { frameObserver_ = std::move(observer); }
  void frames(long count);
  // Runs frames until `seconds` of real (unscaled) time have passed.
  void runFor(double seconds);
  // Runs frames until `done` holds (tested before each frame); false on time-out.
  bool runUntil(const std::function<bool()>& done, double timeoutSeconds);

  // Draws the next frame and saves it as PNG; false without a platform or on failure.
  bool screenshot(const std::string& pngPath);
  // Draw every frame (windowed) or only frames that are captured (headless, the default).
  void setRenderEveryFrame(bool on);

  bool quitRequested() const { return runtime_->quitRequested(); }

  // The day of the shop scene while it is the scene, else null.
  DayController* shopDay() const { return day_; }
  // The game's state and save files, from the first frame on.
  GameState& state() const;
  SaveFiles& saves() const;

 private:
  // The window's size and mode go into the settings file when the run ends.
  void rememberTheWindow();
  // Waits for the next frame of a window: 60 a second, fewer while its picture stays the same.
  void pace();

  std::unique_ptr<engine::Platform> platform_;
  engine::WindowPlacement openedAs_;
  std::unique_ptr<engine::Runtime> runtime_;
  bool renderEveryFrame_ = false;
  double nextFrameDue_ = 0;
  long unchangedFrames_ = 0;  // frames in a row that showed what was already on screen
  std::function<void()> frameObserver_;
  std::shared_ptr<GameCore> core_;
  DayController* day_ = nullptr;
  int sceneLoadedSubscription_ = -1;
};

// Where the game's files are: the art folder and the synthesised sounds (app/data_folder.h;
// both throw std::runtime_error when the data is missing).
std::string artDirectory();
std::string audioDirectory();
