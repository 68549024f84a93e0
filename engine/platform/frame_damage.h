#pragma once
// Where a frame differs from the one before it, for a renderer that redraws and pushes only
// those parts of the window. Items are compared in drawing order: an item is unchanged when
// it appears in both frames and keeps its place among the other unchanged ones; everything
// else is damage, where it stood before and where it stands now.
#include <SDL_rect.h>

#include <cstddef>
#include <vector>

#include "engine/draw_list.h"

namespace engine::platform {

struct FrameChange {
  std::vector<size_t> gone;   // indices into the earlier frame's items
  std::vector<size_t> added;  // indices into the later frame's items
};

FrameChange compareFrames(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after);

// The smallest rectangle holding both (an empty one adds nothing).
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b);

// Rectangles within `bounds` that cover `damage`, none overlapping another, and each holding
// whole every one of `items` it touches: an item is always redrawn in one piece, so a picture
// scaled with filtering never shows a seam where a clip cut through it.
std::vector<SDL_Rect> settleDamage(std::vector<SDL_Rect> damage, const std::vector<SDL_Rect>& items,
                                   const SDL_Rect& bounds);

}  // namespace engine::platform
