// The windowed backend: a resizable high-DPI window sized to fit the screen, fullscreen on F11
// or Alt+Enter, the accelerated renderer (SDL's software renderer on a display without a GPU, or
// as fallback), SDL2_mixer sound. What the first frame does not need (the sound device and
// the music, the game controllers) starts once that frame is on screen; on the Linux desktop
// that is also when SDL2_mixer's library and the decoders it brings are loaded.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/deferred_audio_device.h"
#include "engine/log.h"
#include "engine/null_audio_device.h"
#include "engine/platform/backends.h"
#include "engine/platform/frame_renderer.h"
#include "engine/platform/gamepads.h"
#include "engine/platform/input_translation.h"
#include "engine/platform/mixer_audio_device.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web_audio_device.h"
#endif
#include "engine/platform/sdl_session.h"
#include "engine/platform/software_gl.h"
#include "engine/platform/window_size.h"
#include "engine/platform/without_compose_table.h"

namespace engine {
namespace {

using namespace engine::platform;

// The environment variable is set to something.
bool envSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Draws straight into the window's own pixels (not through a GL texture, which would bring
// the GL stack back).
RendererPtr softwareRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

// The accelerated renderer, unless the display has no GPU and SDL's software renderer would
// do the same work for less (a renderer chosen with SDL_RENDER_DRIVER is left to SDL).
RendererPtr createRenderer(SDL_Window* window) {
  if (!envSet("SDL_RENDER_DRIVER") && onlySoftwareGl(window)) {
    log("the display has no GPU: drawing with SDL's software renderer");
    if (RendererPtr renderer = softwareRenderer(window)) return renderer;
  }
  RendererPtr renderer(SDL_CreateRenderer(
      window, -1,
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
  if (renderer) return renderer;
  std::fprintf(stderr, "accelerated renderer unavailable (%s), using software\n", SDL_GetError());
  return softwareRenderer(window);
}

// SDL falls back to drivers that show nothing when there is no display; a player asked for a
// window, so that is an error unless the driver was chosen on purpose (SDL_VIDEODRIVER). In a
// browser the page's canvas is the display.
bool videoDriverChosen() {
#ifdef __EMSCRIPTEN__
  return true;
#else
  return envSet("SDL_VIDEODRIVER");
#endif
}

[[noreturn]] void noDisplay(const std::string& why) {
  throw std::runtime_error("no display to open the window on (" + why +
                           "); --headless runs without one");
}

// Before SDL starts, so that its probing of absent displays prints nothing.
void requireADisplayToProbe() {
  if (videoDriverChosen()) return;
  if (!envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY"))
    noDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
}

void requireADisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if ((name == "offscreen" || name == "dummy" || name == "evdev") && !videoDriverChosen()) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    noDisplay(std::string("none answers at DISPLAY=") + (x11 ? x11 : "") +
              " WAYLAND_DISPLAY=" + (wayland ? wayland : ""));
  }
}

WindowPtr createWindow(const PlatformOptions& options) {
  requireADisplay();
  SDL_Rect usable{0, 0, 0, 0};
  SDL_GetDisplayUsableBounds(0, &usable);
  const WindowSize size =
      openingWindowSize({options.windowWidth, options.windowHeight}, {usable.w, usable.h});
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  WindowPtr window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, size.width, size.height, flags));
  if (!window) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window.get(), kMinimumWindowSize.width, kMinimumWindowSize.height);
  return window;
}

// SDL with the window's subsystems started, its input method without a compose table.
SdlSession startVideo() {
  const WithoutComposeTable noCompose;
  return SdlSession(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

bool isFullscreenKey(const SDL_KeyboardEvent& key) {
  if (key.keysym.sym == SDLK_F11) return true;
  return (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) &&
         (key.keysym.mod & KMOD_ALT) != 0;
}

class SdlPlatform : public Platform {
 public:
  explicit SdlPlatform(const PlatformOptions& options)
      : session_(startVideo()),
        window_(createWindow(options)) {
    fullscreen_ = options.fullscreen;
    SDL_GetWindowSize(window_.get(), &windowed_.width, &windowed_.height);
    if (fullscreen_ && options.windowWidth > 0 && options.windowHeight > 0)
      windowed_ = {options.windowWidth, options.windowHeight};
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer_ = createRenderer(window_.get());
    if (!renderer_) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    frames_ = std::make_unique<FrameRenderer>(renderer_.get(), options);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }

  void pollEvents(InputState& input) override {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    Letterbox box = Letterbox::fit(static_cast<float>(w), static_cast<float>(h));
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        frames_->forgetDrawnLayers();
        redraw_ = true;
      }
      // Shown, exposed, resized, restored...: what was presented may be gone or the wrong size.
      if (event.type == SDL_WINDOWEVENT) {
        redraw_ = true;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !fullscreen_)
          windowed_ = {event.window.data1, event.window.data2};
      }
      // The fullscreen keys belong to the window; the game does not see them.
      if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && isFullscreenKey(event.key)) {
        if (event.type == SDL_KEYDOWN && !event.key.repeat) toggleFullscreen();
        continue;
      }
      input_.apply(event, input, box, {static_cast<float>(w), static_cast<float>(h)});
      pads_.apply(event, input);
    }
  }

  // A frame equal to the one on screen is neither drawn nor presented again: an idle screen
  // costs next to nothing. The software renderer draws into the window's own pixels, which
  // stay from frame to frame: it redraws and pushes to the screen only what changed.
  void render(const DrawList& frame) override {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    // What moves behind a screen that hides the scene neither costs drawing nor wakes it.
    const DrawList* visible = &frame;
    if (const size_t hidden = frames_->hiddenItems(frame, w, h); hidden > 0) {
      uncovered_.clear = frame.clear;
      uncovered_.items.assign(frame.items.begin() + static_cast<std::ptrdiff_t>(hidden),
                              frame.items.end());
      visible = &uncovered_;
    }
    drew_ = redraw_ || *visible != last_;
    if (!drew_) return;
    if (software_) {
      const std::vector<SDL_Rect> changed = frames_->drawChanged(last_, *visible, w, h, redraw_);
      SDL_RenderFlush(renderer_.get());
      drew_ = !changed.empty();
      if (drew_)
        SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(),
                                     static_cast<int>(changed.size()));
    } else {
      frames_->draw(*visible, w, h);
      SDL_RenderPresent(renderer_.get());
    }
    redraw_ = false;
    last_ = *visible;  // assigned in place: the texts keep their room from frame to frame
    if (drew_) startWhatTheFirstFrameWaitedFor();
  }

  // Draws the last frame again into a canvas-sized target, so the file does not depend on
  // the window's size.
  bool saveScreenshot(const std::string& pngPath) override {
    if (!shot_) {
      shot_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_TARGET, static_cast<int>(kCanvasWidth),
                                    static_cast<int>(kCanvasHeight)));
    }
    if (!shot_ || SDL_SetRenderTarget(renderer_.get(), shot_.get()) != 0) {
      std::fprintf(stderr, "screenshot %s failed: %s\n", pngPath.c_str(), SDL_GetError());
      return false;
    }
    frames_->draw(last_, static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight));
    bool saved =
        frames_->savePng(pngPath, static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight));
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return saved;
  }

  bool lastRenderDrew() const override { return drew_; }

  void waitForEvents(double seconds) override {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
  }

  AudioDevice& audio() override { return audio_; }
  double now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  bool realtime() const override { return true; }
  std::optional<WindowPlacement> windowPlacement() const override {
    return WindowPlacement{windowed_.width, windowed_.height, fullscreen_};
  }

 private:
  // Controllers plugged in already announce themselves with the next events.
  void startWhatTheFirstFrameWaitedFor() {
    if (audio_.attached()) return;
    frames_->firstFrameShown();
#ifdef __EMSCRIPTEN__
    std::unique_ptr<AudioDevice> sound = WebAudioDevice::open();
#else
    std::unique_ptr<AudioDevice> sound = MixerAudioDevice::open();
#endif
    audio_.attach(sound ? std::move(sound) : std::make_unique<NullAudioDevice>());
    // Started after the others: scanning the devices costs a start about 1.5 ms.
    try {
      controllers_.emplace(SDL_INIT_GAMECONTROLLER);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "no game controllers: %s\n", e.what());
    }
  }

  void toggleFullscreen() {
    const bool on = !fullscreen_;
    if (SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
      std::fprintf(stderr, "fullscreen could not be %s: %s\n", on ? "entered" : "left",
                   SDL_GetError());
      return;
    }
    fullscreen_ = on;
    // Without a window manager nothing gives the window its old size back.
    if (!on) SDL_SetWindowSize(window_.get(), windowed_.width, windowed_.height);
    redraw_ = true;
  }

  // Declared in the order they must be built; destroyed in reverse.
  SdlSession session_;
  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<FrameRenderer> frames_;
  TexturePtr shot_;
  DeferredAudioDevice audio_;
  std::optional<SdlSession> controllers_;
  InputTranslator input_;
  Gamepads pads_;
  DrawList last_;
  DrawList uncovered_;  // what a screen hiding the scene leaves to be seen
  bool redraw_ = true;  // the window needs a fresh frame whatever it shows
  bool drew_ = true;    // the last render drew and presented
  bool fullscreen_ = false;
  bool software_ = false;  // drawing with SDL's software renderer into the window's pixels
  WindowSize windowed_;    // the size outside fullscreen, points
};

}  // namespace

std::unique_ptr<Platform> makeSdlPlatform(const PlatformOptions& options) {
  requireADisplayToProbe();
  return std::make_unique<SdlPlatform>(options);
}

}  // namespace engine
