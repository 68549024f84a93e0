#pragma once
// The names of keys and pad buttons: a stable lower-case name for files and scripts ("enter",
// "a", "1", "lb") and a short label for the screen ("Enter", "A", "←").
#include <optional>
#include <string>
#include <string_view>

#include "engine/input_state.h"

namespace engine {

std::string_view keyName(Key k);
// Any case; nullopt for a name no key has.
std::optional<Key> keyNamed(std::string_view name);
std::string_view keyLabel(Key k);

std::string_view padButtonName(PadButton b);
std::optional<PadButton> padButtonNamed(std::string_view name);

}  // namespace engine
