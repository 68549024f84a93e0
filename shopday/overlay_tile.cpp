/*
 * Shows or hides the tile's picture by switching its alpha between 1 and 0, and remembers in lit_
 * the tile shown last.
 */
#include "shopday/overlay_tile.h"

#include "engine/object.h"
#include "engine/sprite.h"

OverlayTile* OverlayTile::lit_ = nullptr;

OverlayTile::~OverlayTile() {
  if (lit_ == this) lit_ = nullptr;
}

OverlayTile* OverlayTile::lit() {
  return lit_;
}

void OverlayTile::ShowHighlight() {
  if (auto* h = highlight()) h->color = {1, 1, 1, 1};
  lit_ = this;
}

void OverlayTile::HideHighlight() {
  if (auto* h = highlight()) h->color = {1, 1, 1, 0};
  // Another tile may have lit up since, and its entry must stay.
  if (lit_ == this) lit_ = nullptr;
}

engine::SpriteRenderer* OverlayTile::highlight() const {
  return object().getInChildren<engine::SpriteRenderer>();
}
