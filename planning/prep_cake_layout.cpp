// The festival cake of the preparation scene: the stand, the three tier markers, and the cake
// root holding the empty-stand card and the three tiers, each with its decoration lists.
//
// Picture coordinates follow assets/art/README.md (cake/): the stand's top-left is (0, 0) and
// the three-tier cake rises above it; the cake area is that picture space shifted down by
// kAreaTop so that everything has positive coordinates.
#include "planning/prep_cake_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "planning/prep_screen.h"
#include "state/texts.h"
#include "widgets/ui_kit.h"

using engine::Object;
using engine::Vec2;

namespace {

constexpr float kAreaTop = 280;  // picture y of the area's top edge (above the candles)
constexpr Vec2 kAreaSize{520, 400};
constexpr Vec2 kTopLeft{0, 0};

// A tier's shape in its own picture: size, the top face's centre y, the base centre y and
// the half-height of its ellipses.
struct TierShape {
  const char* picture;
  Vec2 size;
  Vec2 topLeft;  // in the three-tier cake
  float face, base, ry;
  float spread;  // x offset of the outer decorations from the centre
  float itemScale;
};

constexpr TierShape kTop{"cake/tier_top.svg", {260, 130}, {130, -235}, 31, 99, 25, 72, 0.72f};
constexpr TierShape kMiddle{
    "cake/tier_middle.svg", {360, 150}, {80, -174}, 34, 116, 28, 100, 0.86f};
constexpr TierShape kBottom{"cake/tier_bottom.svg", {460, 170}, {30, -100}, 38, 132, 32, 128, 1.0f};

// How far the stand rises between tier counts: the cake root is lowered by these so that the
// lowest tier shown stands on the plate.
constexpr float kOneTierDrop = 168, kTwoTierDrop = 90;

// A hidden picture under `parent`, placed by its pivot at `at` (the parent's top-left based
// coordinates).
enum class Pivot { centre, bottomCentre };
Object& decoration(Object& parent, const std::string& name, const std::string& picture, Vec2 size,
                   Pivot pivot, Vec2 at) {
  const Vec2 centre = pivot == Pivot::centre ? at : Vec2{at.x, at.y - size.y / 2};
  engine::Image& img = ui::image(parent, name, picture, centre, size);
  img.object().get<engine::RectTransform>()->anchor = kTopLeft;
  img.object().setActive(false);
  return img.object();
}

// The x offsets of a row of three: the middle one first, so one decoration sits in front.
std::array<float, 3> rowOffsets(const TierShape& t) {
  return {0, -t.spread, t.spread};
}

// Height of the tier's front edge at an x offset from its centre: the side's ellipse curves
// up towards the edges, and decorations follow it.
float curve(const TierShape& t, float dx) {
  const float rx = t.size.x / 2 - 6;
  const float k = std::clamp(dx / rx, -1.0f, 1.0f);
  return t.ry * (std::sqrt(1 - k * k) - 1);
}

// One row of three decorations of `picture` round the tier's side, `rowY` below the tier's
// top at the front.
PrepScreen::DecorList sideRow(Object& tier, const TierShape& t, const std::string& name,
                              const std::string& picture, Vec2 size, Pivot pivot, float rowY) {
  PrepScreen::DecorList list;
  const Vec2 s{size.x * t.itemScale, size.y * t.itemScale};
  int k = 0;
  for (float dx : rowOffsets(t))
    list.push_back(&decoration(tier, name + std::to_string(k++), picture, s, pivot,
                               {t.size.x / 2 + dx, rowY + curve(t, dx)}));
  return list;
}

Object& tierObject(Object& root, const std::string& name, const TierShape& t) {
  const Vec2 centre{t.topLeft.x + t.size.x / 2, t.topLeft.y + kAreaTop + t.size.y / 2};
  engine::Image& img = ui::image(root, name, t.picture, centre, t.size);
  img.object().get<engine::RectTransform>()->anchor = kTopLeft;
  img.object().setActive(false);
  return img.object();
}

// The side rows: chocolate pieces high, candies in the middle, a piped cream border standing
// on the plate or the tier below. The fractions are of the side's height at the front.
struct SideLists {
  PrepScreen::DecorList candy, choco, cream;
};
SideLists sideRows(Object& tier, const TierShape& t) {
  const float front = t.face + t.ry, bottom = t.base + t.ry, h = bottom - front;
  SideLists s;
  s.choco = sideRow(tier, t, "choco", "cake/chocolate.svg", {50, 40}, Pivot::bottomCentre,
                    front + 0.28f * h);
  s.candy = sideRow(tier, t, "candy", "cake/candy.svg", {50, 40}, Pivot::centre, front + 0.5f * h);
  s.cream = sideRow(tier, t, "cream", "cake/cream.svg", {50, 45}, Pivot::bottomCentre, bottom + 6);
  return s;
}

void buildBottomTier(Object& root, PrepScreen& prep) {
  const TierShape& t = kBottom;
  Object& tier = tierObject(root, "plainCake2", t);
  prep.plainCake[2] = &tier;
  const float mid = (t.face + t.ry + t.base + t.ry) / 2;
  prep.decorBot.push_back(&decoration(tier, "decor0", "cake/decor0.svg", {360, 72}, Pivot::centre,
                                      {t.size.x / 2, mid + 8}));
  prep.decorBot.push_back(&decoration(tier, "decor1", "cake/garland.svg", {420, 90}, Pivot::centre,
                                      {t.size.x / 2, t.face + t.ry + 34}));
  SideLists s = sideRows(tier, t);
  prep.candyBot = s.candy;
  prep.chocoBot = s.choco;
  prep.creamBot = s.cream;
}

void buildMiddleTier(Object& root, PrepScreen& prep) {
  const TierShape& t = kMiddle;
  Object& tier = tierObject(root, "plainCake1", t);
  prep.plainCake[1] = &tier;
  const float mid = (t.face + t.ry + t.base + t.ry) / 2;
  prep.decorMid.push_back(&decoration(tier, "decor0", "cake/decor0.svg", {290, 58}, Pivot::centre,
                                      {t.size.x / 2, mid + 6}));
  SideLists s = sideRows(tier, t);
  prep.candyMid = s.candy;
  prep.chocoMid = s.choco;
  prep.creamMid = s.cream;
}

void buildTopTier(Object& root, PrepScreen& prep) {
  const TierShape& t = kTop;
  Object& tier = tierObject(root, "plainCake0", t);
  prep.plainCake[0] = &tier;
  const float cx = t.size.x / 2;
  // The top face, back to front: sprinkles, cookies at the rim, candles, ice cream in front.
  Object& sprinkles =
      decoration(tier, "decor0", "cake/decor0.svg", {210, 42}, Pivot::centre, {cx, t.face});
  // The rim places first: the third cookie peeks out from behind the candles.
  const std::array<Vec2, 3> cookieAt{
      {{cx + 88, t.face + 2}, {cx - 88, t.face + 2}, {cx, t.face - 16}}};
  for (int k = 0; k < 3; ++k)
    prep.cookieTop.push_back(&decoration(tier, "cookie" + std::to_string(k), "cake/cookie.svg",
                                         {50, 50}, Pivot::centre, cookieAt[k]));
  Object& candles = decoration(tier, "decor1", "cake/decor1.svg", {150, 75}, Pivot::bottomCentre,
                               {cx, t.face + 1});
  prep.decorTop = {&sprinkles, &candles};
  const std::array<Vec2, 3> iceAt{
      {{cx, t.face + 26}, {cx - 56, t.face + 20}, {cx + 56, t.face + 20}}};
  for (int k = 0; k < 3; ++k)
    prep.icTop.push_back(&decoration(tier, "iceCream" + std::to_string(k), "cake/ice_cream.svg",
                                     {50, 50}, Pivot::bottomCentre, iceAt[k]));
  SideLists s = sideRows(tier, t);
  prep.candyTop = s.candy;
  prep.chocoTop = s.choco;
  prep.creamTop = s.cream;
}

Object& marker(Object& area, int k, float drop) {
  return ui::element(area, "cakeTierPos" + std::to_string(k),
                     {kAreaSize.x / 2, kAreaSize.y / 2 + drop}, {8, 8}, kTopLeft);
}

void buildNoCake(Object& root, PrepScreen& prep) {
  // The empty stand's plate lies where the stand's plate is.
  Object& card = ui::element(root, "noCake", {260, kAreaTop - 80 + 100}, {520, 200}, kTopLeft);
  ui::image(card, "plate", "cake/no_cake.svg", {0, 0}, {520, 200});
  engine::Label& text = ui::label(card, "tNoCake", texts::get("prep.noCake"), {0, -170}, {560, 110},
                                  ui::textSize::body);
  text.bold = true;
  card.setActive(false);
  prep.noCake = &card;
}

}  // namespace

void buildCake(Object& parent, PrepScreen& prep, Vec2 pos, float scale) {
  Object& area = ui::element(parent, "cakeArea", pos, kAreaSize);
  area.scale = {scale, scale, 1};
  prep.cakeArea = &area;

  engine::Image& stand =
      ui::image(area, "cakeStand", "cake/stand.svg", {260, kAreaTop + 60}, {520, 120});
  stand.object().get<engine::RectTransform>()->anchor = kTopLeft;
  stand.object().setActive(false);
  prep.cakeStand = &stand.object();

  prep.cakeTierPos = {&marker(area, 0, kOneTierDrop), &marker(area, 1, kTwoTierDrop),
                      &marker(area, 2, 0)};
  Object& root = ui::element(area, "cakeParentTransform", {kAreaSize.x / 2, kAreaSize.y / 2},
                             kAreaSize, kTopLeft);
  prep.cakeParentTransform = &root;
  buildNoCake(root, prep);
  buildBottomTier(root, prep);
  buildMiddleTier(root, prep);
  buildTopTier(root, prep);
}
