#include "shopday/floor_overlay.h"

#include "engine/input.h"
#include "engine/object.h"
#include "engine/tilemap.h"
#include "shopday/overlay_tile.h"

void FloorOverlay::start() {
  if (!ground || !overlayTile) return;
  const engine::BoundsInt b = ground->cellBounds();
  // Top row first, left to right; the max row lies outside the bounds and holds no tile.
  for (int y = b.max.y; y >= b.min.y; --y) {
    for (int x = b.min.x; x < b.max.x; ++x) {
      if (!ground->hasTile(x, y, 0)) continue;
      engine::Object& tile = engine::instantiate(overlayTile, overlayContainer);
      tile.setWorldPosition(ground->cellCenterWorld(x, y, 0));
    }
  }
}

void FloorOverlay::light(OverlayTile& tile) {
  tile.showHighlight();
  lit_ = &tile;
}

void FloorOverlay::update() {
  if (!engine::input().primaryPressed() || !lit_) return;
  lit_->hideHighlight();
  lit_ = nullptr;
}
