#pragma once
// Designer-set data of the shop floor: where everything stands, in world units (one floor
// cell a unit, y up). The camera shows x 0..16, y 0..9; the floor is cells x 0..15, y 0..4,
// the back wall rises above it. The HUD's top bar covers y 8..9 and the waiter tabs the corner
// x 0..3.4, y 0..2.7, so no place stands there.
#include <array>

#include "engine/math.h"
#include "widgets/world_scale.h"

namespace shoplayout {

// The art's scale, canvas units per world unit, and a canvas length in world units.
using worldscale::pixelsPerUnit;
using worldscale::units;

constexpr engine::Vec3 cameraCentre{8, 4.5f, 0};
constexpr int floorColumns = 16, floorRows = 5;

// A point given in canvas units (x right, y down from the top-left), as the art is laid out.
constexpr engine::Vec3 fromCanvas(float x, float y) {
  return {x / pixelsPerUnit, 9 - y / pixelsPerUnit, 0};
}

// Figures keep this far apart, centre to centre: each body's room is half of it.
constexpr float personalDistance = 0.4f;
constexpr float figureRoom = personalDistance / 2;

// The door on the back wall; pairs appear just in front of it and leave to it.
constexpr engine::Vec3 doorFoot{1.0f, 5.0f, 0};
constexpr engine::Vec3 doorPos{1.0f, 4.45f, 0};

// The six waiting spots along the back wall, front first; the line's waiter spot is at the
// front, so the pair led away walks towards the tables.
// The last spot stays off the door mat.
constexpr std::array<engine::Vec3, 6> linePos{{{6.3f, 4.3f, 0},
                                               {5.5f, 4.3f, 0},
                                               {4.7f, 4.3f, 0},
                                               {3.9f, 4.3f, 0},
                                               {3.1f, 4.3f, 0},
                                               {2.3f, 4.3f, 0}}};
// Where a follower stands beside its customer in the line: in front and to the right, low
// enough that the customer's face shows above the follower's head, and a room away from the
// followers standing behind the upper tables.
constexpr engine::Vec3 followerInLineOffset{0.35f, -0.55f, 0};
// A pair comes in through the door side by side: the companion appears this far beside, and
// far enough in front that both faces show.
constexpr engine::Vec3 companionAtDoor{0.5f, -0.5f, 0};
// A leaving pair goes down the aisle between the tables, then up to the door past the end of
// the line, never through it.
constexpr std::array<engine::Vec3, 2> leaveVia{{{3.9f, 2.6f, 0}, {1.5f, 3.2f, 0}}};
// Where the line's figures stand, followers too, with a figure's room around them: leaving
// pairs keep out of it (x, y of the lower-left corner, width, height).
constexpr engine::Rect lineBand{
    linePos[5].x - personalDistance, linePos[0].y + followerInLineOffset.y - personalDistance,
    linePos[0].x + followerInLineOffset.x - linePos[5].x + 2 * personalDistance,
    floorRows - (linePos[0].y + followerInLineOffset.y - personalDistance)};
// The waiting line's tappable area (centre and size) and its waiter spot.
constexpr engine::Vec2 lineAreaCentre{4.2f, 4.35f}, lineAreaSize{5.4f, 1.3f};
constexpr engine::Vec3 waiterAtLine{7.2f, 4.1f, 0};
constexpr engine::Vec3 secondWaiterAtLine{8.0f, 4.1f, 0};

// Tables: the foot (bottom centre) of each table picture, table0 .. table5, upper row first.
constexpr std::array<engine::Vec3, 6> tableFoot{{{5.1f, 2.45f, 0},
                                                 {8.0f, 2.45f, 0},
                                                 {10.9f, 2.45f, 0},
                                                 {5.1f, 0.4f, 0},
                                                 {8.0f, 0.4f, 0},
                                                 {10.9f, 0.4f, 0}}};
constexpr engine::Vec2 tableSize{units(200), units(150)};
// Relative to a table's foot: the follower's spot behind it, the customer's in front, the two
// seats (front seat behind the table top, back seat on the near side), the dish on the top,
// the number plate and the waiters' spots at the right chair: the second one in front of the
// first and to its right, so that neither covers the other's face.
constexpr engine::Vec3 followerStand{-0.45f, 1.15f, 0};
constexpr engine::Vec3 customerStand{0.35f, -0.3f, 0};
constexpr engine::Vec3 frontSeat{0, 0.62f, 0};
constexpr engine::Vec3 backSeat{0, -0.12f, 0};
// The dish stands to the right of the middle, so the companion seated behind shows its face.
constexpr engine::Vec3 dishOnTable{0.34f, units(150 - 62) - 0.12f, 0};
constexpr engine::Vec3 numberPlate{0, units(150 - 63), 0};
constexpr engine::Vec3 waiterAtTable{1.2f, 0.5f, 0};
constexpr engine::Vec3 secondWaiterAtTable{1.5f, -0.2f, 0};
// The part of a table that figures walk around (centre offset from the foot, size).
constexpr engine::Vec2 tableObstacleCentre{0, 0.5f}, tableObstacleSize{1.55f, 0.75f};

// The kitchen: its back area on the wall at the right, the pass-through counter in front.
constexpr engine::Vec3 kitchenTopLeft = fromCanvas(1360, 200);
constexpr engine::Vec3 counterTopLeft = fromCanvas(1320, 452);
// Plate places on the counter, from the counter's top-left corner (canvas units).
constexpr float counterPlateX0 = 50, counterPlateDX = 100, counterPlateY = 30;
constexpr engine::Vec2 kitchenAreaCentre{13.5f, 5.4f}, kitchenAreaSize{5.2f, 2.2f};
constexpr engine::Vec3 waiterAtKitchen{13.4f, 3.55f, 0};
constexpr engine::Vec3 secondWaiterAtKitchen{12.6f, 3.55f, 0};
// Kitchen lights, one per table index, on the hood above the counter (canvas centre).
constexpr float lightY = 228, lightX0 = 1440, lightDX = 84;

// The two waiter target markers, where the waiters appear.
constexpr std::array<engine::Vec3, 2> waiterStart{{{13.0f, 2.3f, 0}, {14.4f, 2.3f, 0}}};

// Decor on the back wall (canvas units, top-left corners).
constexpr engine::Vec3 windowTopLeft = fromCanvas(520, 250);
constexpr engine::Vec3 neonTopLeft = fromCanvas(630, 132);
constexpr engine::Vec3 menuBoardFoot = fromCanvas(1220, 470);
// Plants and the display case stand on the floor (feet).
constexpr std::array<engine::Vec3, 3> plantFoot{
    {{0.45f, 3.3f, 0}, {15.5f, 3.1f, 0}, {3.75f, 0.1f, 0}}};
constexpr engine::Vec3 displayCaseFoot{14.3f, 0.15f, 0};

}  // namespace shoplayout
