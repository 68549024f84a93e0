#include "engine/platform/frame_damage.h"

#include <algorithm>

namespace engine::platform {
namespace {

// How far ahead an item is looked for in the earlier frame. Beyond it the item counts as
// new, which only redraws a little more than needed.
constexpr size_t kLookAhead = 64;

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
  return SDL_HasIntersection(&a, &b);
}

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

FrameChange compareFrames(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after) {
  FrameChange change;
  size_t next = 0;  // the first earlier item not yet matched or given up
  for (size_t i = 0; i < after.size(); ++i) {
    const size_t end = std::min(before.size(), next + kLookAhead);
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

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  if (SDL_RectEmpty(&a)) return b;
  if (SDL_RectEmpty(&b)) return a;
  SDL_Rect out;
  SDL_UnionRect(&a, &b, &out);
  return out;
}

std::vector<SDL_Rect> settleDamage(std::vector<SDL_Rect> damage, const std::vector<SDL_Rect>& items,
                                   const SDL_Rect& bounds) {
  std::vector<SDL_Rect> settled;
  for (SDL_Rect& r : damage) {
    SDL_Rect clipped;
    if (SDL_IntersectRect(&r, &bounds, &clipped)) settled.push_back(clipped);
  }
  // Grows rectangles over the items they cut and merges those that meet, until neither
  // changes anything. Each round either merges two rectangles or grows one, and growth is
  // bounded by `bounds`, so this ends.
  for (bool changed = true; changed;) {
    changed = false;
    for (SDL_Rect& r : settled) {
      for (const SDL_Rect& item : items) {
        if (!overlaps(r, item) || holds(r, item)) continue;
        SDL_Rect grown;
        SDL_IntersectRect(&bounds, &item, &grown);
        grown = unite(r, grown);
        if (!SDL_RectEquals(&grown, &r)) {
          r = grown;
          changed = true;
        }
      }
    }
    for (size_t i = 0; i < settled.size(); ++i) {
      for (size_t j = i + 1; j < settled.size();) {
        if (overlaps(settled[i], settled[j])) {
          settled[i] = unite(settled[i], settled[j]);
          settled.erase(settled.begin() + static_cast<std::ptrdiff_t>(j));
          changed = true;
        } else {
          ++j;
        }
      }
    }
  }
  return settled;
}

}  // namespace engine::platform
