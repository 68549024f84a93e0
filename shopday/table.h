#pragma once
// One of the six tables: where a led pair stands and sits, the dish it is served on its
// plate, and the number tag that shows while no dish stands there.
#include <array>

#include "engine/templates.h"
#include "shopday/place.h"

class CustomerPair;

class Table : public Place {
 public:
  int number = 0;                               // 0..5; its tag reads number + 1
  std::array<engine::Object*, 2> standSpots{};  // [0] the companion's, [1] the customer's
  std::array<engine::Object*, 2> seats{};       // [0] the front seat (companion), [1] the back
  engine::Object* dishSpot = nullptr;
  engine::Object* plate = nullptr;
  engine::Object* numberTag = nullptr;

  // A pair was led here and has not yet stood up to leave.
  bool taken() const { return taken_; }
  // The pair led here last, until it has gone out of the door.
  CustomerPair* pair() const { return pair_; }
  // The dish served, while it stands here.
  engine::Object* dish() const { return dish_; }

  void seat(CustomerPair& pair);
  // The dish on its plate in place of the number tag.
  void serve(const engine::Template& dish);
  // The meal is over: dish and plate go, the number tag shows again.
  void clear();
  // The pair stood up: the table takes the next one.
  void free() { taken_ = false; }
  // The pair went out of the door.
  void left(const CustomerPair& pair);

 private:
  bool taken_ = false;
  CustomerPair* pair_ = nullptr;
  engine::Object* dish_ = nullptr;
};
