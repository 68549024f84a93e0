// The signs the day shows over its floor: a coin rising from a table served, and a waiter's
// bubble with a picture and a word when a tap could not be done.
#include <string>

#include "scenes/shop_templates.h"
#include "shopday/floor_sign.h"
#include "state/texts.h"
#include "state/tuning.h"
#include "widgets/world_label.h"
#include "widgets/world_sprite.h"

namespace {
constexpr int signOrder = 30;  // over the figures, the dishes and the waiter's pointer
// The coin starts over the table top, clear of the seated faces beside it, and rises a unit.
constexpr engine::Vec3 coinStart{0, 1.15f, 0};
constexpr float coinRise = 1.0f;
// A bubble stands beside the waiter's head, away from the selection pointer above it.
constexpr engine::Vec3 bubblePos{0.62f, 1.25f, 0};
constexpr engine::Vec3 wordPos{0, 0.86f, 0};  // the bubble's word, just over the bubble

WorldLabelLook wordLook() {
  WorldLabelLook look;
  look.fontSize = 22;
  look.size = {128, 34};
  look.badge = engine::Color::hex(0xfff4e3);
  look.badgeOutline = engine::Color::hex(0x8a5a3c);
  return look;
}

engine::Template coinSign(int earning) {
  return [earning](engine::Object* parent) -> engine::Object& {
    engine::Object& coin = engine::createObject("coinSign", parent);
    coin.position = coinStart;
    auto& sign = coin.add<FloorSign>();
    sign.lifetime = 1.4f;
    sign.fadeFrom = 0.55f;
    sign.rise = coinRise;
    worldSprite(coin, "coinGFX", "ui/coin.svg", {}, {56, 56}, pivot::centre, signOrder);
    WorldLabelLook look;
    look.fontSize = 34;
    look.size = {80, 44};
    look.text = engine::Color::hex(0x8a5a1c);
    worldLabel(coin, "tEarned", texts::format("shop.coinEarned", {{"money", earning}}),
               {0.55f, 0, 0}, look);
    return coin;
  };
}

engine::Template bubbleSign(std::string name, std::string picture, std::string word) {
  return [=](engine::Object* parent) -> engine::Object& {
    engine::Object& bubble = engine::createObject(name, parent);
    bubble.position = bubblePos;
    auto& sign = bubble.add<FloorSign>();
    sign.lifetime = 1.8f;
    sign.fadeFrom = 0.7f;
    worldSprite(bubble, "bubbleGFX", picture, {}, {100, 84}, pivot::bottomCentre, signOrder);
    worldLabel(bubble, "tWord", texts::get(word), wordPos, wordLook());
    return bubble;
  };
}
}  // namespace

std::array<engine::Template, kFloorSignCount> makeFloorSignTemplates(int earning) {
  return {coinSign(earning),
          bubbleSign("notReadySign", "signs/bubble_not_ready.svg", "shop.sign.notReady"),
          bubbleSign("tableTakenSign", "signs/bubble_table_taken.svg", "shop.sign.tableTaken"),
          bubbleSign("wrongTableSign", "signs/bubble_wrong_table.svg", "shop.sign.wrongTable"),
          bubbleSign("lineEmptySign", "signs/bubble_line_empty.svg", "shop.sign.lineEmpty"),
          bubbleSign("nothingToDoSign", "signs/bubble_nothing_to_do.svg", "shop.sign.nothingToDo"),
          bubbleSign("handsFullSign", "signs/bubble_hands_full.svg", "shop.sign.handsFull"),
          bubbleSign("leadDroppedSign", "signs/bubble_lead_dropped.svg", "shop.sign.leadDropped")};
}
