#include "app/game_session.h"

#include <chrono>
#include <thread>

#include "app/data_folder.h"
#include "app/language_choice.h"
#include "engine/platform/backends.h"
#include "engine/storage.h"
#include "scenes/game_options.h"
#include "scenes/game_scenes.h"
#include "scenes/persistent_core.h"
#include "shopday/day_controller.h"
#include "state/settings_file.h"

namespace {

constexpr double kFramePeriod = 1.0 / 60.0;  // seconds; a window is paced to 60 frames a second
// A window whose picture has not changed for this many frames rests: it runs a frame when
// input arrives, else every kRestPeriod (below the runtime's longest counted frame, so no
// time is lost), instead of 60 times a second.
constexpr long kRestAfterFrames = 30;
constexpr double kRestPeriod = 1.0 / 12.0;
static_assert(kRestPeriod < engine::Runtime::maxStep);

// A shop day whose clock runs keeps the full frame rate whatever it shows: its timing stays
// that of every other day.
bool dayClockRunning(const DayController* day) {
  return day && day->dayUnderway() && engine::time().timeScale() > 0;
}

// The settings are read before anything else: the window opens at the size they remember.
engine::Storage storageOf(const SessionOptions& options) {
  engine::Storage storage;
  if (!options.dataDir.empty()) storage.setDataDir(options.dataDir);
  return storage;
}

std::unique_ptr<engine::Platform> makePlatform(SessionBackend backend,
                                               const SessionOptions& options) {
  engine::Storage storage = storageOf(options);
  currentSettings() = SettingsFile::read(storage);
  // The system's language counts for a player's window only: headless runs (tests, tools)
  // speak the same on every machine.
  engine::setTextScale(textScaleOf(currentSettings()));
  texts::setLanguage(chooseLanguage(
      options.language, currentSettings().language,
      backend == SessionBackend::window ? engine::systemLanguages() : std::vector<std::string>{}));
  engine::PlatformOptions p;
  p.title = texts::get("game.title");
  p.windowWidth = currentSettings().windowWidth;
  p.windowHeight = currentSettings().windowHeight;
  p.fullscreen = currentSettings().fullscreen;
  p.artDir = artDirectory();
  p.fontFile = options.fontFile;
  // A window keeps its drawn pictures for the next start; headless runs draw afresh, alike on
  // every machine.
  if (backend == SessionBackend::window) p.rasterFolder = pictureCacheFolder();
  p.version = CAKECAFE_VERSION;
  p.headlessAccelerated = options.headlessAccelerated;
  switch (backend) {
    case SessionBackend::window:
      return engine::makeSdlPlatform(p);
    case SessionBackend::headless:
      return engine::makeHeadlessPlatform(p);
    case SessionBackend::none:
      break;
  }
  return nullptr;
}

}  // namespace

std::string artDirectory() {
  return dataFolder() + "/art";
}
std::string audioDirectory() {
  return dataFolder() + "/audio";
}

GameSession::GameSession(const SessionOptions& options, SessionBackend backend)
    : platform_(makePlatform(backend, options)),
      runtime_(std::make_unique<engine::Runtime>(platform_.get())) {
  engine::setLogToStderr(options.logToStderr);
  if (!options.dataDir.empty()) runtime_->storage().setDataDir(options.dataDir);
  if (platform_) openedAs_ = platform_->windowPlacement().value_or(engine::WindowPlacement{});
  runtime_->random().seed(options.seed);
  engine::keyBindings().assign(currentSettings().keys);  // the player's keys
  renderEveryFrame_ = backend == SessionBackend::window;
  core_ = registerGameScenes(
      GameOptions{options.debug, CAKECAFE_VERSION, audioDirectory(), options.quitButton});
  sceneLoadedSubscription_ =
      engine::onSceneLoaded([this](int) { day_ = engine::findObjectOfType<DayController>(); });
  // A scene load takes effect at the end of a frame: build the main menu in one frame that is
  // not drawn, so the first frame anyone sees already shows it.
  runtime_->setRendering(false);
  engine::loadScene(kMainMenuSceneIndex);
  runtime_->frame();
  runtime_->setRendering(renderEveryFrame_);
}

GameState& GameSession::state() const {
  return *core_->state;
}

SaveFiles& GameSession::saves() const {
  return *core_->saves;
}

GameSession::~GameSession() {
  rememberTheWindow();
  engine::offSceneLoaded(sceneLoadedSubscription_);
  runtime_.reset();  // objects go before the platform that drew them
  platform_.reset();
}

void GameSession::rememberTheWindow() {
  const auto placement = platform_ ? platform_->windowPlacement() : std::nullopt;
  // A window left as it opened keeps following the screen it opens on.
  if (!placement || *placement == openedAs_) return;
  Settings& s = currentSettings();
  if (s.windowWidth == placement->width && s.windowHeight == placement->height &&
      s.fullscreen == placement->fullscreen)
    return;
  s.windowWidth = placement->width;
  s.windowHeight = placement->height;
  s.fullscreen = placement->fullscreen;
  SettingsFile::write(runtime_->storage(), s);
}

engine::NullAudioDevice* GameSession::recordedAudio() {
  return dynamic_cast<engine::NullAudioDevice*>(&runtime_->audio());
}

void GameSession::frame() {
  if (platform_ && platform_->realtime()) pace();
  stepFrame();
}

void GameSession::stepFrame(double longestStep) {
  runtime_->frame(longestStep);
  if (platform_) unchangedFrames_ = platform_->lastRenderDrew() ? 0 : unchangedFrames_ + 1;
  if (frameObserver_) frameObserver_();
}

bool GameSession::resting() const {
  return unchangedFrames_ >= kRestAfterFrames && !dayClockRunning(day_);
}

// Sleeps off what is left of this frame's period so a window does not spin a core.
void GameSession::pace() {
  const double now = platform_->now();
  if (nextFrameDue_ > now)
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameDue_ - now));
  if (!resting()) {
    nextFrameDue_ = std::max(nextFrameDue_, now) + kFramePeriod;
    return;
  }
  const double restUntil = nextFrameDue_ - kFramePeriod + kRestPeriod;
  const double awake = platform_->now();
  if (restUntil > awake) platform_->waitForEvents(restUntil - awake);
  nextFrameDue_ = platform_->now() + kFramePeriod;
}

void GameSession::frames(long count) {
  for (long i = 0; i < count && !quitRequested(); ++i) frame();
}

void GameSession::runFor(double seconds) {
  const double end = runtime_->time().unscaledTime() + seconds - 1e-6;
  while (runtime_->time().unscaledTime() < end && !quitRequested()) frame();
}

bool GameSession::runUntil(const std::function<bool()>& done, double timeoutSeconds) {
  const double end = runtime_->time().unscaledTime() + timeoutSeconds;
  while (!done()) {
    if (runtime_->time().unscaledTime() >= end || quitRequested()) return false;
    frame();
  }
  return true;
}

bool GameSession::screenshot(const std::string& pngPath) {
  if (!platform_) return false;
  runtime_->setRendering(true);
  frame();
  runtime_->setRendering(renderEveryFrame_);
  return platform_->saveScreenshot(pngPath);
}

void GameSession::setRenderEveryFrame(bool on) {
  renderEveryFrame_ = on;
  runtime_->setRendering(on);
}
