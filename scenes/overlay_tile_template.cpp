#include "engine/collider.h"
#include "scenes/shop_templates.h"
#include "scenes/world_sprite.h"
#include "shopday/OverlayTile.h"

namespace {
constexpr int highlightOrder = 2;  // just over the floor boards
constexpr int floorLayer = 9;
}  // namespace

engine::Template makeOverlayTileTemplate() {
  return [](engine::Object* parent) -> engine::Object& {
    engine::Object& tile = engine::createObject("overlayTile", parent);
    tile.layer = floorLayer;
    tile.add<engine::BoxCollider2D>().size = {1, 1};
    auto& highlight = worldSprite(tile, "highlight", "shop/floor_highlight.svg", {}, {120, 120},
                                  pivot::centre, highlightOrder);
    highlight.color = {1, 1, 1, 0};
    tile.add<OverlayTile>();
    return tile;
  };
}
