#pragma once
// What the shop day tells the screens above it. The HUD listens to these instead of the day
// controller and the waiter commands writing its widgets.
#include "engine/event.h"
#include "state/enums.h"

struct DayEvents {
  engine::Event<> opened;                      // the intro is over: the HUD fills itself
  engine::Event<int, Character> waiterChosen;  // waiter slot 0 or 1, who works in it today
  engine::Event<int> waiterSelected;           // the slot that floor taps now steer
  engine::Event<int, Carrying> waiterCarries;  // waiter slot, what it carries now
  engine::Event<> clockTicked;                 // the day clock's text changed
  engine::Event<int, int> customerServed;      // customers served today, money earned today
  engine::Event<> nobodySelected;              // the floor was tapped before a waiter was picked
  engine::Event<> recorded;                    // the day's end is recorded and saved
};
