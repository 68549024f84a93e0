// A whole campaign played by the built-in player, headless without rendering: ten shop days
// of three minutes each, from New game on the main menu to the ending.
#include <benchmark/benchmark.h>

#include <optional>
#include <sstream>
#include <string>

#include "app/autoplay.h"
#include "app/game_session.h"
#include "tests/save_folder.h"

namespace {

constexpr double kCampaignGameSeconds = 10 * 180.0;

void BM_AutoplayCampaign(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // Made and removed outside the timing; runs side by side keep apart.
    std::optional<SaveFolder> folder(std::in_place, "cakecafe_bench_campaign_");
    SessionOptions options;
    options.dataDir = folder->dataDir().string();
    options.seed = 1;
    options.logToStderr = false;
    std::ostringstream out;
    int status = 0;
    state.ResumeTiming();

    {
      GameSession session(options, SessionBackend::none);
      status = runAutoplay(session, out);
    }

    state.PauseTiming();
    if (status != 0) state.SkipWithError(("the campaign did not reach the ending:\n" + out.str()).c_str());
    folder.reset();
    state.ResumeTiming();
  }
  state.counters["times_real_time"] =
      benchmark::Counter(kCampaignGameSeconds * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayCampaign)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
