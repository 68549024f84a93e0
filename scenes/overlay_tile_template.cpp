#include "engine/collider.h"
#include "engine/sprite.h"
#include "scenes/shop_layout.h"
#include "scenes/shop_templates.h"
#include "shopday/overlay_tile.h"

namespace {
constexpr int highlightOrder = 2;  // just over the floor boards
constexpr int floorLayer = 9;
}  // namespace

// One object a cell: the collider, the highlight and the tile's behaviour together, since the
// floor holds eighty of them.
engine::Template makeOverlayTileTemplate() {
  return [](engine::Object* parent) -> engine::Object& {
    engine::Object& tile = engine::createObject("overlayTile", parent);
    tile.layer = floorLayer;
    tile.add<engine::BoxCollider2D>().size = {1, 1};
    auto& highlight = tile.add<engine::SpriteRenderer>();
    highlight.picture = "shop/floor_highlight.svg";
    highlight.size = {shoplayout::units(120), shoplayout::units(120)};
    highlight.pivot = {0.5f, 0.5f};
    highlight.sortingOrder = highlightOrder;
    highlight.color = {1, 1, 1, 0};
    tile.add<OverlayTile>();
    return tile;
  };
}
