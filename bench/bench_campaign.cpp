// A whole campaign played by the built-in player, headless without rendering: ten shop days
// of three minutes each, from New game on the main menu to the ending.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/autoplay.h"
#include "app/game_session.h"

namespace {

namespace fs = std::filesystem;

constexpr double kCampaignGameSeconds = 10 * 180.0;

void BM_AutoplayCampaign(benchmark::State& state) {
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A folder of this run alone: runs side by side must not share their saves.
    const fs::path dir = fs::temp_directory_path() / ("cakecafe_bench_campaign_" +
                                                      std::to_string(getpid()) + "_" +
                                                      std::to_string(run++));
    fs::remove_all(dir);
    SessionOptions options;
    options.dataDir = dir.string();
    options.seed = 1;
    options.logToStderr = false;
    std::ostringstream out;
    state.ResumeTiming();

    GameSession session(options, SessionBackend::none);
    const int status = runAutoplay(session, out);

    state.PauseTiming();
    if (status != 0) state.SkipWithError(("the campaign did not reach the ending:\n" + out.str()).c_str());
    fs::remove_all(dir);
    state.ResumeTiming();
  }
  state.counters["times_real_time"] =
      benchmark::Counter(kCampaignGameSeconds * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayCampaign)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
