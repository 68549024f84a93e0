#pragma once
// The size a window opens at: the one the player left it at while that fits the screen, else
// the largest of the canvas's shape that takes a comfortable part of the screen.

namespace engine::platform {

struct WindowSize {
  int width = 0, height = 0;  // points
  friend bool operator==(WindowSize, WindowSize) = default;
};

inline constexpr WindowSize kMinimumWindowSize{640, 360};
inline constexpr float kScreenShare = 0.8f;  // of the usable screen's width and height, at most

// `remembered` may be 0 x 0 (none yet); `usable` is the screen without panels and docks.
WindowSize openingWindowSize(WindowSize remembered, WindowSize usable);

}  // namespace engine::platform
