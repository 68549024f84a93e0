// The shop day's cost. A full 3-minute day simulated without rendering while two waiters keep
// serving and the shop stays full, against an empty scene stepping the same number of frames;
// one drawn shop frame with every figure walking and the HUD shown, with the accelerated
// off-screen renderer; and such frames, and those of a quiet day, as a window without a GPU
// draws them, at several sizes.
#include <benchmark/benchmark.h>

#include <algorithm>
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
#include "engine/platform/frame_renderer.h"
#include "engine/platform/sdl_handles.h"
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

// A full house in motion: six pairs and both waiters walking back and forth, the HUD on top.
// Each customer walks between its line spot and a table across the floor, its follower at its
// side; the waiters cross between two far corners. Whoever arrives turns back.
class FullHouse {
 public:
  explicit FullHouse(bool accelerated) : b_(SessionBackend::headless, accelerated) {
    b_.startDay();
    b_.session->runUntil([this] { return b_.day().pairs().size() == 6; }, 40);
    b_.session->frames(300);  // everyone in line
    DayController& lm = b_.day();
    const WaitingLine& line = *lm.line;
    for (size_t k = 0; k < line.size(); ++k) {
      const engine::Object& c = line.pairs()[k]->customer().object();
      walkers_.push_back({c.get<engine::PathAgent>(),
                          c.get<engine::DestinationSetter>(),
                          {line.spots[k], lm.tables[5 - k]->standSpots[1]}});
    }
    for (int j = 0; j < 2; ++j)
      lm.commands->waiterTargetPos[j]->setWorldPosition(kCorners[waiterLeg_[j]]);
    keepWalking();
    b_.session->setRenderEveryFrame(true);
    for (int i = 0; i < 60; ++i) step();  // pictures rasterised, everyone under way
  }

  // One frame, drawn, and everyone who arrived sent back.
  void step() {
    b_.session->frame();
    keepWalking();
  }

  const engine::DrawList& lastFrame() { return b_.session->runtime().lastFrame(); }

  // The share of the figures on the floor that are walking now.
  double walkingShare() {
    long walking = 0, figures = 0;
    for (auto* agent : engine::findObjectsOfType<engine::PathAgent>()) {
      ++figures;
      if (agent->velocity().length() > 0.1f) ++walking;
    }
    return figures ? static_cast<double>(walking) / figures : 0;
  }

 private:
  struct Walker {
    engine::PathAgent* agent;
    engine::DestinationSetter* setter;
    std::array<engine::Object*, 2> ends;
    int leg = 0;
  };
  static constexpr std::array<engine::Vec3, 2> kCorners{engine::Vec3{12.5f, 1.5f, 0},
                                                        engine::Vec3{1.5f, 3.5f, 0}};

  void keepWalking() {
    for (auto& w : walkers_) {
      // Checked after a frame, so the agent has planned for its latest end already.
      if (w.setter->target == w.ends[w.leg] && !w.agent->reachedEndOfPath()) continue;
      w.leg ^= 1;
      w.setter->target = w.ends[w.leg];
    }
    DayController& lm = b_.day();
    for (int j = 0; j < 2; ++j) {
      const engine::Vec3 at = lm.waiter[j]->object().worldPosition();
      if ((at - kCorners[waiterLeg_[j]]).length() > 0.5f) continue;
      waiterLeg_[j] ^= 1;
      lm.commands->waiterTargetPos[j]->setWorldPosition(kCorners[waiterLeg_[j]]);
    }
  }

  Bench b_;
  std::vector<Walker> walkers_;
  std::array<int, 2> waiterLeg_{0, 1};
};

// One drawn frame of a full house with the accelerated off-screen renderer.
void BM_ShopFrameAllWalking(benchmark::State& state) {
  FullHouse house(true);
  long frame = 0;
  double share = 0;
  for (auto _ : state) {
    house.step();
    if (++frame % 30 == 0) share = house.walkingShare();
  }
  state.counters["walking_share"] = share;
}

// `frames` drawn again by SDL's software renderer into a window-sized surface of range(0) x
// range(1) pixels, as a window without a GPU draws them: only what changed since the frame
// before. Reports the median, the 99th percentile and the mean of a frame, and the share of
// frames that drew anything.
void replayOnSoftware(benchmark::State& state, const std::vector<engine::DrawList>& frames) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  engine::platform::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  engine::platform::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  engine::PlatformOptions options;
  options.artDir = artDirectory();
  engine::platform::FrameRenderer painter(renderer.get(), options);
  // A first round rasterises every picture at this size, as the first seconds of a day do.
  engine::DrawList shown;
  for (const auto& frame : frames) {
    painter.drawChanged(shown, frame, width, height, shown.items.empty());
    shown = frame;
  }
  std::vector<double> took;
  long drawn = 0;
  for (auto _ : state) {
    for (const auto& frame : frames) {
      const auto t0 = std::chrono::steady_clock::now();
      if (!painter.drawChanged(shown, frame, width, height, false).empty()) ++drawn;
      SDL_RenderFlush(renderer.get());
      took.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      shown = frame;
    }
  }
  double total = 0;
  for (double t : took) total += t;
  state.counters["mean_ms"] = total / static_cast<double>(took.size());
  std::sort(took.begin(), took.end());
  state.counters["median_ms"] = took[took.size() / 2];
  state.counters["p99_ms"] = took[took.size() * 99 / 100];
  state.counters["drawn_share"] = static_cast<double>(drawn) / static_cast<double>(took.size());
}

// A full house in motion, as a window without a GPU draws it.
void BM_ShopFramesSoftware(benchmark::State& state) {
  FullHouse house(false);  // also holds SDL and its fonts open
  std::vector<engine::DrawList> frames;
  for (int i = 0; i < 240; ++i) {
    house.step();
    frames.push_back(house.lastFrame());
  }
  replayOnSoftware(state, frames);
}

// The first ten seconds of a day, nobody steered: the clock runs, a car passes, the first
// customers come in and wait.
void BM_QuietDayFramesSoftware(benchmark::State& state) {
  Bench b(SessionBackend::headless);
  b.startDay();
  b.session->setRenderEveryFrame(true);
  std::vector<engine::DrawList> frames;
  for (int i = 0; i < 600; ++i) {
    b.session->frame();
    frames.push_back(b.session->runtime().lastFrame());
  }
  replayOnSoftware(state, frames);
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
BENCHMARK(BM_ShopFramesSoftware)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_QuietDayFramesSoftware)
    ->Args({1280, 720})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

BENCHMARK_MAIN();
