#include <string>

#include "engine/path_agent.h"
#include "engine/personal_space.h"
#include "scenes/figure_animator.h"
#include "scenes/shop_layout.h"
#include "scenes/shop_templates.h"
#include "shopday/figure_animation.h"
#include "shopday/shop_colours.h"
#include "shopday/waiter.h"
#include "state/character_texts.h"
#include "widgets/world_label.h"
#include "widgets/world_sprite.h"

namespace {
constexpr float waiterSpeed = 3.2f;        // world units per second: brisk, not running
constexpr float waiterEndReached = 0.15f;  // stops this close to its marker
constexpr int ringOrder = 3, shadowOrder = 4, figureOrder = 10;
// Where the carried dish sits on the tray (54, 80 of the 108 x 180 figure) and the number.
constexpr engine::Vec3 trayPos{0, (180.0f - 86.0f) / 120.0f, 0};
constexpr engine::Vec3 tableNumberPos{0.42f, 1.62f, 0};
// The pointer above the selected waiter's head.
constexpr engine::Vec3 markerPos{0, 1.72f, 0};
}  // namespace

engine::Template makeWaiterTemplate(Character character) {
  return [character](engine::Object* parent) -> engine::Object& {
    const std::string id(texts::charIds[idx(character)]);
    engine::Object& root = engine::createObject("waiter_" + id, parent);

    auto& ring = worldSprite(root, "activeIndicator", "chars/active_ring.svg", {0, 0.02f, 0},
                             {120, 50}, pivot::centre, ringOrder);
    ring.color = shopcolours::charColour[idx(character)];
    // The ring shows the selected waiter's feet; the pointer finds it in a crowd. The pointer
    // stands at the feet and is drawn above the head, so it sorts with its waiter: whoever
    // stands in front covers it, and it covers nobody in front.
    constexpr engine::Vec2 markerSize{44, 40};
    const float markerLift = (markerPos.y - 0.02f) / (markerSize.y / 120.0f);
    worldSprite(ring.object(), "selectedMarker", "chars/active_marker.svg", {}, markerSize,
                {0.5f, 0.5f - markerLift}, figureOrder, true)
        .color = shopcolours::charColour[idx(character)];
    worldSprite(root, "shadow", "chars/shadow.svg", {0, 0.02f, 0}, {90, 30}, pivot::centre,
                shadowOrder);
    auto& body = worldSprite(root, "charGFX", "chars/" + id + "_front_stand.svg", {}, {108, 180},
                             pivot::bottomCentre, figureOrder, true);
    engine::Object& tray = marker(root, "foodContainer", trayPos);
    WorldLabelLook badge;
    badge.badge = engine::Color::hex(0xfff4e3);
    badge.badgeOutline = engine::Color::hex(0x8a5a3c);
    engine::Label& number = worldLabel(root, "tTableNum", "", tableNumberPos, badge);

    auto& agent = root.add<engine::PathAgent>();
    agent.speed = waiterSpeed;
    agent.endReachedDistance = waiterEndReached;
    root.add<engine::DestinationSetter>();
    root.add<engine::PersonalSpace>().radius = shoplayout::figureRoom;

    auto& animation = root.add<FigureAnimation>();
    animation.charGFX = &body.object();
    animation.charAnimator = &addFigureAnimator(body.object(), "", {"chars/" + id, true});

    auto& waiter = root.add<Waiter>();
    waiter.charGFX = &body.object();
    waiter.foodContainer = &tray;
    waiter.tableNumLabel = &number;
    waiter.activeIndicator = &ring.object();
    return root;
  };
}
