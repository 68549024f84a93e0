// The game in a browser page. The page mounts the save folder on browser storage and loads it
// before main() runs; the game's files come packed with the program. Each animation frame of
// the browser runs one frame of the game: the browser paces it, so nothing sleeps here. When
// the picture stands still the animation frames stop: a timer runs a frame a few times a
// second instead (so the browser composes nothing while nothing changes), and the animation
// frames come back as soon as a frame draws or input arrives. A hidden page runs no frames.
#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/options.h"
#include "engine/engine.h"
#include "engine/screen_rect.h"
#include "engine/storage.h"
#include "state/save_files.h"

namespace {

constexpr const char* kSaveFolder = "/saves";         // mounted by the page
constexpr const char* kFont = "/fonts/cakecafe.ttf";  // the glyphs the game's texts use

constexpr double kRestMilliseconds = 1000.0 / 4;  // between frames while resting
// A pad's buttons are read, not sent: with one connected a resting page looks more often, so
// a quick press is not missed between two looks.
constexpr double kRestWithPadMilliseconds = 1000.0 / 12;
// A frame while resting, or the first after it, counts the whole gap (a timer may come a
// little late), so the game's clock keeps real time.
constexpr double kRestLongestStep = 2 * kRestMilliseconds / 1000;

std::unique_ptr<GameSession> game;
bool shown = false;
bool resting = false;    // the animation frames are stopped
bool restEnded = false;  // the next animation frame is the first after a rest
long restTimer = 0;      // the timer of the next resting frame, 0 when none is set

bool pageHidden() {
  return EM_ASM_INT({ return document.hidden ? 1 : 0; }) != 0;
}

void restStep(void*);

void scheduleRestStep() {
  const bool pad = EM_ASM_INT({
    const pads = navigator.getGamepads ? navigator.getGamepads() : [];
    for (let i = 0; i < pads.length; i++)
      if (pads[i]) return 1;
    return 0;
  });
  restTimer =
      emscripten_set_timeout(restStep, pad ? kRestWithPadMilliseconds : kRestMilliseconds, nullptr);
}

void rest() {
  resting = true;
  emscripten_pause_main_loop();
  scheduleRestStep();
}

void wake() {
  if (!resting) return;
  resting = false;
  restEnded = true;
  if (restTimer) emscripten_clear_timeout(restTimer);
  restTimer = 0;
  emscripten_resume_main_loop();
}

// A resting frame: it draws only what changed, and when something did (the menu's steam
// begins a round) the animation frames take over again. A hidden page stops here until it is
// shown (its visibilitychange wakes it).
void restStep(void*) {
  restTimer = 0;
  if (pageHidden()) return;
  game->stepFrame(kRestLongestStep);
  if (game->resting())
    scheduleRestStep();
  else
    wake();
}

void step() {
  game->stepFrame(restEnded ? kRestLongestStep : engine::Runtime::maxStep);
  restEnded = false;
  if (!shown) {
    shown = true;
    EM_ASM({
      if (Module.gameShown) Module.gameShown();
    });
  }
  if (game->resting()) rest();
}

}  // namespace

// What the page's tests ask of the running game: where a shown object is, in canvas units
// ("x y w h", empty when it is not shown), and what the label on or below it says.
extern "C" {
EMSCRIPTEN_KEEPALIVE const char* cakecafe_rect(const char* path) {
  static std::string out;
  out.clear();
  if (engine::Object* o = engine::findObject(path)) {
    game->runtime().arrangeLayouts();
    if (auto r = engine::screenRectOf(*o)) {
      out = std::to_string(r->x) + " " + std::to_string(r->y) + " " + std::to_string(r->w) + " " +
            std::to_string(r->h);
    }
  }
  return out.c_str();
}

// The page could not put the saves into browser storage (or read them from it): the player is
// told as of any failed save. `fault`: 1 the storage is full, 2 it may not be used (blocked,
// a private window), else another failure.
EMSCRIPTEN_KEEPALIVE void cakecafe_save_failed(int fault) {
  if (!game) return;
  game->saves().onSaveFailed.invoke(fault == 1   ? engine::WriteFault::noSpace
                                    : fault == 2 ? engine::WriteFault::notAllowed
                                                 : engine::WriteFault::other);
}

EMSCRIPTEN_KEEPALIVE void cakecafe_wake() {
  wake();
}

EMSCRIPTEN_KEEPALIVE const char* cakecafe_text(const char* path) {
  static std::string out;
  out.clear();
  if (engine::Object* o = engine::findObject(path)) {
    if (const auto* label = o->getInChildren<engine::Label>()) out = label->text;
  }
  return out.c_str();
}
}

// The page passes --debug and --seed N from its address (?debug&seed=N), for testing.
int main(int argc, char** argv) {
  OptionsError error;
  const auto given = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  SessionOptions options;
  options.dataDir = kSaveFolder;
  options.fontFile = kFont;
  options.debug = given && given->debug;
  options.quitButton = false;
  options.seed =
      given && given->seedGiven
          ? given->seed
          : static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // The page is the folder's one user; what a closed tab left half written goes first.
  engine::Storage folder;
  folder.setDataDir(kSaveFolder);
  folder.claimDataDir();
  game = std::make_unique<GameSession>(options, SessionBackend::window);
  game->setRenderEveryFrame(true);
  // Input and a changed page size end a rest; the game's own handlers still get every event.
  EM_ASM({
    function wake() {
      Module._cakecafe_wake();
    }
    for (const type of['pointerdown', 'pointermove', 'pointerup', 'touchstart', 'touchmove',
                       'touchend', 'keydown', 'keyup', 'wheel', 'resize', 'visibilitychange'])
      window.addEventListener(type, wake, {capture : true, passive : true});
  });
  emscripten_set_main_loop(step, 0, true);
}
