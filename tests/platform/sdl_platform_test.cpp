#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/backends.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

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
  fs::path file =
      fs::temp_directory_path() / ("sdl_platform_shot_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(platform->saveScreenshot(file.string()));
  SDL_Surface* shot = IMG_Load(file.string().c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 1920);
  EXPECT_EQ(shot->h, 1080);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
  auto pixel = [&](int x, int y) {
    return static_cast<Uint32*>(argb->pixels)[y * argb->pitch / 4 + x] & 0xffffff;
  };
  EXPECT_EQ(pixel(100, 100), 0xffffffu);
  EXPECT_EQ(pixel(1800, 100), 0x102030u);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(shot);
  fs::remove(file);
}

}  // namespace
}  // namespace engine
