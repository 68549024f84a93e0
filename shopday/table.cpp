/*
 * Switches a table between its number tag and a served dish, and remembers the pair it belongs to.
 */
#include "shopday/table.h"

#include "engine/object.h"

void Table::seat(CustomerPair& pair) {
  taken_ = true;
  pair_ = &pair;
}

void Table::serve(const engine::Template& dish) {
  if (numberTag) numberTag->setActive(false);
  if (plate) plate->setActive(true);
  if (dish && dishSpot) dish_ = &engine::instantiateAt(dish, dishSpot->worldPosition(), dishSpot);
}

void Table::clear() {
  if (plate) plate->setActive(false);
  if (numberTag) numberTag->setActive(true);
  if (dish_) dish_->remove();
  dish_ = nullptr;
}

// free() lets a new pair be seated before the old one is out of the door, so only the pair still
// on record is forgotten.
void Table::left(const CustomerPair& pair) {
  if (pair_ == &pair) pair_ = nullptr;  // never keep a removed pair
}
