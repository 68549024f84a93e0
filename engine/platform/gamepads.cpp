/*
 * Turns SDL controller events into changes of the InputState. Buttons and the left stick both end
 * in press, so a pushed stick acts as a held d-pad button. The held buttons and the stick
 * direction are shared by all open pads, and the pad last used decides the device shown.
 */
#include "engine/platform/gamepads.h"

#include <optional>

namespace engine::platform {

namespace {

// The stick counts as pushed past half way and as let go under a third: no flicker at the edge.
constexpr Sint16 kPushed = 16384, kReleased = 10000;

// Buttons not listed give nullopt, and apply ignores them.
std::optional<PadButton> buttonOf(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::a;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::b;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::x;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::back;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::leftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::rightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::dpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::dpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::dpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::dpadRight;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Any type not listed, an unknown one included, counts as the xbox layout.
InputDevice deviceOf(SDL_GameControllerType type) {
  switch (type) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
      return InputDevice::playstation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
      return InputDevice::nintendo;
    default:
      return InputDevice::xbox;
  }
}

// Pads have to be closed while SDL still runs: the headless backend declares pads_ after session_,
// so they are destroyed first.
Gamepads::~Gamepads() {
  for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
}

void Gamepads::press(InputState& input, PadButton b, bool down) {
  const auto i = static_cast<size_t>(b);
  // Only the change from up to down counts as a press; a repeated down event leaves padPressed
  // alone.
  if (down && !input.padHeld[i]) input.padPressed.set(i);
  input.padHeld.set(i, down);
}

void Gamepads::stick(InputState& input, int axis, Sint16 value) {
  int& now = axis == SDL_CONTROLLER_AXIS_LEFTX ? stickX_ : stickY_;
  int dir = now;
  // Between the two thresholds the direction stays as it was: at 12000 a stick already pushed
  // stays pushed, and one at rest stays at rest.
  if (value >= kPushed)
    dir = 1;
  else if (value <= -kPushed)
    dir = -1;
  else if (value > -kReleased && value < kReleased)
    dir = 0;
  if (dir == now) return;
  const PadButton less =
      axis == SDL_CONTROLLER_AXIS_LEFTX ? PadButton::dpadLeft : PadButton::dpadUp;
  const PadButton more =
      axis == SDL_CONTROLLER_AXIS_LEFTX ? PadButton::dpadRight : PadButton::dpadDown;
  // The old direction is released before the new one is pressed, so a jump from -1 to 1 never
  // leaves both held.
  if (now != 0) press(input, now < 0 ? less : more, false);
  now = dir;
  if (now != 0) press(input, now < 0 ? less : more, true);
}

void Gamepads::apply(const SDL_Event& event, InputState& input) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added pad `which` is a device index, but in the other events it is the instance id,
      // so the map is keyed by the latter.
      if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
        open_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = open_.find(event.cdevice.which); it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
        input.padHeld.reset();  // nothing stays held on a pad that is gone
        stickX_ = stickY_ = 0;
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto b = buttonOf(event.cbutton.button)) {
        const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        press(input, *b, down);
        if (down) {
          if (auto it = open_.find(event.cbutton.which); it != open_.end())
            input.device = deviceOf(SDL_GameControllerGetType(it->second));
        }
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ||
          event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        stick(input, event.caxis.axis, event.caxis.value);
        // A stick at rest may still send small movements; those do not change the device.
        if (auto it = open_.find(event.caxis.which); it != open_.end() && (stickX_ || stickY_))
          input.device = deviceOf(SDL_GameControllerGetType(it->second));
      }
      break;
    default:
      break;
  }
}

}  // namespace engine::platform
