/*
 * Builds the customer object for a given look and wraps that builder in one template per look. The
 * root carries movement, personal space and behaviour, while its children hold the standing
 * picture, two seated pictures and the companion's spot. The children come first because
 * FigureAnimation and Customer are handed pointers to them.
 */
#include <string>

#include "engine/path_agent.h"
#include "engine/personal_space.h"
#include "scenes/figure_animator.h"
#include "scenes/shop_layout.h"
#include "scenes/shop_templates.h"
#include "shopday/customer.h"
#include "shopday/figure_animation.h"
#include "widgets/world_sprite.h"

namespace {
constexpr float customerSpeed = 2.4f;  // world units per second: an unhurried stroll
// Dishes are drawn at 12 (scenes/dish_templates.cpp), so the front seat picture lies under a dish
// and the back seat picture over it.
constexpr int figureOrder = 10, frontSeatOrder = 10, backSeatOrder = 13;

engine::Object& buildCustomer(engine::Object* parent, int look) {
  const std::string base = "customers/c" + std::to_string(look);
  engine::Object& root = engine::createObject("customer", parent);

  auto& body = worldSprite(root, "charGFX", base + "_front_stand.svg", {}, {100, 170},
                           pivot::bottomCentre, figureOrder, true);
  engine::Object& seatFront = worldSprite(root, "sitFrontGFX", base + "_sit_front.svg", {},
                                          {110, 140}, pivot::bottomCentre, frontSeatOrder, true)
                                  .object();
  engine::Object& seatBack = worldSprite(root, "sitBackGFX", base + "_sit_back.svg", {}, {110, 140},
                                         pivot::bottomCentre, backSeatOrder, true)
                                 .object();
  // Seated, the body is where its seated picture is.
  for (engine::Object* seat : {&seatFront, &seatBack}) {
    seat->add<engine::PersonalSpace>().radius = shoplayout::figureRoom;
    // A new customer starts standing, so both seated pictures, and their personal space with them,
    // begin switched off.
    seat->setActive(false);
  }
  engine::Object& besideMe = marker(root, "followerInLinePos", shoplayout::followerInLineOffset);

  auto& agent = root.add<engine::PathAgent>();
  agent.speed = customerSpeed;
  agent.endReachedDistance = 0.2f;
  // A pair follows a walking waiter or its companion: plan again once the one ahead has moved
  // a fifth of a cell, not every frame.
  agent.repathDistance = 0.2f;
  root.add<engine::DestinationSetter>();
  root.add<engine::PersonalSpace>().radius = shoplayout::figureRoom;

  auto& animation = root.add<FigureAnimation>();
  animation.charGFX = &body.object();
  // The empty path makes the animator drive the body's own picture, and false leaves out the
  // carrying frames.
  animation.charAnimator = &addFigureAnimator(body.object(), "", {base, false});

  auto& customer = root.add<Customer>();
  customer.companionSpot = &besideMe;
  customer.frontSeatPicture = &seatFront;
  customer.backSeatPicture = &seatBack;
  return root;
}
}  // namespace

std::vector<engine::Template> makeCustomerTemplates() {
  std::vector<engine::Template> looks;
  // look is captured by value because a template runs after the loop variable is gone; entry i of
  // the list builds look i.
  for (int look = 0; look < kCustomerLooks; ++look)
    looks.push_back(
        [look](engine::Object* parent) -> engine::Object& { return buildCustomer(parent, look); });
  return looks;
}
