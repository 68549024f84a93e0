// The headless backend: no window, no audio device. Frames are drawn into an off-screen
// 1920 x 1080 target so that screenshots work.
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/null_audio_device.h"
#include "engine/platform/backends.h"
#include "engine/platform/frame_renderer.h"
#include "engine/platform/gamepads.h"
#include "engine/platform/sdl_session.h"

namespace engine {
namespace {

using namespace engine::platform;

// The targets have exactly the canvas size, so one canvas unit is one pixel and there are no bars.
constexpr int kWidth = static_cast<int>(kCanvasWidth), kHeight = static_cast<int>(kCanvasHeight);

// Chosen before SDL starts; the headless run must never reach for a display or a sound card.
const char* selectDrivers(bool accelerated) {
  const char* video = accelerated ? "offscreen" : "dummy";
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, video, SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  return video;
}

// A test's virtual pad is read headless too; the browser build's headless runs are node
// programs, where there is no browser to ask for pads.
#ifdef __EMSCRIPTEN__
constexpr Uint32 kPads = 0;
#else
constexpr Uint32 kPads = SDL_INIT_GAMECONTROLLER;
#endif

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(const PlatformOptions& options)
      : accelerated_(options.headlessAccelerated),
        driver_(selectDrivers(accelerated_)),
        session_(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER | kPads) {
    if (accelerated_ && !openAccelerated()) {
      std::fprintf(stderr,
                   "off-screen accelerated renderer unavailable on %s (%s), using software\n",
                   driver_, SDL_GetError());
      target_.reset();
      renderer_.reset();
      window_.reset();
      accelerated_ = false;
    }
    if (!accelerated_) openSoftware();
    frames_ = std::make_unique<FrameRenderer>(renderer_.get(), options);
  }

  void pollEvents(InputState& input) override {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) input.quit = true;
      pads_.apply(event, input);  // a test's virtual pad
    }
  }

  void render(const DrawList& frame) override {
    frames_->draw(frame, kWidth, kHeight);
    if (accelerated_) {
      // Finish the frame before the next begins, as a presented frame would be; reading a
      // pixel waits for the GPU queue.
      Uint32 pixel;
      // One pixel of four bytes, matching the Uint32 and the pitch of 4 passed below.
      SDL_Rect one{0, 0, 1, 1};
      SDL_RenderReadPixels(renderer_.get(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }
  }

  bool saveScreenshot(const std::string& pngPath) override {
    return frames_->savePng(pngPath, kWidth, kHeight);
  }

  AudioDevice& audio() override { return audio_; }
  double now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  bool realtime() const override { return false; }

 private:
  bool openAccelerated() {
    window_.reset(SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN));
    if (!window_) return false;
    // SDL reads this hint when a texture is created, so it is set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer_) return false;
    target_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_TARGET, kWidth, kHeight));
    // The texture stays the current target between frames, so render and saveScreenshot need not
    // bind it again.
    return target_ && SDL_SetRenderTarget(renderer_.get(), target_.get()) == 0;
  }

  void openSoftware() {
    surface_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    // If the surface failed, renderer_ is still null, and the single check below reports either
    // failure.
    if (surface_) {
      SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
      renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    }
    if (!renderer_)
      throw std::runtime_error(std::string("no off-screen renderer: ") + SDL_GetError());
  }

  bool accelerated_;
  const char* driver_;
  SdlSession session_;
  SurfacePtr surface_;
  WindowPtr window_;
  RendererPtr renderer_;
  TexturePtr target_;
  std::unique_ptr<FrameRenderer> frames_;
  Gamepads pads_;
  NullAudioDevice audio_;
};

}  // namespace

std::unique_ptr<Platform> makeHeadlessPlatform(const PlatformOptions& options) {
  return std::make_unique<HeadlessPlatform>(options);
}

}  // namespace engine
