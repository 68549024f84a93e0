#include "screens/main_menu_layout.h"

#include <string>

#include "engine/engine.h"
#include "screens/assists_page_layout.h"
#include "screens/confirm_dialog_layout.h"
#include "screens/controls_page_layout.h"
#include "screens/debug_panel.h"
#include "screens/main_menu.h"
#include "screens/menu_ambience.h"
#include "screens/tutorial_layout.h"
#include "state/texts.h"
#include "widgets/ui_kit.h"

using engine::Object;
using engine::Vec2;

namespace {

// Layout of the menu, canvas units; positions are centre offsets from the canvas centre.
constexpr float kColumnX = -440;  // the title and the buttons stand left of the café picture
// The button panel while Continue is hidden (the menu makes it 580 x 450 when it shows it).
constexpr float kPanelWidth = 580, kPanelHeight = 316;
constexpr Vec2 kMainButtonSize{480, 110};
constexpr Vec2 kSmallButtonSize{280, 96};
constexpr Vec2 kThirdButtonSize{184, 96};  // three small buttons in a row under the panel
constexpr float kThirdButtonStep = 198;

// A looping clip that fades a picture in and out while it swells a little: a twinkle.
engine::AnimationClip twinkle(float length, float delay) {
  engine::AnimTrack fade{"", engine::AnimProperty::alpha, {}, {}, {}};
  fade.colors = {{0, {1, 1, 1, 0}},
                 {delay, {1, 1, 1, 0}},
                 {delay + 0.5f, {1, 1, 1, 1}},
                 {delay + 1.0f, {1, 1, 1, 0}},
                 {length, {1, 1, 1, 0}}};
  engine::AnimTrack swell{"", engine::AnimProperty::scale, {}, {}, {}};
  swell.vectors = {{0, {0.6f, 0.6f, 1}},
                   {delay, {0.6f, 0.6f, 1}},
                   {delay + 0.5f, {1, 1, 1}},
                   {delay + 1.0f, {0.6f, 0.6f, 1}},
                   {length, {0.6f, 0.6f, 1}}};
  return {"twinkle", length, true, {fade, swell}, {}};
}

// A curl of steam that rises from `from` and fades as it goes, over and over.
engine::AnimationClip rise(engine::Vec2 from, float length) {
  engine::AnimTrack up{"", engine::AnimProperty::position, {}, {}, {}};
  up.vectors = {{0, {from.x, from.y, 0}}, {length, {from.x, from.y - 40, 0}}};
  engine::AnimTrack fade{"", engine::AnimProperty::alpha, {}, {}, {}};
  fade.colors = {{0, {1, 1, 1, 0}}, {length * 0.3f, {1, 1, 1, 0.8f}}, {length, {1, 1, 1, 0}}};
  return {"rise", length, true, {up, fade}, {}};
}

// `clip` plays on `o` when the menu's ambience plays, else `o` holds the clip's first pose.
void animate(Object& o, engine::AnimationClip clip, MenuAmbience& ambience) {
  auto& animator = o.add<engine::Animator>();
  animator.states = MenuAmbience::statesFor(std::move(clip));
  ambience.pieces.push_back(&animator);
}

void buildTitle(Object& root) {
  auto& ambience = root.add<MenuAmbience>();
  engine::Image& logo =
      ui::image(root, "logo", "menu/logo.svg", {kColumnX - 190, -350}, {200, 200}, 1.0f);
  // Steam above the cup of the emblem (the cup's rim is at (176, 110) of its 260 x 260).
  const engine::Vec2 cup{(176 - 130) * 200.0f / 260, (110 - 130) * 200.0f / 260 - 30};
  animate(ui::image(logo.object(), "steam", "menu/steam.svg", cup, {26, 52}, 0.5f).object(),
          rise(cup, 2.4f), ambience);
  engine::Label& title = ui::label(root, "tTitle", texts::get("game.title"), {kColumnX + 170, -370},
                                   {460, 110}, 64, ui::palette::text, engine::HAlign::left);
  title.bold = true;
  title.outline = ui::palette::cream;
  title.outlineWidth = 4;
  engine::Label& motto =
      ui::label(root, "tMotto", texts::get("game.motto"), {kColumnX + 240, -295}, {600, 48},
                ui::textSize::small, ui::palette::text, engine::HAlign::left);
  motto.outline = ui::palette::cream;
  motto.outlineWidth = 3;
  // Two sparkles beside the title, twinkling in turn.
  animate(ui::image(root, "sparkle0", "menu/sparkle.svg", {kColumnX + 300, -418}, {44, 44}, 1.0f)
              .object(),
          twinkle(3.0f, 0.2f), ambience);
  animate(ui::image(root, "sparkle1", "menu/sparkle.svg", {kColumnX - 290, -430}, {34, 34}, 1.0f)
              .object(),
          twinkle(3.0f, 1.7f), ambience);
}

// The panel with New game, Continue and Options; loadingLabel takes their place while a new game
// starts.
void buildButtonPanel(Object& root, MainMenu& menu) {
  engine::Panel& panel =
      ui::panel(root, "buttonPanel", {kColumnX, 60}, {kPanelWidth, kPanelHeight});
  Object& p = panel.object();
  auto& layout = p.add<engine::VerticalLayout>();
  layout.spacing = 24;
  layout.padTop = layout.padBottom = 36;

  menu.buttonPanel = &p;
  menu.newGameButton = &ui::button(p, "bNewGame", texts::get("menu.newGame"), {0, 0},
                                   kMainButtonSize, ui::ButtonStyle::primary);
  menu.continueButton = &ui::button(p, "bContinue", texts::get("menu.continue"), {0, 0},
                                    kMainButtonSize, ui::ButtonStyle::positive);
  menu.continueButton->object().setActive(false);
  // Keys and pads start on the game's first button: Continue when shown, else New game.
  menu.newGameButton->firstFocus = menu.continueButton->firstFocus = true;
  menu.optionsButton =
      &ui::button(p, "bOptions", texts::get("menu.options"), {0, 0}, kMainButtonSize);
  menu.loadingLabel = &ui::label(p, "tLoading", texts::get("menu.loading"), {0, 0}, kMainButtonSize,
                                 ui::textSize::heading);
  menu.loadingLabel->object().setActive(false);
}

void buildVolumeRow(Object& frame, const char* icon, const std::string& text, float y,
                    engine::Slider*& slider, const char* sliderName) {
  ui::image(frame, std::string(sliderName) + "Icon", icon, {-380, y}, {72, 72}, 1.0f);
  ui::label(frame, std::string(sliderName) + "Label", text, {-250, y}, {170, 72},
            ui::textSize::heading, ui::palette::text, engine::HAlign::left);
  slider = &ui::slider(frame, sliderName, {150, y}, 500);
}

// A row of the options with its name on the left; its buttons stand on the right.
void optionRow(Object& frame, const char* name, const std::string& text, float y) {
  ui::label(frame, name, text, {-210, y}, {500, 88}, ui::textSize::heading, ui::palette::text,
            engine::HAlign::left);
}

// A switch that reads On or Off; the main menu keeps its text true.
engine::Button& optionSwitch(Object& frame, const char* name, float y) {
  return ui::button(frame, name, texts::get("options.off"), {400, y}, {240, 92});
}

void buildOptionsWindow(Object& root, MainMenu& menu) {
  Object& wnd = ui::window(root, "optionsWnd", texts::get("options.title"), {1100, 940});
  Object& frame = ui::frameOf(wnd);
  buildVolumeRow(frame, "ui/music.svg", texts::get("options.music"), -300, menu.musicSlider,
                 "musicSlider");
  buildVolumeRow(frame, "ui/sfx.svg", texts::get("options.sfx"), -180, menu.sfxSlider, "sfxSlider");
  // Each language's button is named in that language; the one spoken now is lit.
  optionRow(frame, "languageLabel", texts::get("options.language"), -50);
  const auto style = [](Language l) {
    return texts::language() == l ? ui::ButtonStyle::primary : ui::ButtonStyle::secondary;
  };
  menu.langZhButton = &ui::button(frame, "bLangZh", texts::get("options.langZh"), {140, -50},
                                  {240, 92}, style(Language::zh));
  menu.langEnButton = &ui::button(frame, "bLangEn", texts::get("options.langEn"), {400, -50},
                                  {240, 92}, style(Language::en));
  optionRow(frame, "largeTextLabel", texts::get("options.largeText"), 70);
  menu.largeTextButton = &optionSwitch(frame, "bLargeText", 70);
  optionRow(frame, "reducedMotionLabel", texts::get("options.reducedMotion"), 190);
  menu.reducedMotionButton = &optionSwitch(frame, "bReducedMotion", 190);
  menu.controlsButton =
      &ui::button(frame, "bControls", texts::get("options.controls"), {-330, 340}, {300, 100});
  menu.assistsButton =
      &ui::button(frame, "bAssists", texts::get("options.assists"), {0, 340}, {300, 100});
  menu.optionsBackButton = &ui::button(frame, "bOptionsBack", texts::get("options.back"),
                                       {330, 340}, {300, 100}, ui::ButtonStyle::positive);
  menu.musicSlider->onValueChanged.add([&menu](float) { menu.onMusicVolumeChange(); });
  menu.musicSlider->onDragEnded.add([&menu](float) { menu.onMusicVolumeChange(true); });
  menu.sfxSlider->onValueChanged.add([&menu](float) { menu.onEffectsVolumeChange(); });
  menu.sfxSlider->onDragEnded.add([&menu](float) { menu.onEffectsVolumeChange(true); });
  menu.optionsWnd = &wnd;
  wnd.setActive(false);
}

// Who made the game: one row per craft, the craft on the left in the soft colour; the rows are
// the texts credits.craftN and credits.whoN. The last row names the font, whose licence line
// stands under the rows, then the libraries the game is built with: the web build carries both.
constexpr int kCreditRows = 6;

void buildCreditWindow(Object& root, MainMenu& menu) {
  Object& wnd = ui::window(root, "creditWnd", texts::get("credits.title"), {1100, 840});
  Object& frame = ui::frameOf(wnd);
  ui::image(frame, "creditLogo", "menu/logo.svg", {-300, -250}, {150, 150}, 1.0f);
  engine::Label& name =
      ui::label(frame, "tCreditTitle", texts::get("game.title"), {60, -270}, {520, 80},
                ui::textSize::title, ui::palette::text, engine::HAlign::left);
  name.bold = true;
  ui::label(frame, "tCreditByline", texts::get("credits.byline"), {100, -210}, {600, 44},
            ui::textSize::small, ui::palette::textSoft, engine::HAlign::left);
  float y = -150;
  for (int row = 0; row < kCreditRows; ++row) {
    const std::string suffix = std::to_string(row);
    ui::label(frame, "tCraft" + suffix, texts::get("credits.craft" + suffix), {-250, y}, {300, 50},
              ui::textSize::body, ui::palette::textSoft, engine::HAlign::right);
    ui::label(frame, "tWho" + suffix, texts::get("credits.who" + suffix), {220, y}, {600, 50},
              ui::textSize::body, ui::palette::text, engine::HAlign::left);
    y += 52;
  }
  ui::label(frame, "tFontLicence", texts::get("credits.fontLicence"), {0, y + 2}, {960, 44},
            ui::textSize::small, ui::palette::textSoft);
  ui::label(frame, "tLibraries", texts::get("credits.libraries"), {0, y + 44}, {1040, 44},
            ui::textSize::small, ui::palette::textSoft);
  ui::label(frame, "tThanks", texts::get("credits.thanks"), {0, y + 92}, {900, 52},
            ui::textSize::body, ui::palette::strawberryDeep);
  menu.creditBackButton = &ui::button(frame, "bCreditBack", texts::get("credits.back"), {0, 350},
                                      {320, 100}, ui::ButtonStyle::positive);
  menu.creditWnd = &wnd;
  wnd.setActive(false);
}

void buildTestElement(Object& root) {
  engine::Panel& panel = ui::panel(root, "TEST", {880, -250}, {100, 100}, ui::palette::butter, 12);
  auto& test = panel.object().add<DebugPanel>();
  test.height = &ui::label(panel.object(), "height", "100", {0, 0}, {96, 60}, ui::textSize::small);
}

}  // namespace

MainMenu& buildMainMenu(const MainMenuLook& options) {
  Object& root = engine::createObject("cMain");
  root.add<engine::RectTransform>().stretch = true;
  auto& menu = root.add<MainMenu>();
  menu.messageWindow = buildConfirmDialog;
  menu.tutorialWindow = buildTutorial;
  menu.debugKeys = options.debugInputs;
  menu.version = options.version;

  ui::image(root, "bg", "menu/bg.svg", {0, 0}, {engine::canvasWidth, engine::canvasHeight});
  buildTitle(root);
  buildButtonPanel(root, menu);
  if (options.quitButton) {
    menu.creditButton = &ui::button(root, "bCredit", texts::get("menu.credits"),
                                    {kColumnX - kThirdButtonStep, 400}, kThirdButtonSize);
    menu.tutorialButton = &ui::button(root, "bTutorial", texts::get("menu.tutorial"),
                                      {kColumnX, 400}, kThirdButtonSize);
    menu.quitButton = &ui::button(root, "bQuit", texts::get("menu.quit"),
                                  {kColumnX + kThirdButtonStep, 400}, kThirdButtonSize);
  } else {
    menu.creditButton = &ui::button(root, "bCredit", texts::get("menu.credits"),
                                    {kColumnX - 150, 400}, kSmallButtonSize);
    menu.tutorialButton = &ui::button(root, "bTutorial", texts::get("menu.tutorial"),
                                      {kColumnX + 150, 400}, kSmallButtonSize);
  }
  menu.versionLabel = &ui::label(root, "tVersion", "", {740, 505}, {400, 48}, ui::textSize::small,
                                 ui::palette::cream, engine::HAlign::right);
  menu.versionLabel->outline = ui::palette::text;
  menu.versionLabel->outlineWidth = 2;
  buildOptionsWindow(root, menu);
  menu.controlsPage = &buildControlsPage(root);
  menu.assistsPage = &buildAssistsPage(root);
  buildCreditWindow(root, menu);
  if (options.debugInputs) buildTestElement(root);
  return menu;
}
