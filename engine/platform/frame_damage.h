#pragma once
// Where a frame differs from the one before it, for a renderer that redraws and pushes only
// those parts of the window. Items are compared in drawing order: an item is unchanged when
// it appears in both frames and keeps its place among the other unchanged ones; everything
// else is damage, where it stood before and where it stands now.
#include <SDL_rect.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/draw_list.h"

namespace engine::platform {

struct FrameChange {
  std::vector<size_t> gone;   // indices into the earlier frame's items
  std::vector<size_t> added;  // indices into the later frame's items
};

// How far ahead an item is looked for in the earlier frame. Beyond it the item counts as
// new, which only redraws a little more than needed.
inline constexpr size_t kCompareLookAhead = 64;

// For any list of items compared by value: a frame's, or the pictures of a cached layer.
template <class Item>
FrameChange compareFrames(const std::vector<Item>& before, const std::vector<Item>& after) {
  FrameChange change;
  size_t next = 0;  // the first earlier item not yet matched or given up
  for (size_t i = 0; i < after.size(); ++i) {
    const size_t end = std::min(before.size(), next + kCompareLookAhead);
    const auto found = std::find(before.begin() + static_cast<std::ptrdiff_t>(next),
                                 before.begin() + static_cast<std::ptrdiff_t>(end), after[i]);
    const size_t at = static_cast<size_t>(found - before.begin());
    if (at == end) {
      change.added.push_back(i);
      continue;
    }
    for (; next < at; ++next) change.gone.push_back(next);
    next = at + 1;
  }
  for (; next < before.size(); ++next) change.gone.push_back(next);
  return change;
}

// The smallest rectangle holding both (an empty one adds nothing).
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b);

// Rectangles within `bounds` that cover `damage`, none overlapping another, and each holding
// whole every one of `items` it touches: an item is always redrawn in one piece, so a picture
// scaled with filtering never shows a seam where a clip cut through it.
std::vector<SDL_Rect> settleDamage(std::vector<SDL_Rect> damage, const std::vector<SDL_Rect>& items,
                                   const SDL_Rect& bounds);

}  // namespace engine::platform
