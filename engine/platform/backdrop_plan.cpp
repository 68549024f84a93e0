#include "engine/platform/backdrop_plan.h"

#include <algorithm>
#include <cmath>

namespace engine::platform {
namespace {

// The area a picture may touch on screen: its rectangle, or the square around the circle
// it turns in when rotated, with a unit of margin for filtering and rounding.
Rect reach(const DrawPicture& p) {
  Rect r = p.dst;
  if (p.rotation != 0) {
    // Half the diagonal reaches the corners at any angle: a 30 x 40 picture has radius 25, so its
    // area is 50 x 50, or 52 x 52 with the margin.
    const float radius = std::hypot(r.w, r.h) / 2;
    const Vec2 c = r.center();
    r = {c.x - radius, c.y - radius, 2 * radius, 2 * radius};
  }
  return {r.x - 1, r.y - 1, r.w + 2, r.h + 2};
}

bool overlap(const Rect& a, const Rect& b) {
  // The comparisons are strict: rectangles that merely share an edge do not overlap.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

BackdropPlan planBackdrop(const std::vector<DrawItem>& items,
                          const std::vector<DrawPicture>& previousStill) {
  BackdropPlan plan;
  std::vector<Rect> liveSoFar;
  bool unknownBoundsSoFar = false;
  // Still pictures keep their order from frame to frame, so each is looked for after the one
  // found before it; one out of that order just counts as changed.
  auto unmatched = previousStill.begin();
  for (size_t i = 0; i < items.size(); ++i) {
    const auto* picture = std::get_if<DrawPicture>(&items[i]);
    if (!picture) {
      unknownBoundsSoFar = true;
      plan.live.push_back(i);
      continue;
    }
    const Rect area = reach(*picture);
    bool settled = false;
    if (picture->still) {
      const auto found = std::find(unmatched, previousStill.end(), *picture);
      settled = found != previousStill.end();
      if (settled) unmatched = std::next(found);
    }
    const bool uncovered =
        !unknownBoundsSoFar && std::none_of(liveSoFar.begin(), liveSoFar.end(),
                                            [&](const Rect& r) { return overlap(r, area); });
    if (settled && uncovered) {
      plan.layer.push_back(i);
    } else {
      liveSoFar.push_back(area);
      plan.live.push_back(i);
    }
  }
  return plan;
}

void collectStill(const std::vector<DrawItem>& items, std::vector<DrawPicture>& out) {
  out.clear();
  for (const DrawItem& item : items) {
    const auto* picture = std::get_if<DrawPicture>(&item);
    if (picture && picture->still) out.push_back(*picture);
  }
}

}  // namespace engine::platform
