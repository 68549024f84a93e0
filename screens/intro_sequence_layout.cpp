// The intro of a new game: the typed story over its background, then the café opening.
#include "screens/intro_sequence_layout.h"

#include <string>

#include "engine/engine.h"
#include "screens/intro_sequence.h"
#include "state/texts.h"
#include "widgets/ui_kit.h"

namespace {

using engine::AnimProperty;
using engine::AnimTrack;
using engine::Color;
using engine::Object;
using engine::Vec3;

// The story (the text intro.story) is typed one character at a time.
constexpr float kTimeBtwCharacters = 0.05f;  // seconds after each character

// The opening after Continue, seconds: outside the café at dawn the shutter rolls up, the sun
// rises behind the roof, the festival banner drops onto the awning with its caption, then the
// street fades into the shop and the day begins.
constexpr float kShutterStart = 0.3f, kShutterUp = 1.8f;
constexpr float kSunStart = 0.6f, kSunUp = 3.0f;
constexpr float kBannerStart = 1.9f, kBannerIn = 2.5f;
constexpr float kCaptionIn = 2.9f;
constexpr float kFadeStart = 4.2f, kIntroLength = 5.0f;

AnimTrack positionTrack(const std::string& target, std::vector<std::pair<float, Vec3>> keys) {
  AnimTrack t{target, AnimProperty::position, {}, {}, {}};
  for (auto& [time, v] : keys) t.vectors.push_back({time, v});
  return t;
}

AnimTrack alphaTrack(const std::string& target, std::vector<std::pair<float, float>> keys) {
  AnimTrack t{target, AnimProperty::alpha, {}, {}, {}};
  for (auto& [time, a] : keys) t.colors.push_back({time, Color{1, 1, 1, a}});
  return t;
}

AnimTrack scaleTrack(const std::string& target, std::vector<std::pair<float, float>> keys) {
  AnimTrack t{target, AnimProperty::scale, {}, {}, {}};
  for (auto& [time, s] : keys) t.vectors.push_back({time, Vec3{s, s, 1}});
  return t;
}

engine::AnimationClip openingClip() {
  engine::AnimationClip clip;
  clip.name = "opening";
  clip.length = kIntroLength;
  clip.loop = false;
  // Positions are centre offsets from the middle of the canvas.
  const Vec3 bannerOnAwning{0, 80, 0}, bannerAbove{0, -800, 0};
  clip.tracks = {
      positionTrack("shutter",
                    {{0, {0, 0, 0}}, {kShutterStart, {0, 0, 0}}, {kShutterUp, {0, -1080, 0}}}),
      positionTrack("sun",
                    {{0, {-740, 120, 0}}, {kSunStart, {-740, 120, 0}}, {kSunUp, {-740, -290, 0}}}),
      positionTrack("banner", {{0, bannerAbove},
                               {kBannerStart, bannerAbove},
                               {kBannerIn, bannerOnAwning + Vec3{0, 24, 0}},
                               {kBannerIn + 0.15f, bannerOnAwning}}),
      scaleTrack(
          "caption",
          {{0, 0.6f}, {kCaptionIn, 0.6f}, {kCaptionIn + 0.2f, 1.08f}, {kCaptionIn + 0.35f, 1}}),
      alphaTrack(
          "caption",
          {{0, 0}, {kCaptionIn, 0}, {kCaptionIn + 0.2f, 1}, {kFadeStart, 1}, {kIntroLength, 0}}),
      alphaTrack(
          "captionText",
          {{0, 0}, {kCaptionIn, 0}, {kCaptionIn + 0.2f, 1}, {kFadeStart, 1}, {kIntroLength, 0}}),
  };
  // The street fades away as a whole, uncovering the shop behind it.
  for (const char* layer : {"sky", "sun", "storefront", "banner"})
    clip.tracks.push_back(alphaTrack(layer, {{0, 1}, {kFadeStart, 1}, {kIntroLength, 0}}));
  clip.events = {{kIntroLength, "ReadyToStart"}};
  return clip;
}

// Back to front: sky, sun, storefront, banner, caption, shutter.
void buildOpening(Object& root) {
  Object& stage = ui::stretched(root, "introAnim");
  ui::image(stage, "sky", "intro/sky.svg", {0, 0}, {1920, 1080});
  ui::image(stage, "sun", "intro/sun.svg", {-740, 120}, {300, 300}, 1.0f);
  ui::image(stage, "storefront", "intro/storefront.svg", {0, 0}, {1920, 1080});
  ui::image(stage, "banner", "intro/festival_banner.svg", {0, -800}, {1200, 400}, 3.0f);
  engine::Image& ribbon = ui::image(stage, "caption", "ui/ribbon.svg", {0, 370}, {900, 180}, 5.0f);
  // The ribbon's writing space is its middle two thirds, a little above the centre.
  engine::Label& text = ui::label(ribbon.object(), "captionText", texts::get("intro.caption"),
                                  {0, -14}, {600, 90}, 56, ui::palette::white);
  text.bold = true;
  ribbon.color.a = 0;
  text.color.a = 0;
  ui::image(stage, "shutter", "intro/shutter.svg", {0, 0}, {1920, 1080});
}

void buildStory(IntroSequence& intro) {
  Object& root = intro.object();
  Object& bg = ui::stretched(root, "introBG");
  bg.add<engine::Image>().picture = "intro/bg.svg";
  engine::Panel& paper = ui::panel(bg, "paper", {0, -50}, {1500, 600}, ui::palette::cream, 40);
  paper.fill.a = 0.92f;
  engine::Label& text = ui::label(paper.object(), "introText", texts::get("intro.story"), {0, 0},
                                  {1400, 520}, 54, ui::palette::text, engine::HAlign::left);
  text.valign = engine::VAlign::top;
  intro.introText = &text;
  intro.timeBtwCharacters = kTimeBtwCharacters;
  intro.introBG = &bg;

  // Under the page in the middle, clear of the notebook's drawings.
  engine::Button& next = ui::button(bg, "bContinue", texts::get("intro.continue"), {960, 916},
                                    {320, 108}, ui::ButtonStyle::primary);
  next.object().get<engine::RectTransform>()->anchor = {0, 0};
  next.object().setActive(false);
  next.firstFocus = true;
  intro.continueButton = &next;
}

}  // namespace

IntroSequence& buildIntroSequence(Object& root) {
  Object& obj = ui::stretched(root, "IntroManager");
  auto& animator = obj.add<engine::Animator>();
  animator.states.push_back({"opening", {}, openingClip()});
  animator.setEnabled(false);
  IntroSequence& intro = obj.add<IntroSequence>();

  buildOpening(obj);
  buildStory(intro);
  engine::Button& skip = ui::button(obj, "bSkip", texts::get("intro.skip"), {1790, 70}, {220, 92});
  skip.object().get<engine::RectTransform>()->anchor = {0, 0};
  intro.skipButton = &skip;
  obj.setActive(false);
  return intro;
}
