#include "engine/platform/frame_damage.h"

#include <algorithm>

namespace engine::platform {
namespace {

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
  return SDL_HasIntersection(&a, &b);
}

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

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
