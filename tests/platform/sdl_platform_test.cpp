#include <SDL_image.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "engine/log.h"
#include "engine/platform/backends.h"

extern char** environ;

namespace engine {
namespace {

namespace fs = std::filesystem;

// The screenshot of a frame drawn white on its left half over a 0x102030 clear: canvas sized,
// both colours where they belong.
[[nodiscard]] testing::AssertionResult halfWhiteScreenshot(Platform& platform,
                                                           const std::string& name) {
  const fs::path file = fs::temp_directory_path() / (name + std::to_string(::getpid()) + ".png");
  if (!platform.saveScreenshot(file.string()))
    return testing::AssertionFailure() << "no screenshot saved as " << file;
  SDL_Surface* shot = IMG_Load(file.string().c_str());
  fs::remove(file);
  if (!shot) return testing::AssertionFailure() << "unreadable screenshot: " << IMG_GetError();
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(shot);
  auto pixel = [&](int x, int y) {
    return static_cast<Uint32*>(argb->pixels)[y * argb->pitch / 4 + x] & 0xffffff;
  };
  testing::AssertionResult result = testing::AssertionSuccess();
  if (argb->w != 1920 || argb->h != 1080)
    result = testing::AssertionFailure() << "a " << argb->w << " x " << argb->h << " screenshot";
  else if (pixel(100, 100) != 0xffffffu || pixel(1800, 100) != 0x102030u)
    result = testing::AssertionFailure()
             << std::hex << "left 0x" << pixel(100, 100) << ", right 0x" << pixel(1800, 100);
  SDL_FreeSurface(argb);
  return result;
}

// With the dummy video driver there is no accelerated renderer, so the window falls back to
// software. Whether a sound card opens depends on the machine; either way sound calls work.
TEST(SdlPlatform, FallsBackToSoftwareAndShootsAtCanvasSize) {
  const char* video = std::getenv("SDL_VIDEODRIVER");
  if (!video || std::string(video) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
  PlatformOptions options;
  options.windowWidth = 1000;
  options.windowHeight = 1000;  // square: bars above and below
  auto platform = makeSdlPlatform(options);
  EXPECT_TRUE(platform->realtime());
  AudioDevice& audio = platform->audio();
  audio.playEffect(audio.load("/no/such/sound.wav"));
  audio.setGroupGain(AudioGroup::effects, -6);

  DrawList frame;
  frame.clear = Color::hex(0x102030);
  frame.items.push_back(DrawShape{{0, 0, 960, 1080}, Color::hex(0xffffff)});
  platform->render(frame);
  ASSERT_TRUE(halfWhiteScreenshot(*platform, "sdl_platform_shot_"));
}

// A frame like the one on screen is not drawn again, and the window waits for events no
// longer than it is asked to.
TEST(SdlPlatform, TellsWhetherAFrameWasDrawnAndWaitsForEvents) {
  const char* video = std::getenv("SDL_VIDEODRIVER");
  if (!video || std::string(video) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
  auto platform = makeSdlPlatform(PlatformOptions{});
  DrawList frame;
  frame.items.push_back(DrawShape{{100, 100, 400, 300}, Color::hex(0xffffff)});
  platform->render(frame);
  EXPECT_TRUE(platform->lastRenderDrew());
  platform->render(frame);
  EXPECT_FALSE(platform->lastRenderDrew());
  frame.items.push_back(DrawShape{{600, 100, 400, 300}, Color::hex(0xff0000)});
  platform->render(frame);
  EXPECT_TRUE(platform->lastRenderDrew());

  InputState input;
  platform->pollEvents(input);  // what the window said on opening
  const auto before = std::chrono::steady_clock::now();
  platform->waitForEvents(0.05);
  const double waited =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
  EXPECT_LT(waited, 1.0);
}

// A virtual X display of its own for one test, gone with it.
class VirtualDisplay {
 public:
  // Xvfb picks a free display number and writes it to the pipe once it takes clients.
  static std::optional<VirtualDisplay> start() {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const std::string fd = std::to_string(pipeFds[1]);
    const char* argv[] = {"Xvfb",        "-displayfd", fd.c_str(), "-screen", "0",
                          "1280x720x24", "-nolisten",  "tcp",      nullptr};
    pid_t pid = 0;
    const int spawned =
        posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
      ::close(pipeFds[0]);
      return std::nullopt;
    }
    VirtualDisplay display(pid, "");
    std::string number;
    pollfd ready{pipeFds[0], POLLIN, 0};
    char c = 0;
    while (::poll(&ready, 1, 10000) == 1 && ::read(pipeFds[0], &c, 1) == 1 && c != '\n')
      number += c;
    ::close(pipeFds[0]);
    if (number.empty()) return std::nullopt;
    display.name_ = ":" + number;
    return display;
  }
  VirtualDisplay(VirtualDisplay&& other) noexcept : pid_(other.pid_), name_(other.name_) {
    other.pid_ = 0;
  }
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  const std::string& name() const { return name_; }

 private:
  VirtualDisplay(pid_t pid, std::string name) : pid_(pid), name_(std::move(name)) {}
  pid_t pid_;
  std::string name_;
};

bool mapped(const std::string& library) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find(library) != std::string::npos) return true;
  return false;
}

// An X display without a GPU (Xvfb offers no direct rendering): the window draws with SDL's
// software renderer, so no GL library is ever loaded, and it still shows what it is given.
// Nor is there a window manager: leaving fullscreen, the window takes back its own size.
TEST(SdlPlatform, DrawsWithoutGlOnADisplayWithoutAGpu) {
  if (mapped("libGL")) GTEST_SKIP() << "GL was loaded before the test";
  auto display = VirtualDisplay::start();
  if (!display) GTEST_SKIP() << "needs Xvfb (Debian: xvfb)";
  const std::string video = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
  ::unsetenv("SDL_VIDEODRIVER");
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // a headless platform made earlier in this process set it
  ::setenv("DISPLAY", display->name().c_str(), 1);
  clearLog();
  {
    PlatformOptions options;
    options.windowWidth = 960;
    options.windowHeight = 540;
    auto platform = makeSdlPlatform(options);
    DrawList frame;
    frame.clear = Color::hex(0x102030);
    frame.items.push_back(DrawShape{{0, 0, 960, 1080}, Color::hex(0xffffff)});
    platform->render(frame);
    EXPECT_TRUE(platform->lastRenderDrew());
    EXPECT_TRUE(halfWhiteScreenshot(*platform, "sdl_platform_x_"));
    EXPECT_FALSE(mapped("libGL"));
    EXPECT_FALSE(mapped("libLLVM"));

    // F11 twice: fullscreen and back, and the window keeps the size it had before.
    for (bool fullscreen : {true, false}) {
      SDL_Event press{};
      press.type = SDL_KEYDOWN;
      press.key.keysym.sym = SDLK_F11;
      SDL_PushEvent(&press);
      InputState input;
      for (int i = 0; i < 20; ++i) {
        platform->pollEvents(input);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      const auto placement = platform->windowPlacement();
      ASSERT_TRUE(placement);
      EXPECT_EQ(placement->fullscreen, fullscreen);
      EXPECT_EQ(placement->width, 960) << fullscreen;
      EXPECT_EQ(placement->height, 540) << fullscreen;
    }
  }
  const auto& lines = logLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "the display has no GPU: drawing with SDL's software renderer"),
            lines.end());
  if (!video.empty()) ::setenv("SDL_VIDEODRIVER", video.c_str(), 1);
}

}  // namespace
}  // namespace engine
