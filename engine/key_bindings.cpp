/*
 * Gives each action its name, pad button and default key, and holds the keys in use in keys_,
 * which starts from the defaults. bind changes one key and assign the whole set; both refuse a
 * reserved key or one that already serves another action, so no key stands for two actions.
 */
#include "engine/key_bindings.h"

namespace engine {

namespace {
// Indexed by the action's value, so the order must match the Action enum; actionNamed casts the
// index back.
constexpr std::array<std::string_view, kActionCount> kNames{
    "up", "down", "left", "right", "next", "press", "back", "pause", "choose1", "choose2"};
}  // namespace

std::string_view actionName(Action a) {
  return kNames.at(static_cast<size_t>(a));
}

std::optional<Action> actionNamed(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Action>(i);
  return std::nullopt;
}

std::optional<PadButton> padButtonFor(Action a) {
  switch (a) {
    case Action::up:
      return PadButton::dpadUp;
    case Action::down:
      return PadButton::dpadDown;
    case Action::left:
      return PadButton::dpadLeft;
    case Action::right:
      return PadButton::dpadRight;
    case Action::press:
      return PadButton::a;
    case Action::back:
      return PadButton::b;
    case Action::pause:
      return PadButton::start;
    case Action::choose1:
      return PadButton::leftShoulder;
    case Action::choose2:
      return PadButton::rightShoulder;
    // Reached by next, which has no pad button.
    default:
      return std::nullopt;
  }
}

KeyBindings::KeyBindings() {
  reset();
}

Key KeyBindings::defaultKey(Action a) {
  switch (a) {
    case Action::up:
      return Key::up;
    case Action::down:
      return Key::down;
    case Action::left:
      return Key::left;
    case Action::right:
      return Key::right;
    case Action::next:
      return Key::tab;
    case Action::press:
      return Key::enter;
    case Action::back:
      return Key::escape;
    case Action::pause:
      return Key::p;
    case Action::choose1:
      return Key::num1;
    case Action::choose2:
    default:
      return Key::num2;
  }
}

std::optional<Key> KeyBindings::fixedAlternate(Action a) {
  if (a == Action::press) return Key::space;
  return std::nullopt;
}

bool KeyBindings::reserved(Key k) {
  return k == Key::shift;
}

std::optional<Action> KeyBindings::actionOf(Key k) const {
  for (size_t i = 0; i < kActionCount; ++i) {
    const auto a = static_cast<Action>(i);
    // An empty alternate equals no key, so only press also answers to space.
    if (keys_[i] == k || fixedAlternate(a) == k) return a;
  }
  return std::nullopt;
}

KeyBindings::Result KeyBindings::bind(Action a, Key k) {
  if (reserved(k)) return {Refusal::reserved};
  // A key the action already holds is no clash: space may be bound to press, whose alternate it
  // is.
  if (auto holder = actionOf(k); holder && *holder != a) return {Refusal::clash, *holder};
  keys_[static_cast<size_t>(a)] = k;
  return {};
}

// Checks the whole set before storing it, so a refused one leaves the old keys in place. Swapping
// the default keys of up and down works here, while bind would refuse the first step, since
// Key::down still belongs to down.
bool KeyBindings::assign(const std::array<Key, kActionCount>& keys) {
  for (size_t i = 0; i < kActionCount; ++i) {
    if (reserved(keys[i])) return false;
    for (size_t j = 0; j < kActionCount; ++j) {
      if (i == j) continue;
      if (keys[i] == keys[j] || fixedAlternate(static_cast<Action>(j)) == keys[i]) return false;
    }
  }
  keys_ = keys;
  return true;
}

void KeyBindings::reset() {
  for (size_t i = 0; i < kActionCount; ++i) keys_[i] = defaultKey(static_cast<Action>(i));
}

bool KeyBindings::isDefault() const {
  for (size_t i = 0; i < kActionCount; ++i)
    if (keys_[i] != defaultKey(static_cast<Action>(i))) return false;
  return true;
}

}  // namespace engine
