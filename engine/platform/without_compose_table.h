#pragma once
// While one is alive, the X input method and xkbcommon find an empty compose table. The game
// takes no typed text, so compose sequences are never wanted; reading the locale's table (half
// a megabyte, parsed twice) was about two thirds of SDL's video start. Held around that start
// only: the player's own setting comes back for everything after, and for programs started
// from the game.
#include <optional>
#include <string>

namespace engine::platform {

class WithoutComposeTable {
 public:
  WithoutComposeTable();
  ~WithoutComposeTable();
  WithoutComposeTable(const WithoutComposeTable&) = delete;
  WithoutComposeTable& operator=(const WithoutComposeTable&) = delete;

 private:
  std::optional<std::string> players_;  // the setting before, if there was one
};

}  // namespace engine::platform
