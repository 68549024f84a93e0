// The game in a browser page. The page mounts the save folder on browser storage and loads it
// before main() runs; the game's files come packed with the program. Each animation frame of
// the browser runs one frame of the game: the browser paces it, so nothing sleeps here.
#include <emscripten.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "app/game_session.h"

namespace {

constexpr const char* kSaveFolder = "/saves";         // mounted by the page
constexpr const char* kFont = "/fonts/cakecafe.ttf";  // the glyphs the game's texts use

std::unique_ptr<GameSession> game;
bool shown = false;

void step() {
  game->runtime().frame();
  if (!shown) {
    shown = true;
    EM_ASM({
      if (Module.gameShown) Module.gameShown();
    });
  }
}

}  // namespace

int main() {
  SessionOptions options;
  options.dataDir = kSaveFolder;
  options.fontFile = kFont;
  options.seed =
      static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  game = std::make_unique<GameSession>(options, SessionBackend::window);
  game->setRenderEveryFrame(true);
  emscripten_set_main_loop(step, 0, true);
}
