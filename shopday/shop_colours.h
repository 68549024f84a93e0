#pragma once
// Colours of the shop floor: each friend's own colour (the neon sign, the waiter's ring) and
// the kitchen lights.
#include <array>

#include "engine/math.h"
#include "state/enums.h"

namespace shopcolours {

// Character order: strawberry pink, tangerine, mint, biscuit brown, cocoa plum, butter yellow.
inline constexpr std::array<engine::Color, kCharCount> charColour{
    engine::Color::hex(0xff7b93), engine::Color::hex(0xffa040), engine::Color::hex(0x5fe0b0),
    engine::Color::hex(0xe0a868), engine::Color::hex(0xc07ae0), engine::Color::hex(0xffe060)};

// The same colours as a soft glow around the sign.
inline constexpr engine::Color halo(engine::Color c) {
  return {c.r, c.g, c.b, 0.55f};
}

// Kitchen lights by CookingStatus: cooking, done, idle.
inline constexpr std::array<engine::Color, 3> cookingProgress{
    engine::Color::hex(0xff8a3d), engine::Color::hex(0x58d86e), engine::Color::hex(0x8c8479, 0.7f)};

// A waiter target marker before the day starts (its picture is hidden when the day comes in).
inline constexpr engine::Color marker = engine::Color::hex(0xfff4e3, 0.9f);

}  // namespace shopcolours
