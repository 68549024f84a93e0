/*
 * Collects a text for each gap it finds rather than stopping at the first. The need helpers test
 * pointers and list lengths; checkFigure and checkTable group them for things built from the same
 * parts. A template is judged through a temporary copy that is removed again before the result is
 * returned. checkShopData joins the scene's gaps with those of each customer template, while
 * waiter templates go through checkWaiterTemplate alone.
 */
#include "scenes/shop_data_check.h"

#include <string>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/path_agent.h"
#include "shopday/day_controller.h"
#include "shopday/figure_animation.h"
#include "shopday/interactive_object.h"
#include "shopday/waiter.h"
#include "shopday/waiter_commands.h"

namespace {
using Problems = std::vector<std::string>;

template <class T>
void need(Problems& out, const std::string& what, const T* p) {
  if (!p) out.push_back(what + " missing");
}

// Extra items are ignored. A linePos list of 4 where 6 are wanted, with a null at index 2, gives
// "linePos: 4 of 6" and "linePos2 missing".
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
  // Has to come before instantiate: the copy is then born under an inactive parent and its
  // components stay asleep.
  holder.setActive(false);
  engine::Object& root = engine::instantiate(tmpl, &holder);
  inspect(root, out);
  // Takes the copy with it, so the problems must hold text and no pointers into root.
  holder.remove();
  for (auto& p : out) p = what + ": " + p;
  return out;
}

void checkFigure(engine::Object& root, Problems& out) {
  need(out, "path agent", root.get<engine::PathAgent>());
  need(out, "destination setter", root.get<engine::DestinationSetter>());
  auto* anim = root.get<FigureAnimation>();
  need(out, "figure animation", anim);
  // Without the component its two fields cannot be read, so its absence gives a single message.
  if (anim) {
    need(out, "charGFX", anim->charGFX);
    need(out, "charAnimator", anim->charAnimator);
  }
}

void checkTable(const InteractiveObject& table, const std::string& name, Problems& out) {
  needCount(out, name + " cusObjStandPos", table.cusObjStandPos, 2);
  needCount(out, name + " seatPos", table.seatPos, 2);
  need(out, name + " foodPos", table.foodPos);
  need(out, name + " plate", table.plate);
  need(out, name + " tableNumberGFX", table.tableNumberGFX);
}
}  // namespace

Problems checkCustomerTemplate(const engine::Template& tmpl) {
  return inspectTemplate(tmpl, "customer template", [](engine::Object& root, Problems& out) {
    checkFigure(root, out);
    auto* customer = root.get<InteractiveObject>();
    need(out, "interactive object", customer);
    if (!customer) return;
    need(out, "followerInLinePos", customer->followerInLinePos);
    need(out, "sitFrontGFX", customer->sitFrontGFX);
    need(out, "sitBackGFX", customer->sitBackGFX);
  });
}

Problems checkWaiterTemplate(const engine::Template& tmpl) {
  return inspectTemplate(tmpl, "waiter template", [](engine::Object& root, Problems& out) {
    checkFigure(root, out);
    auto* waiter = root.get<Waiter>();
    need(out, "waiter", waiter);
    if (!waiter) return;
    need(out, "foodContainer", waiter->foodContainer);
    need(out, "tTableNum", waiter->tTableNum);
    need(out, "activeIndicator", waiter->activeIndicator);
  });
}

Problems checkShopData(const DayController& level, const WaiterCommands& player) {
  Problems out;
  const auto& places = level.interactiveObjs;
  // Unlike needCount this also reports a list that is too long; the loop below looks at eight at
  // the most.
  if (places.size() != 8)
    out.push_back("interactiveObjs: " + std::to_string(places.size()) + " of 8");
  for (size_t i = 0; i < places.size() && i < 8; ++i) {
    const std::string name = "interactiveObjs" + std::to_string(i);
    if (!places[i]) {
      out.push_back(name + " missing");
      continue;
    }
    // The position in the list has to equal the place's own obj value, because the waiter spots
    // are listed in that same order.
    if (idx(places[i]->obj) != static_cast<int>(i)) out.push_back(name + " out of order");
    // Index 0 is the waiting line and 7 the kitchen; the tables lie between them and alone need
    // seats and a plate.
    if (i >= 1 && i <= 6) checkTable(*places[i], name, out);
  }
  needCount(out, "cookingProgressLights", level.cookingProgressLights, 6);
  if (level.cookingProgress.size() < 3)
    out.push_back("cookingProgress: " + std::to_string(level.cookingProgress.size()) +
                  " of 3 colours");
  needCount(out, "linePos", level.linePos, 6);
  need(out, "doorPos", level.doorPos);
  if (level.pFood.size() < 6)
    out.push_back("pFood: " + std::to_string(level.pFood.size()) + " of 6");
  // The loop below would pass an empty list without a word.
  if (level.pCustomer.empty()) out.push_back("pCustomer: no customer template");
  for (const auto& tmpl : level.pCustomer)
    for (auto& p : checkCustomerTemplate(tmpl)) out.push_back(p);
  needCount(out, "waiterAtObjPos", player.waiterAtObjPos, 8);
  needCount(out, "secondWaiterAtObjPos", player.secondWaiterAtObjPos, 8);
  needCount(out, "waiterTargetPos", player.waiterTargetPos, 2);
  return out;
}
