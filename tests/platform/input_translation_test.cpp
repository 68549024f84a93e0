/*
 * Feeds hand-made SDL events to InputTranslator and checks the InputState they leave behind. The
 * helpers fill in just the event fields these tests need, and the letterbox and window size passed
 * with each event turn window positions into canvas units. The translator is kept across events
 * because it has to remember which finger owns the pointer, while beginFrame on the input state
 * ends a frame by clearing the pressed and released edges but not what is held.
 */
#include "engine/platform/input_translation.h"

#include <gtest/gtest.h>

namespace engine::platform {
namespace {

// A 2400 x 1080 window: the canvas sits 240 points from the left edge at scale 1.
const Letterbox kWide = Letterbox::fit(2400, 1080);
// Needed beside the letterbox because finger positions arrive as fractions of the window, not as
// points.
const Vec2 kWideSize{2400, 1080};

// A `which` of 0 stands for a real mouse; SDL_TOUCH_MOUSEID marks one that SDL derives from
// touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

// x and y run from 0 to 1 across the window, as SDL reports touches.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(Uint32 type, SDL_Keycode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  e.key.repeat = repeat;
  return e;
}

TEST(InputTranslation, LeftButtonIsThePrimaryPointerInCanvasUnits) {
  InputTranslator translator;
  InputState input;
  translator.apply(mouseButton(SDL_MOUSEBUTTONDOWN, 1200, 540), input, kWide, kWideSize);
  EXPECT_TRUE(input.primaryPressed && input.primaryHeld);
  // 1200 less the 240 points of the left bar is 960; the height fits exactly, so y stays 540.
  EXPECT_EQ(input.pointer, (Vec2{960, 540}));

  input.beginFrame();
  translator.apply(mouseButton(SDL_MOUSEBUTTONUP, 340, 100), input, kWide, kWideSize);
  EXPECT_TRUE(input.primaryReleased);
  EXPECT_FALSE(input.primaryHeld || input.primaryPressed);
  EXPECT_EQ(input.pointer, (Vec2{100, 100}));

  // Right button, and the mouse that SDL makes up from touches, are ignored.
  input.beginFrame();
  translator.apply(mouseButton(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_BUTTON_RIGHT), input, kWide,
                   kWideSize);
  // A touch also arrives as finger events, so taking this one too would count a single tap twice.
  translator.apply(mouseButton(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                   input, kWide, kWideSize);
  EXPECT_FALSE(input.primaryPressed || input.primaryHeld);
}

TEST(InputTranslation, TapWithinOneFrameShowsBothEdges) {
  InputTranslator translator;
  InputState input;
  // There is no beginFrame between the two events, so the release must not wipe out the press, or
  // a quick tap would be lost.
  translator.apply(mouseButton(SDL_MOUSEBUTTONDOWN, 1200, 540), input, kWide, kWideSize);
  translator.apply(mouseButton(SDL_MOUSEBUTTONUP, 1200, 540), input, kWide, kWideSize);
  EXPECT_TRUE(input.primaryPressed && input.primaryReleased);
  EXPECT_FALSE(input.primaryHeld);
}

TEST(InputTranslation, FirstFingerOwnsThePointer) {
  InputTranslator translator;
  InputState input;
  translator.apply(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), input, kWide, kWideSize);
  EXPECT_TRUE(input.primaryPressed);
  // Half of 2400 is 1200, less the bar of 240 gives 960; half of 1080 is 540.
  EXPECT_EQ(input.pointer, (Vec2{960, 540}));

  input.beginFrame();
  translator.apply(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), input, kWide,
                   kWideSize);  // second finger
  translator.apply(finger(SDL_FINGERMOTION, 8, 0.9f, 0.1f), input, kWide, kWideSize);
  translator.apply(finger(SDL_FINGERUP, 8, 0.9f, 0.1f), input, kWide, kWideSize);
  // Neither the second finger's landing nor its lifting may make an edge, and its motion must not
  // drag the pointer away from finger 7.
  EXPECT_FALSE(input.primaryPressed || input.primaryReleased);
  EXPECT_TRUE(input.primaryHeld);
  EXPECT_EQ(input.pointer, (Vec2{960, 540}));

  translator.apply(finger(SDL_FINGERMOTION, 7, 0.1f, 0.0f), input, kWide, kWideSize);
  // A tenth of 2400 is 240, just where the canvas begins, so the pointer lands on its left edge.
  EXPECT_EQ(input.pointer, (Vec2{0, 0}));
  translator.apply(finger(SDL_FINGERUP, 7, 0.1f, 0.0f), input, kWide, kWideSize);
  EXPECT_TRUE(input.primaryReleased);
  EXPECT_FALSE(input.primaryHeld);
}

TEST(InputTranslation, MapsTheGameKeys) {
  // Two key codes may share one Key, as the left and right shift do.
  const struct {
    SDL_Keycode code;
    Key key;
  } cases[] = {
      {SDLK_1, Key::num1},
      {SDLK_2, Key::num2},
      {SDLK_o, Key::o},
      {SDLK_x, Key::x},
      {SDLK_LEFTBRACKET, Key::leftBracket},
      {SDLK_RIGHTBRACKET, Key::rightBracket},
      {SDLK_ESCAPE, Key::escape},
      {SDLK_SPACE, Key::space},
      {SDLK_RETURN, Key::enter},
      {SDLK_LEFT, Key::left},
      {SDLK_RIGHT, Key::right},
      {SDLK_UP, Key::up},
      {SDLK_DOWN, Key::down},
      {SDLK_TAB, Key::tab},
      {SDLK_LSHIFT, Key::shift},
      {SDLK_RSHIFT, Key::shift},
      {SDLK_BACKSPACE, Key::backspace},
      {SDLK_a, Key::a},
      {SDLK_n, Key::n},
      {SDLK_p, Key::p},
      {SDLK_w, Key::w},
      {SDLK_y, Key::y},
      {SDLK_z, Key::z},
      {SDLK_0, Key::num0},
      {SDLK_3, Key::num3},
      {SDLK_9, Key::num9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.code));
    EXPECT_EQ(keyFor(c.code), c.key);
  }
  EXPECT_EQ(keyFor(SDLK_KP_1), std::nullopt);  // only the main row's digits
  EXPECT_EQ(keyFor(SDLK_F1), std::nullopt);
}

TEST(InputTranslation, KeysPressOnceAndStayHeldThroughRepeats) {
  InputTranslator translator;
  InputState input;
  // The pressed and held arrays are indexed by the key's enum value.
  auto index = static_cast<size_t>(Key::space);
  translator.apply(key(SDL_KEYDOWN, SDLK_SPACE), input, kWide, kWideSize);
  EXPECT_TRUE(input.pressed[index] && input.held[index]);
  input.beginFrame();
  // A repeat comes as another key-down with its flag set; counted as a press, it would fire an
  // action again and again while the key stays down.
  translator.apply(key(SDL_KEYDOWN, SDLK_SPACE, true), input, kWide, kWideSize);
  EXPECT_FALSE(input.pressed[index]);
  EXPECT_TRUE(input.held[index]);
  translator.apply(key(SDL_KEYUP, SDLK_SPACE), input, kWide, kWideSize);
  EXPECT_FALSE(input.held[index]);
}

TEST(InputTranslation, ClosingTheWindowQuits) {
  InputTranslator translator;
  for (Uint32 type : {Uint32{SDL_QUIT}, Uint32{SDL_WINDOWEVENT}}) {
    // A new state for each event type, so that the first quit cannot make the second pass.
    InputState input;
    SDL_Event e{};
    e.type = type;
    // Set for both types: SDL_QUIT is recognised by its type alone, while a window event needs
    // this to mean closing.
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    translator.apply(e, input, kWide, kWideSize);
    EXPECT_TRUE(input.quit);
  }
}

}  // namespace
}  // namespace engine::platform
