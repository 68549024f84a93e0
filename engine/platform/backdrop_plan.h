#pragma once
// Which pictures of a frame can come from the cached backdrop layer. The layer is drawn first,
// so a picture may move into it only when nothing drawn live before it overlaps it: then the
// frame looks the same as when every item is drawn in its own place in the order.
#include <cstddef>
#include <vector>

#include "engine/draw_list.h"

namespace engine::platform {

struct BackdropPlan {
  std::vector<size_t> layer;  // indices into the frame's items, in drawing order
  std::vector<size_t> live;   // the rest, drawn over the layer in drawing order
};

// Still pictures that also stood in `previousStill` (exactly so, in the same order) go into the
// layer unless a live item before them overlaps them; a still picture that just changed stays
// live for a frame, so one that keeps changing never makes the layer be painted again every
// frame.
// Only pictures have known bounds: from the first live text or shape on, everything is live.
BackdropPlan planBackdrop(const std::vector<DrawItem>& items,
                          const std::vector<DrawPicture>& previousStill);

// The still pictures of a frame, to compare the next frame with.
void collectStill(const std::vector<DrawItem>& items, std::vector<DrawPicture>& out);

}  // namespace engine::platform
