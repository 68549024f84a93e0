/*
 * Gathers one line of text for each piece of the shop day that is absent, too few or out of order.
 * The helpers append to one list instead of stopping, and a null owner is reported before anything
 * inside it is read, so a single run tells as much as it can reach. A template has no live object
 * to look at, so a temporary copy is built, examined by a callback and removed again.
 * checkShopData covers the scene and every customer look; a waiter template goes through its own
 * function.
 */
#include "scenes/shop_data_check.h"

#include <string>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/path_agent.h"
#include "shopday/customer.h"
#include "shopday/day_controller.h"
#include "shopday/figure_animation.h"
#include "shopday/kitchen.h"
#include "shopday/table.h"
#include "shopday/waiter.h"
#include "shopday/waiter_commands.h"
#include "shopday/waiting_line.h"

namespace {
using Problems = std::vector<std::string>;

template <class T>
void need(Problems& out, const std::string& what, const T* p) {
  if (!p) out.push_back(what + " missing");
}

// Reports a short list, and also the null entries among the first `count`: a single null where two
// seats are wanted gives both "table0 seats: 1 of 2" and "table0 seats0 missing". Entries past
// `count` are not looked at.
template <class Vec>
void needCount(Problems& out, const std::string& what, const Vec& items, size_t count) {
  if (items.size() < count)
    out.push_back(what + ": " + std::to_string(items.size()) + " of " + std::to_string(count));
  for (size_t i = 0; i < items.size() && i < count; ++i)
    if (!items[i]) out.push_back(what + std::to_string(i) + " missing");
}

// Builds the template under a hidden holder (nothing wakes), looks at it, and removes it.
template <class Inspect>
Problems inspectTemplate(const engine::Template& tmpl, const std::string& what, Inspect inspect) {
  Problems out;
  if (!tmpl) return {what + " missing"};
  engine::Object& holder = engine::createObject("templateCheck");
  // Switched off before the copy is made under it; the other way round the copy would start out
  // active.
  holder.setActive(false);
  engine::Object& root = engine::instantiate(tmpl, &holder);
  inspect(root, out);
  holder.remove();
  // The problems are strings of their own, so they can still be prefixed after the inspected
  // object is removed.
  for (auto& p : out) p = what + ": " + p;
  return out;
}

void checkFigure(engine::Object& root, Problems& out) {
  need(out, "path agent", root.get<engine::PathAgent>());
  need(out, "destination setter", root.get<engine::DestinationSetter>());
  auto* anim = root.get<FigureAnimation>();
  need(out, "figure animation", anim);
  if (anim) {
    need(out, "charGFX", anim->charGFX);
    need(out, "charAnimator", anim->charAnimator);
  }
}

void checkPlace(const Place* place, PlaceId id, const std::string& name, Problems& out) {
  if (!place) {
    out.push_back(name + " missing");
    return;
  }
  // A wrong id does not end the check: the waiter spots are still looked at. Only a null place
  // returns early.
  if (place->id != id) out.push_back(name + " out of order");
  needCount(out, name + " waiterSpots", place->waiterSpots, 2);
}

void checkTable(const Table& table, const std::string& name, Problems& out) {
  needCount(out, name + " standSpots", table.standSpots, 2);
  needCount(out, name + " seats", table.seats, 2);
  need(out, name + " dishSpot", table.dishSpot);
  need(out, name + " plate", table.plate);
  need(out, name + " numberTag", table.numberTag);
}
}  // namespace

Problems checkCustomerTemplate(const engine::Template& tmpl) {
  return inspectTemplate(tmpl, "customer template", [](engine::Object& root, Problems& out) {
    checkFigure(root, out);
    auto* customer = root.get<Customer>();
    need(out, "customer", customer);
    // The figure's problems are already in the list by now; the fields below need a component to
    // be read from.
    if (!customer) return;
    need(out, "companionSpot", customer->companionSpot);
    need(out, "frontSeatPicture", customer->frontSeatPicture);
    need(out, "backSeatPicture", customer->backSeatPicture);
  });
}

Problems checkWaiterTemplate(const engine::Template& tmpl) {
  return inspectTemplate(tmpl, "waiter template", [](engine::Object& root, Problems& out) {
    checkFigure(root, out);
    auto* waiter = root.get<Waiter>();
    need(out, "waiter", waiter);
    if (!waiter) return;
    need(out, "foodContainer", waiter->foodContainer);
    need(out, "tTableNum", waiter->tableNumLabel);
    need(out, "activeIndicator", waiter->activeIndicator);
  });
}

Problems checkShopData(const DayController& day, const WaiterCommands& commands) {
  Problems out;
  checkPlace(day.line, PlaceId::waitLine, "waitLine", out);
  if (day.line) needCount(out, "waitLine spots", day.line->spots, 6);
  for (int t = 0; t < kTableCount; ++t) {
    const std::string name = "table" + std::to_string(t);
    // Place ids run line, tables, kitchen, so table index t carries id t + 1: table0 must have id
    // 1.
    checkPlace(day.tables[t], static_cast<PlaceId>(t + 1), name, out);
    if (day.tables[t]) checkTable(*day.tables[t], name, out);
  }
  checkPlace(day.kitchen, PlaceId::kitchen, "kitchen", out);
  if (day.kitchen) {
    needCount(out, "kitchen lamps", day.kitchen->lamps, kTableCount);
    if (day.kitchen->lampColours.size() < 3)
      out.push_back("kitchen lampColours: " + std::to_string(day.kitchen->lampColours.size()) +
                    " of 3 colours");
  }
  need(out, "doorPos", day.doorPos);
  if (day.dishes.size() < 6)
    out.push_back("dishes: " + std::to_string(day.dishes.size()) + " of 6");
  // The loop below says nothing about an empty list, so that case needs its own line.
  if (day.customerLooks.empty()) out.push_back("customerLooks: no customer template");
  for (const auto& tmpl : day.customerLooks)
    for (auto& p : checkCustomerTemplate(tmpl)) out.push_back(p);
  needCount(out, "waiterTargetPos", commands.waiterTargetPos, 2);
  return out;
}
