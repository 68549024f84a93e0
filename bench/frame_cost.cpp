// frame_cost menu N | campaign: steps the idle main menu for N frames, or plays a whole
// autoplay campaign, without a platform, and prints the frames stepped. The stepping happens
// inside measuredRun(), so callgrind can count only it:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect=measuredRun frame_cost ...
// bench/campaign_cost.sh runs both and prints the instructions per frame side by side.
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "app/autoplay.h"
#include "app/game_session.h"
#include "tests/save_folder.h"

// Kept out of line under its plain name: callgrind's --toggle-collect finds it by that name.
extern "C" __attribute__((noinline)) long measuredRun(GameSession* session, long menuFrames,
                                                      int* status) {
  const std::int64_t before = session->runtime().time().frameCount();
  if (menuFrames > 0) {
    session->frames(menuFrames);
  } else {
    std::ostringstream out;
    *status = runAutoplay(*session, out);
  }
  return static_cast<long>(session->runtime().time().frameCount() - before);
}

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (argc < 2 || (mode != "campaign" && !(mode == "menu" && argc == 3))) {
    std::cerr << "usage: frame_cost menu FRAMES | frame_cost campaign\n";
    return 2;
  }
  const long menuFrames = mode == "menu" ? std::atol(argv[2]) : 0;
  const SaveFolder folder("cakecafe_frame_cost_");  // runs side by side keep apart
  SessionOptions options;
  options.dataDir = folder.dataDir().string();
  options.seed = 1;
  options.logToStderr = false;
  int status = 0;
  GameSession session(options, SessionBackend::none);
  const long frames = measuredRun(&session, menuFrames, &status);
  std::cout << "frames " << frames << "\n";
  return status;
}
