// The shop day's cost. A full 3-minute day simulated without rendering while two waiters keep
// serving and the shop stays full, against an empty scene stepping the same number of frames;
// and one drawn shop frame with every figure walking and the HUD shown, with the accelerated
// off-screen renderer.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <functional>
#include <string>

#include "app/autoplay_waiters.h"
#include "app/game_session.h"
#include "app/script_runner.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/path_agent.h"
#include "shopday/customer.h"
#include "shopday/customer_pair.h"
#include "shopday/day_controller.h"
#include "shopday/decor_manager.h"
#include "shopday/table.h"
#include "shopday/waiter.h"
#include "shopday/waiter_commands.h"
#include "shopday/waiting_line.h"
#include "state/game_state.h"
#include "tests/save_folder.h"

namespace {

constexpr int kEmptySceneIndex = 90;
constexpr double kDaySeconds = 181;  // 03:00 on the clock ends after 181 s
const long kDayFrames = static_cast<long>(kDaySeconds / engine::Runtime::fixedStep) + 1;

// A session on day 2 of a game in progress, in a scratch data folder of its own.
struct Bench {
  SaveFolder folder{"cakecafe-bench-"};
  std::optional<GameSession> session;
  std::optional<ScriptRunner> runner;

  explicit Bench(SessionBackend backend, bool accelerated = false) {
    folder.write("/progress.json", R"({"levelNum":1,"isNewGame":false,"haveReadTutorial":true})");
    folder.write("/chars.json", R"({"stamina":[6,6,6,6,6,6]})");
    folder.write("/inventory.json", R"({"money":0,"ingredients":[0,0,0,0,0,0]})");
    SessionOptions options;
    options.dataDir = folder.dataDir().string();
    options.logToStderr = false;
    options.headlessAccelerated = accelerated;
    session.emplace(options, backend);
    runner.emplace(*session);
  }
  ~Bench() {
    runner.reset();
    session.reset();
  }

  // Main menu → Continue → the work-assignment window, then what its Start does.
  void startDay() {
    runner->run("wait-for bContinue 5\ntap bContinue\nwait-for wInitWnd 10");
    day().open({WorkPosition::waiter, WorkPosition::waiter, WorkPosition::chef, WorkPosition::rest,
                WorkPosition::rest, WorkPosition::explorer});
    if (auto* wnd = engine::findObject("wInitWnd")) wnd->setActive(false);
    session->frame();
  }

  DayController& day() { return *session->shopDay(); }

  // Sends each idle waiter to its next place, as an attentive player would.
  void steerWaiters() {
    const FloorView view = lookAtFloor(day());
    for (int w = 0; w < 2; ++w) {
      const auto place = nextTask(view, w);
      if (!place) continue;
      if (day().commands->activeWaiterIdx != w)
        runner->key(w == 0 ? engine::Key::num1 : engine::Key::num2);
      runner->tapObject(placeName(*place));
    }
  }
};

// The whole day, waiters serving throughout; reports the day's real-time factor.
void BM_ShopDayServedFull(benchmark::State& state) {
  long frames = 0, served = 0, fullFrames = 0;
  double seconds = 0;
  for (auto _ : state) {
    Bench b(SessionBackend::none);
    b.startDay();
    const auto t0 = std::chrono::steady_clock::now();
    const long before = engine::time().frameCount();
    while (!b.day().levelCompleted) {
      b.steerWaiters();
      b.session->frames(6);
      if (b.day().pairs().size() == 6) fullFrames += 6;
    }
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(took);
    seconds += took;
    frames += engine::time().frameCount() - before;
    served += b.day().numOfCustomersServed;
  }
  const double days = static_cast<double>(state.iterations());
  state.counters["frames"] = frames / days;
  state.counters["served"] = served / days;
  state.counters["full_share"] = static_cast<double>(fullFrames) / frames;
  state.counters["x_realtime"] = kDaySeconds * days / seconds;
  state.counters["us_per_frame"] = seconds * 1e6 / frames;
}

// The day standing full: six pairs in line from 28 s on, nobody served.
void BM_ShopDayStandingFull(benchmark::State& state) {
  double seconds = 0;
  for (auto _ : state) {
    Bench b(SessionBackend::none);
    b.startDay();
    const auto t0 = std::chrono::steady_clock::now();
    b.session->runUntil([&b] { return b.day().levelCompleted; }, kDaySeconds + 5);
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(took);
    seconds += took;
  }
  state.counters["x_realtime"] = kDaySeconds * static_cast<double>(state.iterations()) / seconds;
  state.counters["us_per_frame"] =
      seconds * 1e6 / (kDayFrames * static_cast<double>(state.iterations()));
}

// Times a day's number of frames in the scene that `prepare` brings the session to.
void timeDayOfFrames(benchmark::State& state, const std::function<void(Bench&)>& prepare) {
  double seconds = 0;
  for (auto _ : state) {
    Bench b(SessionBackend::none);
    prepare(b);
    const auto t0 = std::chrono::steady_clock::now();
    b.session->frames(kDayFrames);
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(took);
    seconds += took;
  }
  state.counters["us_per_frame"] =
      seconds * 1e6 / (kDayFrames * static_cast<double>(state.iterations()));
}

// The same number of frames in a scene that holds only a camera.
void BM_EmptySceneSameFrames(benchmark::State& state) {
  timeDayOfFrames(state, [](Bench& b) {
    engine::registerScene(kEmptySceneIndex,
                          [] { engine::createObject("Main Camera").add<engine::Camera>(); });
    engine::loadScene(kEmptySceneIndex);
    b.session->frames(2);
  });
}

// The same number of frames in the shop scene before the day starts: the floor, the decor
// and the HUD, with no figure on the floor.
void BM_ShopSceneIdleSameFrames(benchmark::State& state) {
  timeDayOfFrames(state, [](Bench& b) {
    b.runner->run("wait-for bContinue 5\ntap bContinue\nwait-for wInitWnd 10");
  });
}

// One drawn frame of a full house: six pairs and both waiters walking back and forth, the HUD
// on top, with the accelerated off-screen renderer.
void BM_ShopFrameAllWalking(benchmark::State& state) {
  Bench b(SessionBackend::headless, true);
  b.startDay();
  b.session->runUntil([&b] { return b.day().pairs().size() == 6; }, 40);
  b.session->frames(300);  // everyone in line
  DayController& lm = b.day();
  WaiterCommands& pc = *lm.commands;

  // Each customer walks between its line spot and a table across the floor, its follower at
  // its side; the waiters cross between two far corners. Whoever arrives turns back.
  struct Walker {
    engine::PathAgent* agent;
    engine::DestinationSetter* setter;
    std::array<engine::Object*, 2> ends;
    int leg = 0;
  };
  std::vector<Walker> walkers;
  const WaitingLine& line = *lm.line;
  for (size_t k = 0; k < line.size(); ++k) {
    const engine::Object& c = line.pairs()[k]->customer().object();
    walkers.push_back({c.get<engine::PathAgent>(),
                       c.get<engine::DestinationSetter>(),
                       {line.spots[k], lm.tables[5 - k]->standSpots[1]}});
  }
  const std::array<engine::Vec3, 2> corners{engine::Vec3{12.5f, 1.5f, 0},
                                            engine::Vec3{1.5f, 3.5f, 0}};
  std::array<int, 2> waiterLeg{0, 1};
  const auto keepWalking = [&] {
    for (auto& w : walkers) {
      // Checked after a frame, so the agent has planned for its latest end already.
      if (w.setter->target == w.ends[w.leg] && !w.agent->reachedEndOfPath()) continue;
      w.leg ^= 1;
      w.setter->target = w.ends[w.leg];
    }
    for (int j = 0; j < 2; ++j) {
      const engine::Vec3 at = lm.waiter[j]->object().worldPosition();
      if ((at - corners[waiterLeg[j]]).length() > 0.5f) continue;
      waiterLeg[j] ^= 1;
      pc.waiterTargetPos[j]->setWorldPosition(corners[waiterLeg[j]]);
    }
  };
  for (int j = 0; j < 2; ++j) pc.waiterTargetPos[j]->setWorldPosition(corners[waiterLeg[j]]);
  keepWalking();
  b.session->setRenderEveryFrame(true);
  b.session->frames(60);  // pictures rasterised, everyone under way
  long frame = 0, walking = 0, figures = 0;
  for (auto _ : state) {
    b.session->frame();
    keepWalking();
    if (++frame % 30 != 0) continue;
    for (auto* agent : engine::findObjectsOfType<engine::PathAgent>()) {
      ++figures;
      if (agent->velocity().length() > 0.1f) ++walking;
    }
  }
  state.counters["walking_share"] = figures ? static_cast<double>(walking) / figures : 0;
}

}  // namespace

BENCHMARK(BM_ShopDayServedFull)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_ShopDayStandingFull)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_EmptySceneSameFrames)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_ShopSceneIdleSameFrames)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();
BENCHMARK(BM_ShopFrameAllWalking)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
