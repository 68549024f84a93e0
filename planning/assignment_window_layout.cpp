// The work-assignment window: money, goal and stock on top, the six work slots, the six friends
// to drag onto them, yesterday's plan and Start, the gear; the assignment panel with the seven
// choices and the info panel about the viewed character.
#include "planning/assignment_window_layout.h"

#include <string>

#include "engine/engine.h"
#include "planning/assign_panel_status.h"
#include "planning/assignment_window.h"
#include "planning/day_target_line.h"
#include "planning/friend_drag.h"
#include "planning/viewed_choice_mark.h"
#include "rules/assignment_rules.h"
#include "state/character_texts.h"
#include "state/texts.h"
#include "state/tuning.h"
#include "widgets/ui_kit.h"

namespace {

using engine::Object;
using engine::Vec2;
namespace pal = ui::palette;

// The six slots in slot order: the job whose texts they show (slot.<job>.title, .need and
// .effect on the card, .heading and .rule on the assignment panel while that slot is being
// filled) and the colour of the card's header.
struct SlotLook {
  const char* job;
  engine::Color accent;
};
const std::array<SlotLook, 6> kSlots{{
    {"waiter", pal::strawberry},
    {"waiter", pal::strawberry},
    {"chef", pal::butter},
    {"rest", pal::mint},
    {"rest", pal::mint},
    {"explore", engine::Color::hex(0x9cc7ef)},
}};

// A slot's text with its numbers from the tuning file: the stamina it needs, what the day costs
// or gives back, and what an explorer brings home.
std::string slotText(int slot, const char* part) {
  const WorkPosition position = slotPosition(slot);
  const int change = tuning::staminaChange(position);
  return texts::format(std::string("slot.") + kSlots[slot].job + "." + part,
                       {{"need", tuning::staminaNeeded(position)},
                        {"cost", -change},
                        {"gain", change},
                        {"amount", tuning::singleExploreAmt}});
}
constexpr const char* kEmptySlot = "assign/empty_slot.svg";

std::string ofChar(const char* folder, int c, const char* suffix) {
  return std::string(folder) + std::string(texts::charIds[c]) + suffix;
}

void buildStatusStrip(AssignmentWindow& w, Object& frame) {
  engine::Panel& strip = ui::panel(frame, "status", {0, -346}, {1600, 112}, pal::creamDeep, 30);
  Object& s = strip.object();
  ui::image(s, "moneyIcon", "ui/coin.svg", {-740, 0}, {64, 64}, 1.0f);
  ui::label(s, "moneyCaption", texts::get("assign.money"), {-660, 0}, {90, 56}, ui::textSize::small,
            pal::textSoft);
  w.totalIncomeLabel =
      &ui::label(s, "tTotalIncome", "0", {-535, 0}, {130, 80}, 44, pal::text, engine::HAlign::left);
  w.totalIncomeLabel->bold = true;
  ui::image(s, "goalIcon", "ui/flag.svg", {-420, 0}, {64, 64}, 1.0f);
  ui::label(s, "goalCaption", texts::get("assign.nextGoal"), {-320, 0}, {130, 56},
            ui::textSize::small, pal::textSoft);
  w.nextGoalLabel =
      &ui::label(s, "tNextGoal", "", {-150, 0}, {200, 80}, 40, pal::text, engine::HAlign::left);
  w.nextGoalLabel->bold = true;
  // Each amount starts right of its icon and ends before the next one, so even three digits
  // touch neither picture.
  for (int i = 0; i < kIngredientCount; ++i) {
    const float x = 30 + 130 * i;
    ui::image(s, "ingredient" + std::to_string(i),
              "ingredients/" + std::string(texts::ingredientIds[i]) + ".svg", {x, 0}, {64, 64},
              1.0f);
    w.ingredientNumLabels[i] = &ui::label(s, "tIngredientNum" + std::to_string(i), "0", {x + 66, 8},
                                          {60, 56}, 36, pal::text, engine::HAlign::left);
    w.ingredientNumLabels[i]->bold = true;
  }
}

void buildSlots(AssignmentWindow& w, Object& frame) {
  for (int i = 0; i < 6; ++i) {
    const SlotLook& t = kSlots[i];
    const float x = -650 + 260 * i;
    engine::Panel& card = ui::panel(frame, "slot" + std::to_string(i), {x, -100}, {240, 360});
    Object& c = card.object();
    w.slotCards[i] = &c;
    w.slotTitles[i] = slotText(i, "title");
    w.slotNames[i] = slotText(i, "name");
    engine::Panel& head = ui::panel(c, "header", {0, -136}, {200, 64}, t.accent, 32);
    head.stroke = pal::outline;
    ui::label(head.object(), "title", w.slotTitles[i], {0, 0}, {190, 58}, ui::textSize::heading)
        .bold = true;

    engine::Button& slot =
        ui::button(c, "bPositions" + std::to_string(i), "", {0, -28}, {150, 150});
    Object& face = *slot.object().child("face");
    w.positionImages[i] =
        &ui::image(face, "iPositions" + std::to_string(i), kEmptySlot, {0, 0}, {128, 128}, 1.0f);
    w.positionButtons[i] = &slot;
    slot.firstFocus = true;  // keys start on the first slot

    ui::label(c, "need", slotText(i, "need"), {0, 70}, {220, 34}, ui::textSize::small,
              pal::textSoft);
    ui::label(c, "effect", slotText(i, "effect"), {0, 106}, {220, 40}, ui::textSize::body).bold =
        true;
    w.slotStaminaLabels[i] = &ui::label(c, "tSlotStamina" + std::to_string(i), "", {0, 150},
                                        {220, 40}, ui::textSize::small, pal::strawberryDeep);
    w.slotStaminaLabels[i]->bold = true;
  }
}

// The six friends under the slots: picture, name, stamina today (and tomorrow once placed) and
// a tag with the slot they hold. A card can be dragged onto a slot.
void buildFriends(AssignmentWindow& w, Object& frame) {
  w.dragHintLabel = &ui::label(frame, "dragHint", texts::get("assign.dragHint"), {0, 101},
                               {1000, 36}, 24, pal::textSoft);
  w.hintColour = pal::textSoft;
  w.refusedColour = pal::strawberryDeep;
  for (int c = 0; c < kCharCount; ++c) {
    engine::Panel& card = ui::panel(frame, "friend" + std::to_string(c), {-650.0f + 260 * c, 200},
                                    {240, 160}, pal::creamDeep, 28);
    Object& o = card.object();
    engine::Image& head =
        ui::image(o, "head", ofChar("chars/", c, "_head.svg"), {-62, 4}, {110, 110}, 1.0f);
    ui::label(o, "name", texts::charName(c), {50, -38}, {130, 44}, ui::textSize::body).bold = true;
    w.friendStaminaLabels[c] = &ui::label(o, "tFriendStamina" + std::to_string(c), "", {50, 6},
                                          {140, 40}, ui::textSize::small, pal::text);
    engine::Panel& tag = ui::panel(o, "tag", {50, 50}, {128, 38}, pal::mintDeep, 19);
    ui::label(tag.object(), "text", "", {0, 0}, {120, 34}, 24, pal::white).bold = true;
    tag.object().setActive(false);
    w.friendTags[c] = &tag.object();

    auto& drag = o.add<FriendDrag>();
    drag.window = &w;
    drag.friendChar = static_cast<Character>(c);
    drag.picture = head.object().get<engine::RectTransform>();
  }
}

// The foot of the window: yesterday's plan in one tap (or the guide when there is none), and
// Start.
void buildFoot(AssignmentWindow& w, Object& frame) {
  w.guide = &ui::label(frame, "guide", texts::get("assign.guide"), {-260, 396}, {1000, 60},
                       ui::textSize::body, pal::textSoft)
                 .object();
  w.yesterdayButton = &ui::button(frame, "bYesterday", texts::get("assign.yesterday"), {-590, 396},
                                  {300, 104}, ui::ButtonStyle::positive);
  w.yesterdayLabel = &ui::label(frame, "tYesterday", "", {-30, 396}, {780, 60}, ui::textSize::body,
                                pal::textSoft, engine::HAlign::left);
  w.startGameButton = &ui::button(frame, "bStartGame", texts::get("assign.start"), {620, 396},
                                  {360, 112}, ui::ButtonStyle::primary);
  // Only a confirmed assignment of all six enables Start.
  w.startGameButton->setInteractable(false);
}

// The window covers the HUD, so it has a gear of its own just where the HUD's stands (top
// right, canvas units); the pick panel and the window's dialogs cover it in turn.
void buildGear(AssignmentWindow& w, Object& root) {
  w.settingsButton = &ui::iconButton(root, "bSettings", "ui/settings.svg", {1836, 64}, 104);
  w.settingsButton->object().get<engine::RectTransform>()->anchor = {0, 0};
}

// A sticker on the top edge of a choice that cannot take the slot; AssignPanelStatus fills it.
Object& choiceTag(Object& choice) {
  engine::Panel& tag = ui::panel(choice, "tag", {0, -132}, {144, 48}, pal::textSoft, 24);
  tag.stroke = pal::outline;
  ui::label(tag.object(), "text", "", {0, 0}, {136, 44}, ui::textSize::small, pal::white).bold =
      true;
  tag.object().setActive(false);
  return tag.object();
}

void buildChoices(AssignmentWindow& w, Object& frame, ViewedChoiceMark& mark,
                  AssignPanelStatus& status) {
  for (int i = 0; i < 7; ++i) {
    const bool nobody = i == 6;
    // Four to a row on the left of the frame, clear of the info panel on the right.
    const float x = -634 + 200 * (i % 4);
    const float y = i < 4 ? -150 : 140;
    engine::Button& b =
        ui::button(frame, "bNeedAssign" + std::to_string(i), "", {x, y}, {184, 270});
    Object& face = *b.object().child("face");
    engine::Image& head =
        ui::image(face, "head", nobody ? kEmptySlot : ofChar("chars/", i, "_head.svg"), {0, -48},
                  {140, 140}, 1.0f);
    b.target = &head;
    ui::label(face, "name", nobody ? texts::get("assign.nobody") : texts::charName(i), {0, 50},
              {170, 50}, ui::textSize::body)
        .bold = true;
    if (!nobody)
      w.panelStaminaLabels[i] = &ui::label(face, "tIndiStamina" + std::to_string(i), "", {0, 96},
                                           {156, 44}, ui::textSize::small, pal::textSoft);
    w.pickButtons[i] = &b;
    b.firstFocus = true;  // keys start on the first friend free for the slot

    Object& ring = ui::stretched(b.object(), "viewed", -8);
    auto& outline = ring.add<engine::Panel>();
    outline.fill = {0, 0, 0, 0};
    outline.stroke = pal::strawberry;
    outline.strokeWidth = 8;
    outline.radius = 64;
    ring.setActive(false);
    mark.rings[i] = &ring;
    if (!nobody) status.tags[i] = &choiceTag(b.object());
  }
}

void buildInfo(AssignmentWindow& w, Object& frame) {
  engine::Panel& box = ui::panel(frame, "info", {420, -30}, {600, 600}, pal::creamDeep, 30);
  Object& info = box.object();
  w.hintLabel =
      &ui::label(info, "tHint", texts::get("assign.hint"), {0, 0}, {560, 200}, 40, pal::textSoft);

  Object& go = ui::stretched(info, "goInfo");
  w.infoPanel = &go;
  w.charHeadImage = &ui::image(go, "iCharHead", "", {-170, -170}, {200, 200}, 1.0f);
  w.nameLabel =
      &ui::label(go, "tName", "", {110, -215}, {320, 76}, 56, pal::text, engine::HAlign::left);
  w.nameLabel->bold = true;
  ui::image(go, "heart", "ui/heart.svg", {-20, -130}, {52, 52}, 1.0f);
  w.viewedStaminaLabel =
      &ui::label(go, "tStamina", "", {140, -130}, {260, 60}, 40, pal::text, engine::HAlign::left);

  ui::label(go, "cakeCaption", texts::get("assign.cakeCaption"), {-150, -10}, {240, 48},
            ui::textSize::small, pal::textSoft);
  for (int c = 0; c < kCharCount; ++c)
    w.cakeImages[c] = &ui::image(go, "iCake" + std::to_string(c), ofChar("food/", c, "_cake.svg"),
                                 {-150, 110}, {220, 196}, 90.0f / 80.0f);
  ui::label(go, "ingredientCaption", texts::get("assign.ingredientCaption"), {150, -10}, {240, 48},
            ui::textSize::small, pal::textSoft);
  w.ingredientImage = &ui::image(go, "iIngredient", "", {150, 96}, {150, 150}, 1.0f);
  w.ingredientNameLabel =
      &ui::label(go, "tIngredientName", "", {150, 210}, {240, 56}, ui::textSize::heading);
  w.ingredientNameLabel->bold = true;
  go.setActive(false);
}

void buildAssignPanel(AssignmentWindow& w, Object& root) {
  Object& panel = ui::stretched(root, "assignPanel");
  panel.add<engine::Image>().color = pal::backdrop;
  panel.add<engine::InputBlocker>();
  engine::Panel& box = ui::panel(panel, "frame", {0, 10}, {1520, 860}, pal::cream, 36);
  box.strokeWidth = 6;
  Object& frame = box.object();
  engine::Label& heading = ui::label(frame, "title", texts::get("assign.pickTitle"), {0, -370},
                                     {800, 80}, ui::textSize::title);
  heading.bold = true;

  auto& mark = panel.add<ViewedChoiceMark>();
  mark.window = &w;
  auto& status = panel.add<AssignPanelStatus>();
  status.window = &w;
  status.heading = &heading;
  status.rule =
      &ui::label(frame, "rule", "", {-334, 340}, {780, 56}, ui::textSize::body, pal::textSoft);
  for (int s = 0; s < 6; ++s) {
    status.headings[s] = slotText(s, "heading");
    status.rules[s] = slotText(s, "rule");
  }
  buildChoices(w, frame, mark, status);
  buildInfo(w, frame);
  w.assignBackButton =
      &ui::button(frame, "bAssignBack", texts::get("assign.back"), {240, 340}, {280, 104});
  w.confirmButton = &ui::button(frame, "bConfirm", texts::get("assign.confirm"), {560, 340},
                                {280, 104}, ui::ButtonStyle::primary);
  panel.setActive(false);
  w.assignPanel = &panel;
}

}  // namespace

Object& buildAssignmentWindow(Object* parent) {
  Object& root = ui::window(*parent, "wInitWnd", texts::get("assign.title"), {1680, 940});
  auto& w = root.add<AssignmentWindow>();
  for (int c = 0; c < kCharCount; ++c) {
    w.stringName[c] = texts::charName(c);
    w.stringIngName[c] = texts::ingredientName(c);
    w.spriteChars[c] = ofChar("chars/", c, "_head.svg");
    w.spriteIngre[c] = "ingredients/" + std::string(texts::ingredientIds[c]) + ".svg";
  }
  w.spriteChars[6] = kEmptySlot;

  Object& frame = ui::frameOf(root);
  buildStatusStrip(w, frame);
  buildSlots(w, frame);
  buildFriends(w, frame);
  buildFoot(w, frame);
  buildDayTargetLine(root, frame);
  buildGear(w, root);
  buildAssignPanel(w, root);
  return root;
}
