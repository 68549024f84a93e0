#pragma once
// What the player does, as actions, and the key each is bound to. Every action has one key of
// the player's choice; Enter also presses by Space, and a pad's buttons are fixed by position
// (the d-pad and left stick move, A presses, B goes back, Start pauses, the shoulders choose).
#include <array>
#include <optional>
#include <string_view>

#include "engine/input_state.h"

namespace engine {

enum class Action {
  up,
  down,
  left,
  right,
  next,     // Tab; with Shift held, the previous
  press,    // Enter, and Space
  back,     // Esc: close, go back, pause
  pause,    // pauses a running game (also: back)
  choose1,  // the first of two (the shop's first waiter)
  choose2,  // the second
  count
};

constexpr size_t kActionCount = static_cast<size_t>(Action::count);

std::string_view actionName(Action a);
std::optional<Action> actionNamed(std::string_view name);
// The pad button fixed to an action; none for Tab's next.
std::optional<PadButton> padButtonFor(Action a);

class KeyBindings {
 public:
  KeyBindings();

  static Key defaultKey(Action a);
  // A key that presses beside the bound one and cannot be bound elsewhere (Space presses).
  static std::optional<Key> fixedAlternate(Action a);
  // Keys no action may take: Shift turns Tab round.
  static bool reserved(Key k);

  Key key(Action a) const { return keys_[static_cast<size_t>(a)]; }
  // The action bound to `k` (by its key or its fixed alternate), if any.
  std::optional<Action> actionOf(Key k) const;

  enum class Refusal { none, clash, reserved };
  struct Result {
    Refusal refusal = Refusal::none;
    Action holder = Action::count;  // with a clash: the action that has the key
  };
  // Binds `k` to `a`, unless another action holds it or it is reserved. Binding an action to
  // its own key again is fine.
  Result bind(Action a, Key k);
  // Takes a whole set of keys, unless two actions share a key or one is reserved (then
  // nothing changes).
  bool assign(const std::array<Key, kActionCount>& keys);
  const std::array<Key, kActionCount>& keys() const { return keys_; }
  void reset();
  bool isDefault() const;

 private:
  std::array<Key, kActionCount> keys_;
};

}  // namespace engine
