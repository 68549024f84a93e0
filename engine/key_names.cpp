/*
 * Turns keys and pad buttons into text and back through two constant tables whose row positions
 * are the enum values. Going from enum to text is a checked index; going from text to enum
 * lower-cases the input once, scans the table and casts the matching position back.
 */
#include "engine/key_names.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

namespace {

// Names must be stored in lower case, because keyNamed compares them with lowered input; labels
// are never searched.
struct KeyText {
  std::string_view name, label;
};

// In the order of Key.
constexpr std::array<KeyText, static_cast<size_t>(Key::count)> kKeys{{
    {"1", "1"},         {"2", "2"},     {"o", "O"},         {"x", "X"},
    {"[", "["},         {"]", "]"},     {"escape", "Esc"},  {"space", "Space"},
    {"enter", "Enter"}, {"left", "←"},  {"right", "→"},     {"up", "↑"},
    {"down", "↓"},      {"tab", "Tab"}, {"shift", "Shift"}, {"backspace", "Backspace"},
    {"0", "0"},         {"3", "3"},     {"4", "4"},         {"5", "5"},
    {"6", "6"},         {"7", "7"},     {"8", "8"},         {"9", "9"},
    {"a", "A"},         {"b", "B"},     {"c", "C"},         {"d", "D"},
    {"e", "E"},         {"f", "F"},     {"g", "G"},         {"h", "H"},
    {"i", "I"},         {"j", "J"},     {"k", "K"},         {"l", "L"},
    {"m", "M"},         {"n", "N"},     {"p", "P"},         {"q", "Q"},
    {"r", "R"},         {"s", "S"},     {"t", "T"},         {"u", "U"},
    {"v", "V"},         {"w", "W"},     {"y", "Y"},         {"z", "Z"},
}};

// In the order of PadButton.
constexpr std::array<std::string_view, static_cast<size_t>(PadButton::count)> kPadButtons{
    "a", "b", "x", "y", "back", "start", "lb", "rb", "up", "down", "left", "right"};

std::string lowered(std::string_view s) {
  std::string out(s);
  // The character is taken as unsigned because std::tolower is undefined for negative values,
  // which bytes beyond ASCII can be.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

// Key::count is no key: at() throws std::out_of_range for it.
std::string_view keyName(Key k) {
  return kKeys.at(static_cast<size_t>(k)).name;
}

// "Escape" becomes "escape", found at position 6 and returned as that Key; the label "Esc" gives
// nullopt.
std::optional<Key> keyNamed(std::string_view name) {
  const std::string lower = lowered(name);
  for (size_t i = 0; i < kKeys.size(); ++i)
    if (kKeys[i].name == lower) return static_cast<Key>(i);
  return std::nullopt;
}

std::string_view keyLabel(Key k) {
  return kKeys.at(static_cast<size_t>(k)).label;
}

std::string_view padButtonName(PadButton b) {
  return kPadButtons.at(static_cast<size_t>(b));
}

// Some names, such as "a" and "up", are keys too, so the caller must know which kind it is
// reading.
std::optional<PadButton> padButtonNamed(std::string_view name) {
  const std::string lower = lowered(name);
  for (size_t i = 0; i < kPadButtons.size(); ++i)
    if (kPadButtons[i] == lower) return static_cast<PadButton>(i);
  return std::nullopt;
}

}  // namespace engine
