// The HUD of the shop day: top bar, waiter tabs, debug buttons, the anchor of the assignment
// window and the pause window; and the banner the day closes with.
#include "screens/shop_hud_layout.h"

#include <string>

#include "engine/engine.h"
#include "screens/shop_hud.h"
#include "state/character_texts.h"
#include "state/settings_file.h"
#include "state/texts.h"
#include "widgets/input_glyphs.h"
#include "widgets/ui_kit.h"

namespace {

using engine::Object;
using engine::Vec2;

// Designer-set texts and pictures of the HUD.
constexpr std::array<const char*, 3> kStatusTexts{
    "hud.waiterBusy.seating", "hud.waiterBusy.serving", "hud.waiterBusy.free"};  // by Carrying
constexpr std::array<const char*, 3> kStatusIcons{"status/customer.svg", "status/food.svg",
                                                  "status/none.svg"};
// Centre heights of the two waiter tab slots, canvas units (the tab zone is y 760..1080).
constexpr std::array<float, 2> kTabY{846, 996};

// The closing-time banner: the board hangs a little above the middle of the canvas; its words
// stand on the board's cream plate. The board drops in, overshoots and settles in kBoardDrop
// seconds while the evening dim comes up.
constexpr Vec2 kBoardSize{960, 360};
constexpr engine::Vec3 kBoardAt{0, -80, 0}, kBoardAbove{0, -760, 0};
constexpr Vec2 kCaptionOnPlate{0, 46};
constexpr float kBoardDrop = 0.5f;
constexpr engine::Color kEveningDim{0.16f, 0.10f, 0.06f, 0.3f};

std::string charPicture(int c, const char* suffix) {
  return "chars/" + std::string(texts::charIds[c]) + suffix;
}

// A cream pill of the top bar with an icon at its left.
Object& statPill(Object& hud, const std::string& name, Vec2 centre, float width,
                 const std::string& icon) {
  engine::Panel& pill = ui::panel(hud, name, centre, {width, 96}, ui::palette::cream, 48);
  pill.object().get<engine::RectTransform>()->anchor = {0, 0};
  ui::image(pill.object(), "icon", icon, {-width / 2 + 56, 0}, {64, 64}, 1.0f);
  return pill.object();
}

void buildTopBar(ShopHud& hud) {
  Object& root = hud.object();
  Object& clock = statPill(root, "countdown", {176, 64}, 296, "ui/clock.svg");
  hud.countdownLabel = &ui::label(clock, "tCountdown", "03:00", {40, 0}, {190, 84}, 56);
  hud.countdownLabel->bold = true;

  Object& served = statPill(root, "served", {512, 64}, 336, "ui/customer.svg");
  ui::label(served, "caption", texts::get("hud.served"), {-36, 0}, {88, 56}, ui::textSize::small,
            ui::palette::textSoft);
  hud.customerNum = &ui::label(served, "customerNum", "0", {90, 0}, {150, 80}, 48);
  hud.customerNum->bold = true;

  Object& money = statPill(root, "money", {872, 64}, 352, "ui/coin.svg");
  ui::label(money, "caption", texts::get("hud.today"), {-36, 0}, {88, 56}, ui::textSize::small,
            ui::palette::textSoft);
  hud.curTurnMoneyLabel = &ui::label(money, "tCurTurnMoney", "0", {98, 0}, {160, 80}, 48);
  hud.curTurnMoneyLabel->bold = true;

  Object& days = statPill(root, "daysLeft", {1356, 64}, 560, "ui/calendar.svg");
  hud.curTurnLabel = &ui::label(days, "tCurTurn", "", {36, 0}, {460, 80}, 40);
  hud.curTurnLabel->bold = true;

  hud.settingsButton = &ui::iconButton(root, "bSettings", "ui/settings.svg", {1836, 64}, 104);
  hud.settingsButton->object().get<engine::RectTransform>()->anchor = {0, 0};
}

// Compact tab: the round badge that selects the waiter, its name pill and status icon.
void buildCompactTab(ShopHud& hud, int slot) {
  Object& tab = ui::element(hud.object(), "waiterTabs" + std::to_string(slot), {96, kTabY[slot]},
                            {132, 132}, {0, 0});
  auto& badge = tab.add<engine::Image>();
  badge.picture = charPicture(0, "_badge.svg");
  auto& select = tab.add<engine::Button>();

  // The name pill reads as part of the tab, so a press on it selects too.
  auto& pill = ui::panel(tab, "nameTag", {176, 0}, {196, 72}, ui::palette::cream, 36);
  auto& pillButton = pill.object().add<engine::Button>();
  pillButton.onClick.add([&select] { select.click(); });
  hud.waiterNameTagLabels[slot] =
      &ui::label(pill.object(), "tWaiterNameTag", "", {10, 0}, {150, 60}, 36);
  hud.waiterNameTagLabels[slot]->bold = true;

  hud.waiterStatusInactiveImages[slot] = &ui::image(
      tab, "iWaiterStatusInactive", kStatusIcons[idx(Carrying::none)], {50, 48}, {60, 60}, 1.0f);
  auto& key = ui::panel(tab, "key", {-54, -54}, {44, 44}, ui::palette::butter, 22);
  engine::Label& keyText = ui::label(key.object(), "text", std::to_string(slot + 1), {0, 0},
                                     {40, 40}, ui::textSize::small);
  keyText.bold = true;
  // The key that picks the waiter, or the shoulder button when a pad was used last.
  keyText.object().add<ActionPrompt>().action =
      slot == 0 ? engine::Action::choose1 : engine::Action::choose2;
  tab.setActive(false);
  hud.waiterTabs[slot] = &tab;
}

// Expanded tab: the waiter's ID card, outlined and tagged as the one being steered.
void buildExpandedTab(ShopHud& hud, int slot) {
  Object& tab = ui::element(hud.object(), "waiterTabsFull" + std::to_string(slot),
                            {196, kTabY[slot]}, {340, 150}, {0, 0});
  tab.add<engine::Image>().picture = charPicture(0, "_idcard.svg");
  tab.add<engine::Button>().pressedScale = 1;  // a tap on it lets the waiter's queued orders go
  // The name sits on the card's cream plate; the status gets a plate of its own below it.
  hud.waiterNameLabels[slot] = &ui::label(tab, "tWaiterName", "", {66, -5}, {170, 50}, 40);
  hud.waiterNameLabels[slot]->bold = true;
  engine::Panel& plate = ui::panel(tab, "statusPlate", {66, 46}, {180, 48}, ui::palette::cream, 24);
  hud.waiterStatusActiveImages[slot] =
      &ui::image(plate.object(), "iWaiterStatusActive", kStatusIcons[idx(Carrying::none)], {-62, 0},
                 {44, 44}, 1.0f);
  hud.waiterStatusLabels[slot] =
      &ui::label(plate.object(), "tWaiterStatus", "", {22, 0}, {124, 44}, ui::textSize::small);
  hud.waiterStatusLabels[slot]->bold = true;

  Object& ring = ui::stretched(tab, "selected", -6);
  auto& outline = ring.add<engine::Panel>();
  outline.fill = {0, 0, 0, 0};
  outline.stroke = ui::palette::strawberry;
  outline.strokeWidth = 7;
  outline.radius = 26;
  auto& tag = ui::panel(tab, "tag", {118, -84}, {128, 46}, ui::palette::strawberry, 23);
  tag.stroke = ui::palette::strawberryDeep;
  auto& tagText = ui::label(tag.object(), "text", texts::get("hud.selected"), {0, 0}, {120, 42},
                            ui::textSize::small, ui::palette::white);
  tagText.bold = true;
  tab.setActive(false);
  hud.waiterTabsFull[slot] = &tab;
}

// The debug buttons stand in a column on the bare stretch of back wall between the door and the
// shop window, where they hide neither the kitchen nor anyone walking on the floor.
void buildDebugButtons(ShopHud& hud) {
  Object& root = hud.object();
  auto debugButton = [&root](const char* name, const std::string& text, float y) {
    engine::Button& b = ui::button(root, name, text, {362, y}, {232, 88});
    b.object().get<engine::RectTransform>()->anchor = {0, 0};
    return &b;
  };
  hud.completeButton = debugButton("bComplete", texts::get("hud.debugComplete"), 170);
  hud.failButton = debugButton("bFail", texts::get("hud.debugFail"), 268);
  hud.addCustomerButton = debugButton("bAddCustomer", texts::get("hud.debugAddCustomer"), 366);
}

void buildPauseWindow(ShopHud& hud) {
  Object& wnd = ui::window(hud.object(), "pauseWnd", texts::get("hud.pauseTitle"), {920, 620});
  Object& frame = ui::frameOf(wnd);
  hud.pauseTitle = frame.find("ribbon/title")->get<engine::Label>();
  auto volumeRow = [&frame](const char* name, const char* icon, const std::string& text, float y) {
    ui::image(frame, std::string(name) + "Icon", icon, {-340, y}, {72, 72}, 1.0f);
    ui::label(frame, std::string(name) + "Label", text, {-208, y}, {160, 64}, ui::textSize::heading)
        .bold = true;
    return &ui::slider(frame, name, {130, y}, 470);
  };
  hud.musicSlider = volumeRow("musicSlider", "ui/music.svg", texts::get("hud.music"), -110);
  hud.sfxSlider = volumeRow("sfxSlider", "ui/sfx.svg", texts::get("hud.sfx"), 20);
  hud.musicSlider->onValueChanged.add([&hud](float) { hud.onMusicVolumeChange(); });
  hud.musicSlider->onDragEnded.add([&hud](float) { hud.onMusicVolumeChange(true); });
  hud.sfxSlider->onValueChanged.add([&hud](float) { hud.onEffectsVolumeChange(); });
  hud.sfxSlider->onDragEnded.add([&hud](float) { hud.onEffectsVolumeChange(true); });

  hud.resumeButton = &ui::button(frame, "bResume", texts::get("hud.resume"), {-210, 190},
                                 {360, 108}, ui::ButtonStyle::positive);
  hud.resumeButton->firstFocus = true;  // Enter goes straight back to the day
  hud.backToMainButton =
      &ui::button(frame, "bBackToMain", texts::get("hud.backToMain"), {210, 190}, {360, 108});
  wnd.setActive(false);
  hud.pauseWnd = &wnd;
}

engine::AnimationClip boardDrop() {
  engine::AnimationClip clip;
  clip.name = "drop";
  clip.length = kBoardDrop;
  clip.loop = false;
  engine::AnimTrack board{"board", engine::AnimProperty::position, {}, {}, {}};
  board.vectors = {{0, kBoardAbove},
                   {kBoardDrop * 0.6f, kBoardAt + engine::Vec3{0, 28, 0}},
                   {kBoardDrop * 0.8f, kBoardAt + engine::Vec3{0, -10, 0}},
                   {kBoardDrop, kBoardAt}};
  engine::AnimTrack dim{"", engine::AnimProperty::alpha, {}, {}, {}};
  dim.colors = {{0, {1, 1, 1, 0}}, {kBoardDrop * 0.6f, {1, 1, 1, kEveningDim.a}}};
  clip.tracks = {board, dim};
  return clip;
}

}  // namespace

ShopHud& buildShopHud(Object& root, bool debugButtons) {
  Object& obj = ui::stretched(root, "cInGame");
  ShopHud& hud = obj.add<ShopHud>();
  for (int s = 0; s < 3; ++s) {
    hud.stringStatus[s] = texts::get(kStatusTexts[s]);
    hud.spriteStatus[s] = kStatusIcons[s];
  }
  for (int c = 0; c < kCharCount; ++c) {
    hud.spriteIDs[c] = charPicture(c, "_idcard.svg");
    hud.spriteNames[c] = charPicture(c, "_badge.svg");
    hud.stringNames[c] = texts::charName(c);
  }

  buildTopBar(hud);
  for (int slot = 0; slot < 2; ++slot) {
    buildCompactTab(hud, slot);
    buildExpandedTab(hud, slot);
  }
  // Over the cards: what a tap on the floor needs before any waiter is picked.
  Object& hint =
      ui::panel(obj, "pickAWaiter", {380, 740}, {700, 64}, ui::palette::cream, 32).object();
  hint.get<engine::RectTransform>()->anchor = {0, 0};
  ui::label(hint, "text", texts::format("hud.pickAWaiter", {{"first", "1"}, {"second", "2"}}),
            {0, 0}, {670, 56}, ui::textSize::small);
  hint.setActive(false);
  hud.pickAWaiterHint = &hint;
  if (debugButtons) buildDebugButtons(hud);
  hud.initPos = &ui::stretched(obj, "initPos");
  buildPauseWindow(hud);
  return hud;
}

Object& buildClosingBanner(Object* parent) {
  Object& root = engine::createObject("closingBanner", parent);
  root.add<engine::RectTransform>().stretch = true;
  root.add<engine::Image>().color = kEveningDim;
  // The day is over: nothing under the banner takes a tap, the gear neither.
  root.add<engine::InputBlocker>();
  engine::Image& board =
      ui::image(root, "board", "banners/closing_time.svg", {kBoardAt.x, kBoardAt.y}, kBoardSize,
                kBoardSize.x / kBoardSize.y);
  engine::Label& caption = ui::label(board.object(), "caption", texts::get("hud.closingTime"),
                                     kCaptionOnPlate, {480, 112}, 64, ui::palette::text);
  caption.bold = true;
  if (!currentSettings().reducedMotion) {
    auto& animator = root.add<engine::Animator>();
    animator.states.push_back({"drop", {}, boardDrop()});
  }
  return root;
}
