#include "shopday/overlay_tile.h"

#include "engine/object.h"
#include "engine/sprite.h"

namespace {
// The first picture on the tile or below it.
engine::SpriteRenderer* highlightOf(const engine::Object& tile) {
  return tile.getInChildren<engine::SpriteRenderer>();
}
}  // namespace

void OverlayTile::showHighlight() {
  if (auto* h = highlightOf(object())) h->color = {1, 1, 1, 1};
}

void OverlayTile::hideHighlight() {
  if (auto* h = highlightOf(object())) h->color = {1, 1, 1, 0};
}
