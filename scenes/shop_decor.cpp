/*
 * Builds the pictures around the café floor and hands those that change during play to
 * DecorManager. Each part hangs its pieces from a marker or places them straight in the room, then
 * stores pointers, picture names and colours in the manager's lists, where the position in a list
 * stands for a table, a character or a slot of the display case. The kitchen lamps go back to the
 * caller instead. The lists are appended to, so building twice into one manager would double them.
 */
#include "scenes/shop_decor.h"

#include <string>

#include "engine/animator.h"
#include "scenes/shop_layout.h"
#include "scenes/shop_templates.h"
#include "shopday/decor_manager.h"
#include "shopday/shop_colours.h"
#include "shopday/window_cars.h"
#include "state/character_texts.h"
#include "widgets/world_sprite.h"

namespace {
namespace L = shoplayout;
using engine::Vec3;

// Drawing orders: the wall at the back, its furniture, then the floor's figures (10, y sorted),
// the counter's dishes, and the display case at the very front of the room.
constexpr int wallOrder = -20, wallDecorOrder = -15, streetOrder = -14, carOrder = -13,
              windowOrder = -12, neonBoardOrder = -11, haloOrder = -10, neonOrder = -9,
              counterOrder = 5, counterPlateOrder = 6, counterFoodOrder = 7, lightOrder = -8,
              standingOrder = 10, caseOrder = 14, caseCakeOrder = 15, caseFrontOrder = 16;

// Table indices start at 0 and the printed numbers at 1: index 0 gives shop/table_num_1.svg.
std::string tableNumberPicture(int tableIdx) {
  return "shop/table_num_" + std::to_string(tableIdx + 1) + ".svg";
}

// A canvas offset (x right, y down) as a world offset.
constexpr Vec3 down(float x, float y) {
  // World y grows upwards, so y changes sign: down(0, 6) lies below its origin and down(-110, -64)
  // to the left and above.
  return {L::units(x), -L::units(y), 0};
}

// Glass opening of the window (canvas units from its top-left) and the car's road line.
constexpr float glassLeft = 20, glassRight = 500, carWheelsY = 200, carScale = 0.75f;

// One pass of a car along the road line. The tracks find their sprite by name, so `car` must be
// the name buildWindow gives the child object.
engine::AnimationClip carClip(const std::string& car, const std::string& endCall, bool rightwards) {
  // Half the drawn width, 200 * 0.75 / 2 = 75, keeps the whole car within the glass: rightwards
  // its centre goes from 20 + 75 = 95 to 500 - 75 = 425, leftwards the reverse.
  const float half = 100 * carScale;
  const Vec3 from = down(rightwards ? glassLeft + half : glassRight - half, carWheelsY);
  const Vec3 to = down(rightwards ? glassRight - half : glassLeft + half, carWheelsY);
  const float fade = 0.5f;
  engine::AnimationClip clip;
  clip.name = car;
  clip.length = carPassTime;
  clip.loop = false;
  clip.tracks.push_back(
      {car, engine::AnimProperty::position, {{0, from}, {carPassTime, to}}, {}, {}});
  // The car starts and stops inside the glass and would pop in and out without a fade. With a pass
  // of 4 seconds it is fully visible from 0.5 to 3.5 and clear again at 4.
  clip.tracks.push_back({car,
                         engine::AnimProperty::alpha,
                         {},
                         {{0, {1, 1, 1, 0}},
                          {fade, {1, 1, 1, 1}},
                          {carPassTime - fade, {1, 1, 1, 1}},
                          {carPassTime, {1, 1, 1, 0}}},
                         {}});
  // The end call shares its time with the last alpha key, so the pass is reported over only once
  // the car has faded out.
  clip.events.push_back({carPassTime, endCall});
  return clip;
}

// Keeps both cars transparent between passes. Positions are left alone, since a pass sets its own
// starting point with its key at time 0.
engine::AnimationClip parkedClip() {
  engine::AnimationClip clip;
  clip.name = "noCar";
  clip.length = 1;
  for (const char* car : {"carRed", "carBlack"})
    clip.tracks.push_back({car, engine::AnimProperty::alpha, {}, {{0, {1, 1, 1, 0}}}, {}});
  return clip;
}

void buildWindow(engine::Object& root, DecorManager& decor) {
  engine::Object& window = marker(root, "window", L::windowTopLeft);
  still(worldSprite(window, "street", "shop/street.svg", down(10, 10), {500, 200}, pivot::topLeft,
                    streetOrder));
  auto& red = worldSprite(window, "carRed", "shop/car_red.svg", down(glassLeft, carWheelsY),
                          {200, 90}, pivot::bottomCentre, carOrder);
  auto& black = worldSprite(window, "carBlack", "shop/car_black.svg", down(glassLeft, carWheelsY),
                            {200, 90}, pivot::bottomCentre, carOrder);
  // The clips drive position and alpha only, so the scale set here holds through every pass. Alpha
  // starts at 0 to keep the cars unseen until a pass fades them in.
  for (auto* car : {&red, &black}) {
    car->object().scale = {carScale, carScale, 1};
    car->color = {1, 1, 1, 0};
  }
  // The pivot is at the middle of the picture's width, so mirroring turns the car round without
  // shifting it.
  black.object().scale.x = -carScale;  // the black car drives the other way
  still(
      worldSprite(window, "frame", "shop/window.svg", {}, {520, 220}, pivot::topLeft, windowOrder));

  auto& anim = window.add<engine::Animator>();
  anim.states.push_back(
      {"redCar", {{"isRedCar", true}}, carClip("carRed", "SetRedCarFalse", true)});
  anim.states.push_back(
      {"blackCar", {{"isBlackCar", true}}, carClip("carBlack", "SetBlackCarFalse", false)});
  // The resting state asks for no flag, while each car state asks for its own.
  anim.states.push_back({"noCar", {}, parkedClip()});
  window.add<WindowCars>();
  decor.window = &window;
}

// The halo is centred on the board, at (150, 55) of 300 by 110, and being 360 by 170 it reaches 30
// units past every edge.
void buildNeonSign(engine::Object& root, DecorManager& decor) {
  engine::Object& sign = marker(root, "neonSign", L::neonTopLeft);
  still(worldSprite(sign, "board", "shop/neon_board.svg", {}, {300, 110}, pivot::topLeft,
                    neonBoardOrder));
  // The sign changes colour once a second: each change paints the backdrop again.
  decor.neonSignHalo = &still(worldSprite(sign, "neonSignHalo", "shop/neon_halo.svg", down(150, 55),
                                          {360, 170}, pivot::centre, haloOrder));
  decor.neonSignExpand = &still(worldSprite(sign, "neonSignExpand", "shop/neon_sign.svg", {},
                                            {300, 110}, pivot::topLeft, neonOrder));
  // Both lists grow in the same turn, so one index gives a colour and the halo that belongs to it.
  for (int c = 0; c < kCharCount; ++c) {
    decor.neonSignColor.push_back(shopcolours::charColour[c]);
    decor.neonSignHaloColor.push_back(shopcolours::halo(shopcolours::charColour[c]));
  }
  decor.signColorSwitchTime = 1.0f;
}

void buildMenuBoard(engine::Object& root, DecorManager& decor) {
  engine::Object& board = marker(root, "menuBoard", L::menuBoardFoot);
  still(worldSprite(board, "board", "shop/menu_board.svg", {}, {220, 300}, pivot::bottomCentre,
                    wallDecorOrder));
  // Offsets count from the board's foot: its top-left corner is at (-110, -300), and the content
  // sits 20 in and 18 down from there. At 180 wide it leaves 20 free on the right as well.
  decor.menuBoardInfo = &still(worldSprite(board, "menuBoardInfo", "", down(-110 + 20, -300 + 18),
                                           {180, 240}, pivot::topLeft, wallDecorOrder + 1));
  for (int c = 0; c < kCharCount; ++c)
    decor.menuBoardContent.push_back("shop/menu_" + std::string(texts::charIds[c]) + ".svg");
}

// Lamps, ready marks, plates, dishes and number tags are all pushed in index order, so index i
// means the same table in each list. Changing one loop's count or order would break that match.
ShopDecor buildKitchen(engine::Object& root, DecorManager& decor) {
  ShopDecor out;
  still(worldSprite(root, "kitchenBack", "shop/kitchen.svg", L::kitchenTopLeft, {560, 260},
                    pivot::topLeft, wallDecorOrder));
  for (int i = 0; i < 6; ++i) {
    auto& light = worldSprite(
        root, "cookingProgressLights" + std::to_string(i), "shop/kitchen_light.svg",
        L::fromCanvas(L::lightX0 + L::lightDX * i, L::lightY), {50, 50}, pivot::centre, lightOrder);
    light.color = shopcolours::cookingProgress[2];
    light.still = true;  // changes colour only when an order starts or finishes cooking
    out.kitchenLights.push_back(&light);
    // A ready dish is told by more than the colour: its table number on the lamp and a tick.
    engine::Object& mark = marker(light.object(), "readyMark", {});
    still(worldSprite(mark, "readyNumber", tableNumberPicture(i), {}, {36, 28}, pivot::centre,
                      lightOrder + 1));
    still(worldSprite(mark, "readyTick", "ui/check.svg", down(20, 18), {26, 26}, pivot::centre,
                      lightOrder + 2));
    // Switching off the parent object hides the number and the tick together.
    mark.setActive(false);
    decor.readyMarks.push_back(&mark);
  }
  engine::Object& counter = marker(root, "counterTop", L::counterTopLeft);
  still(worldSprite(counter, "counter", "shop/counter.svg", {}, {600, 110}, pivot::topLeft,
                    counterOrder));
  for (int i = 0; i < 6; ++i) {
    // Plate centres run from 50 to 550 along the 600 wide counter; plates 70 wide leave gaps of
    // 30.
    const Vec3 place = down(L::counterPlateX0 + L::counterPlateDX * i, L::counterPlateY);
    auto& plate = worldSprite(counter, "counterPlate" + std::to_string(i), "shop/counter_plate.svg",
                              place, {70, 30}, pivot::centre, counterPlateOrder);
    // The dish hangs from its bottom edge, 6 units below the plate's centre, so it appears to
    // stand on the plate. The picture given here is only a first one, hidden until the dish is
    // enabled.
    auto& dish = worldSprite(counter, "counterFood" + std::to_string(i), cakePicture(Character::me),
                             place + down(0, 6), {72, 64}, pivot::bottomCentre, counterFoodOrder);
    // Plate and dish are single sprites, so their renderers are switched; the tag below has two
    // sprites and is switched as an object.
    plate.setEnabled(false);
    dish.setEnabled(false);
    plate.still = dish.still = true;  // they come and go with the orders
    decor.counterPlate.push_back(&plate);
    decor.counterFood.push_back(&dish);
    // The waiting dish's table number, on a tag on the counter's front.
    engine::Object& tag = marker(counter, "counterNumber" + std::to_string(i), place + down(0, 44));
    still(worldSprite(tag, "tag", "signs/counter_tag.svg", {}, {44, 34}, pivot::centre,
                      counterFoodOrder));
    still(worldSprite(tag, "number", tableNumberPicture(i), {}, {36, 28}, pivot::centre,
                      counterFoodOrder + 1));
    tag.setActive(false);
    decor.counterNumber.push_back(&tag);
  }
  return out;
}

// The cakes are drawn between the case and its front, orders 14, 15 and 16, so the front covers
// them.
void buildDisplayCase(engine::Object& root, DecorManager& decor) {
  engine::Object& glass = marker(root, "displayCase", L::displayCaseFoot);
  still(worldSprite(glass, "case", "shop/display_case.svg", {}, {360, 200}, pivot::bottomCentre,
                    caseOrder));
  for (int i = 0; i < 3; ++i) {
    // Cakes stand at -110, 0 and 110 from the middle, 64 above the foot; 81 wide, they leave 29
    // between them.
    auto& cake =
        worldSprite(glass, "displayCake" + std::to_string(i), "", down(-110 + 110 * i, -64),
                    {81, 72}, pivot::bottomCentre, caseCakeOrder);
    cake.setEnabled(false);
    cake.still = true;
    decor.displayCake.push_back(&cake);
  }
  still(worldSprite(glass, "caseFront", "shop/display_case_front.svg", {}, {360, 200},
                    pivot::bottomCentre, caseFrontOrder));
  // Filled in Character order, so a character's value is the index of its cake picture.
  for (int c = 0; c < kCharCount; ++c)
    decor.spriteCake.push_back(cakePicture(static_cast<Character>(c)));
}

void buildRoom(engine::Object& root) {
  still(worldSprite(root, "wallBack", "shop/wall_back.svg", L::fromCanvas(0, 0), {1920, 480},
                    pivot::topLeft, wallOrder));
  still(worldSprite(root, "door", "shop/door.svg", L::doorFoot, {160, 240}, pivot::bottomCentre,
                    wallDecorOrder));
  // Order 1 puts the rug above the floor boards and below the figures, which walk over it at order
  // 10.
  still(worldSprite(root, "rug", "shop/rug.svg", L::doorPos + Vec3{0, 0.1f, 0}, {200, 100},
                    pivot::centre, 1));
  // Plants share the figures' order and are sorted with them by y, so a figure can pass behind or
  // in front. Their feet come from the same table as the plant obstacles in the floor, which keeps
  // picture and collider together.
  for (size_t i = 0; i < L::plantFoot.size(); ++i)
    worldSprite(root, "plant" + std::to_string(i), "shop/plant.svg", L::plantFoot[i], {90, 150},
                pivot::bottomCentre, standingOrder, true);
}
}  // namespace

ShopDecor buildShopDecor(engine::Object& root, DecorManager& decor) {
  engine::Object& room = root.addChild("decor");
  buildRoom(room);
  buildWindow(room, decor);
  buildNeonSign(room, decor);
  buildMenuBoard(room, decor);
  // The returned pointers refer to sprites living under `root`, so they are good only as long as
  // those objects are.
  ShopDecor out = buildKitchen(room, decor);
  buildDisplayCase(room, decor);
  return out;
}
