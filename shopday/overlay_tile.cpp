#include "shopday/overlay_tile.h"

#include "engine/input.h"
#include "engine/object.h"
#include "engine/sprite.h"

void OverlayTile::update() {
  if (engine::input().primaryPressed()) HideHighlight();
}

void OverlayTile::MouseClick() {
  if (engine::input().primaryPressed()) HideHighlight();
}

void OverlayTile::ShowHighlight() {
  if (auto* h = highlight()) h->color = {1, 1, 1, 1};
}

void OverlayTile::HideHighlight() {
  if (auto* h = highlight()) h->color = {1, 1, 1, 0};
}

engine::SpriteRenderer* OverlayTile::highlight() const {
  return object().getInChildren<engine::SpriteRenderer>();
}
