// Wall time to draw one frame of a busy shop floor (60 pictures, 40 labels) headless, with the
// accelerated renderer the game asks for and with the software renderer the tests use; and the
// real main menu headless: from making the session to the first frame that shows the menu, the
// menu background's rasterisation within it, and one menu frame afterwards with and without
// drawing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_session.h"
#include "engine/platform/backends.h"
#include "engine/platform/svg_rasteriser.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

// A few pictures in the game's flat style, written once to a scratch folder.
fs::path writeArt() {
  fs::path dir = fs::temp_directory_path() / "cakecafe_bench_art";
  fs::create_directories(dir);
  const char* colours[] = {"#f4a6a6", "#a6d8f4", "#f4e2a6", "#b8e6b0", "#d8b8f0", "#f0c8a0"};
  for (int i = 0; i < 6; ++i) {
    std::ofstream(dir / ("figure" + std::to_string(i) + ".svg"))
        << "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='160' viewBox='0 0 120 160'>"
           "<ellipse cx='60' cy='150' rx='40' ry='8' fill='#000' fill-opacity='0.2'/>"
           "<rect x='25' y='60' width='70' height='85' rx='30' fill='"
        << colours[i]
        << "' stroke='#6b432c' stroke-width='4'/>"
           "<circle cx='60' cy='45' r='32' fill='#ffe0c8' stroke='#6b432c' stroke-width='4'/>"
           "<circle cx='49' cy='44' r='4' fill='#3b2a20'/><circle cx='71' cy='44' r='4' "
           "fill='#3b2a20'/>"
           "<path d='M50 58 Q60 66 70 58' fill='none' stroke='#6b432c' stroke-width='3'/></svg>";
  }
  return dir;
}

DrawList busyFrame() {
  DrawList frame;
  for (int i = 0; i < 60; ++i) {
    float x = static_cast<float>((i % 10) * 185 + 20), y = static_cast<float>((i / 10) * 175 + 20);
    frame.items.push_back(DrawPicture{
        "figure" + std::to_string(i % 6) + ".svg", {x, y, 120, 160}, Color{}, i % 2 == 1, 0});
  }
  for (int i = 0; i < 40; ++i) {
    DrawText label;
    label.text = i % 3 == 0 ? "收入 <color=#e05050>" + std::to_string(i * 10) + "</color> 金币"
                            : "第" + std::to_string(i + 1) + "桌的客人想要一块草莓蛋糕";
    label.box = {static_cast<float>((i % 4) * 480), static_cast<float>((i / 4) * 108), 460, 100};
    label.size = 32;
    label.outline = Color::hex(0x6b432c);
    label.outlineWidth = i % 5 == 0 ? 3 : 0;
    frame.items.push_back(label);
  }
  return frame;
}

void renderFrame(benchmark::State& state, bool accelerated) {
  PlatformOptions options;
  options.artDir = writeArt().string();
  options.headlessAccelerated = accelerated;
  auto platform = makeHeadlessPlatform(options);
  DrawList frame = busyFrame();
  platform->render(frame);  // the first frame rasterises and fills the caches
  for (auto _ : state) platform->render(frame);
}

void BM_RenderFrameAccelerated(benchmark::State& state) {
  renderFrame(state, true);
}
void BM_RenderFrameSoftware(benchmark::State& state) {
  renderFrame(state, false);
}

BENCHMARK(BM_RenderFrameAccelerated)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RenderFrameSoftware)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A fresh data directory, so every session starts as a first launch.
SessionOptions menuOptions() {
  SessionOptions options;
  options.dataDir = (fs::temp_directory_path() / "cakecafe_bench_menu").string();
  fs::remove_all(options.dataDir);
  options.logToStderr = false;
  return options;
}

// Session made (platform, fonts, scenes registered) until the first frame that shows the menu:
// the scene is built at the end of the first frame, so the second one draws it, rasterising
// every picture of the menu.
void BM_MenuStartToFirstDrawnMenu(benchmark::State& state) {
  const SessionOptions options = menuOptions();
  for (auto _ : state) {
    GameSession session(options, SessionBackend::headless);
    session.setRenderEveryFrame(true);
    session.frames(2);
  }
}

// The largest picture of the start-up: the menu background at full canvas size, as a
// 1920 x 1080 screen needs it (most of the time to the first menu frame).
void BM_RasteriseMenuBackground(benchmark::State& state) {
  const std::string path = artDirectory() + "/menu/bg.svg";
  for (auto _ : state) {
    auto surface = platform::loadPictureFile(path, 1920, 1088, 1920, 1080);
    if (!surface) state.SkipWithError("menu/bg.svg cannot be read");
    benchmark::DoNotOptimize(surface.get());
  }
}

void menuFrame(benchmark::State& state, bool drawn) {
  GameSession session(menuOptions(), SessionBackend::headless);
  session.setRenderEveryFrame(drawn);
  session.frames(120);  // start-up done, pictures rasterised, music started
  for (auto _ : state) session.frame();
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_MenuFrameDrawn(benchmark::State& state) {
  menuFrame(state, true);
}
void BM_MenuFrameNotDrawn(benchmark::State& state) {
  menuFrame(state, false);
}

BENCHMARK(BM_MenuStartToFirstDrawnMenu)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
BENCHMARK(BM_RasteriseMenuBackground)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_MenuFrameDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MenuFrameNotDrawn)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
