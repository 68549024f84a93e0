/*
 * Folds SDL events, one per call, into the caller's InputState. apply picks the event kind,
 * converts positions from window to canvas units and hands button and finger changes to press and
 * release, while key events go through keyFor to an index into the held and pressed sets. Held
 * state carries over from event to event; the one-shot flags are only raised here, so clearing
 * them is left to the caller. The one thing remembered between calls is the finger that owns the
 * pointer.
 */
#include "engine/platform/input_translation.h"

namespace engine::platform {

std::optional<Key> keyFor(SDL_Keycode code) {
  // Letters and digits run in order in both SDL's codes and ours, apart from the few keys that
  // kept their first places.
  static constexpr Key letters[] = {Key::a, Key::b, Key::c, Key::d, Key::e, Key::f, Key::g,
                                    Key::h, Key::i, Key::j, Key::k, Key::l, Key::m, Key::n,
                                    Key::o, Key::p, Key::q, Key::r, Key::s, Key::t, Key::u,
                                    Key::v, Key::w, Key::x, Key::y, Key::z};
  static constexpr Key digits[] = {Key::num0, Key::num1, Key::num2, Key::num3, Key::num4,
                                   Key::num5, Key::num6, Key::num7, Key::num8, Key::num9};
  // The subtraction is the table index: SDLK_c lies two past SDLK_a and picks letters[2], Key::c,
  // so both tables must keep this order.
  if (code >= SDLK_a && code <= SDLK_z) return letters[code - SDLK_a];
  if (code >= SDLK_0 && code <= SDLK_9) return digits[code - SDLK_0];
  switch (code) {
    case SDLK_LEFTBRACKET:
      return Key::leftBracket;
    case SDLK_RIGHTBRACKET:
      return Key::rightBracket;
    case SDLK_ESCAPE:
      return Key::escape;
    case SDLK_AC_BACK:
      return Key::escape;  // the phone's back button
    case SDLK_SPACE:
      return Key::space;
    case SDLK_RETURN:
      return Key::enter;
    case SDLK_KP_ENTER:
      return Key::enter;
    case SDLK_LEFT:
      return Key::left;
    case SDLK_RIGHT:
      return Key::right;
    case SDLK_UP:
      return Key::up;
    case SDLK_DOWN:
      return Key::down;
    case SDLK_TAB:
      return Key::tab;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return Key::shift;
    case SDLK_BACKSPACE:
      return Key::backspace;
    default:
      return std::nullopt;
  }
}

void InputTranslator::press(InputState& input, Vec2 at) {
  input.pointer = at;
  input.pointerMoved = true;
  // A press while already held, say a mouse click during a touch, still moves the pointer but
  // raises no second primaryPressed.
  if (!input.primaryHeld) input.primaryPressed = true;
  input.primaryHeld = true;
}

void InputTranslator::release(InputState& input, Vec2 at) {
  input.pointer = at;
  input.pointerMoved = true;
  // With nothing held, a release only moves the pointer, so primaryReleased marks the end of a
  // real hold.
  if (input.primaryHeld) input.primaryReleased = true;
  input.primaryHeld = false;
}

void InputTranslator::apply(const SDL_Event& event, InputState& input, const Letterbox& window,
                            Vec2 windowSize) {
  auto fingerPoint = [&](const SDL_TouchFingerEvent& f) {
    // In a 960 x 540 window a finger at 0.5, 0.5 is at 480, 270; with scale 0.5 and no offset that
    // is canvas 960, 540.
    return window.toCanvas({f.x * windowSize.x, f.y * windowSize.y});
  };
  switch (event.type) {
    case SDL_QUIT:
      input.quit = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) input.quit = true;
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) input.enteredBackground = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
          event.window.event == SDL_WINDOWEVENT_HIDDEN)
        input.wentInactive = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      input.enteredBackground = true;
      break;
    // Touches arrive twice, as fingers and as a synthetic mouse; the finger events win.
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        input.pointer = window.toCanvas(
            {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        input.pointerMoved = true;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = event.button;
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) break;
      Vec2 at = window.toCanvas({static_cast<float>(b.x), static_cast<float>(b.y)});
      if (event.type == SDL_MOUSEBUTTONDOWN)
        press(input, at);
      else
        release(input, at);
      break;
    }
    case SDL_FINGERDOWN:
      // While one finger owns the pointer, others are ignored: their motion and lift fail the id
      // checks below.
      if (!finger_) {
        finger_ = event.tfinger.fingerId;
        press(input, fingerPoint(event.tfinger));
      }
      break;
    case SDL_FINGERMOTION:
      // An empty finger_ equals no id, so motion without an owner changes nothing.
      if (finger_ == event.tfinger.fingerId) {
        input.pointer = fingerPoint(event.tfinger);
        input.pointerMoved = true;
      }
      break;
    case SDL_FINGERUP:
      if (finger_ == event.tfinger.fingerId) {
        finger_.reset();
        release(input, fingerPoint(event.tfinger));
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (auto key = keyFor(event.key.keysym.sym)) {
        auto index = static_cast<size_t>(*key);
        bool down = event.type == SDL_KEYDOWN;
        // Neither auto-repeat nor a second key with the same Key, such as right shift while left
        // is down, counts as a new press.
        if (down && !event.key.repeat && !input.held[index]) input.pressed.set(index);
        if (down) input.device = InputDevice::keyboard;
        input.held.set(index, down);
      }
      break;
    default:
      break;
  }
}

}  // namespace engine::platform
