// The work assignment and one served pair with a game controller alone: SDL's virtual joystick
// is plugged in beside the headless game, and its buttons are pressed as a player's thumbs
// would, through SDL's game controller events into the game.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "app/game_session.h"
#include "app/script_runner.h"
#include "shopday/day_controller.h"
#include "tests/save_folder.h"

namespace {

// A controller with every standard button and axis, plugged in for the test's length.
class VirtualPad {
 public:
  VirtualPad() {
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
  }
  ~VirtualPad() {
    if (joystick_) SDL_JoystickClose(joystick_);
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
  }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;
  bool plugged() const { return joystick_ != nullptr; }

  // Down for two frames, up for two: each edge reaches the game in a frame of its own.
  void press(GameSession& s, SDL_GameControllerButton b) {
    SDL_JoystickSetVirtualButton(joystick_, b, SDL_PRESSED);
    s.frames(2);
    SDL_JoystickSetVirtualButton(joystick_, b, SDL_RELEASED);
    s.frames(2);
  }
  void pushStick(GameSession& s, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, value);
    s.frames(2);
    SDL_JoystickSetVirtualAxis(joystick_, axis, 0);
    s.frames(2);
  }

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

TEST(GamepadDay, AssignsTheWorkAndServesAPairWithAPadAlone) {
  const SaveFolder data("cakecafe_gamepad_day_");
  SessionOptions o;
  o.dataDir = data.dataDir().string();
  GameSession session(o, SessionBackend::headless);
  ScriptRunner script(session);
  VirtualPad pad;
  ASSERT_TRUE(pad.plugged()) << SDL_GetError();
  auto run = [&](const std::string& line) { return script.step(line).message(); };
  auto ok = [&](const std::string& line) { return script.step(line).ok; };

  ASSERT_TRUE(ok("wait-for bNewGame 5")) << run("wait-for bNewGame 5");
  ASSERT_TRUE(ok("wait 0.3"));
  pad.press(session, SDL_CONTROLLER_BUTTON_A);  // New game
  ASSERT_TRUE(ok("wait-for IntroManager/bSkip 10"));
  ASSERT_TRUE(ok("wait 0.3"));
  pad.press(session, SDL_CONTROLLER_BUTTON_A);  // Skip
  ASSERT_TRUE(ok("wait-for Tutorial/bClose 10"));
  ASSERT_TRUE(ok("wait 0.3"));
  pad.press(session, SDL_CONTROLLER_BUTTON_B);  // B closes the tutorial
  ASSERT_TRUE(ok("wait-for wInitWnd 10"));
  ASSERT_TRUE(ok("wait 0.3"));
  // Each slot: open it, the first free friend, OK.
  for (int i = 0; i < 18; ++i) pad.press(session, SDL_CONTROLLER_BUTTON_A);
  pad.press(session, SDL_CONTROLLER_BUTTON_A);  // Open café
  ASSERT_TRUE(ok("wait 1"));
  DayController* day = session.shopDay();
  ASSERT_NE(day, nullptr);
  ASSERT_TRUE(day->dayUnderway()) << "the café did not open";

  pad.press(session, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);  // the first waiter
  ASSERT_TRUE(ok("wait 6"));
  pad.press(session, SDL_CONTROLLER_BUTTON_A);  // shows the highlight, on the line
  pad.press(session, SDL_CONTROLLER_BUTTON_A);  // sends the waiter there
  ASSERT_TRUE(ok("wait-text waiterTabsFull0/tWaiterStatus 领位中 15"));
  pad.pushStick(session, SDL_CONTROLLER_AXIS_LEFTY, 30000);  // down from the line: table 1
  pad.press(session, SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(ok("wait-text waiterTabsFull0/tWaiterStatus 空闲中 15"));
  ASSERT_TRUE(ok("wait 21"));
  // Table 1 to the kitchen along the d-pad: right to tables 2 and 3, then up to the kitchen.
  pad.press(session, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  pad.press(session, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  pad.press(session, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  pad.press(session, SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(ok("wait-text waiterTabsFull0/tWaiterStatus 送餐中 15"))
      << run("wait-text waiterTabsFull0/tWaiterStatus 送餐中 1");
  pad.press(session, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  pad.press(session, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  pad.press(session, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  pad.press(session, SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(ok("wait-text customerNum 1 30")) << run("wait-text customerNum 1 1");

  // Start pauses the day, B resumes it.
  pad.press(session, SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(engine::time().timeScale(), 0);
  pad.press(session, SDL_CONTROLLER_BUTTON_B);
  EXPECT_GT(engine::time().timeScale(), 0);
  EXPECT_EQ(session.runtime().input().device(), engine::InputDevice::xbox);
}

}  // namespace
