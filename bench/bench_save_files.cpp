// Wall time to save the game's records on this machine's temporary folder: the volume file as
// the end of a volume slider's drag writes it, and the three game files written as one set at
// the end of a day (the commit record first, then the files, then the record removed). Each
// write is whole and atomic (a synced temporary file renamed over the old one), so the syncs
// dominate.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/storage.h"
#include "state/record_format.h"
#include "tests/save_folder.h"

namespace {

struct ScratchFolder {
  ScratchFolder() { storage.setDataDir(folder.dataDir().string()); }
  SaveFolder folder{"cakecafe_bench_saves_"};
  engine::Storage storage;
};

void BM_SaveVolumeFileAtTheEndOfADrag(benchmark::State& state) {
  ScratchFolder folder;
  VolPref volumes{0.5f, 0.5f};
  int step = 0;
  for (auto _ : state) {
    volumes.musicVol = static_cast<float>(step++ % 100) / 100.0f;
    benchmark::DoNotOptimize(folder.storage.writeText("/vol.json", toJson(volumes)));
  }
}
BENCHMARK(BM_SaveVolumeFileAtTheEndOfADrag)->Unit(benchmark::kMicrosecond);

void BM_SaveTheThreeGameFilesOfADay(benchmark::State& state) {
  ScratchFolder folder;
  const CharInfo chars{recordInts(6, 4)};
  const Inventory inventory{1230, recordInts(6, 3)};
  const PlayerProgress progress{5, false, true};
  for (auto _ : state) {
    folder.storage.writeTogether("/save.commit", {{"/chars.json", toJson(chars)},
                                                  {"/inventory.json", toJson(inventory)},
                                                  {"/progress.json", toJson(progress)}});
  }
}
BENCHMARK(BM_SaveTheThreeGameFilesOfADay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
