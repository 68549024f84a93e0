#pragma once
// A customer and its companion, who come in, wait, are led, sit, eat, pay and leave as one.
// Their life, step by step:
//
//   inLine   they wait on a spot of the line, the companion beside the customer;
//   led      they follow the waiter who took them from the line;
//   atTable  the waiter showed them a free table: they walk to it and sit down, and the
//            kitchen cooks their dish;
//   eating   their dish was served; when the meal is over they pay;
//   leaving  they stand up once nobody stands in their way, free the table and walk out of the
//            door, where they go.
//
// The day controller makes a pair when it comes in and moves it on; its behaviour rides on the
// customer's object.
#include <vector>

#include "engine/behaviour.h"

namespace engine {
class Object;
}

class Customer;
class DayController;
class Table;

class CustomerPair : public engine::Behaviour {
 public:
  enum class State { inLine, led, atTable, eating, leaving };

  CustomerPair(Customer& customer, Customer& companion, DayController& day);

  State state() const { return state_; }
  Customer& customer() const { return customer_; }
  Customer& companion() const { return companion_; }
  // The table they were led to, once they are.
  Table* table() const { return table_; }
  // Seconds of game time they have eaten so far.
  float eaten() const { return eaten_; }

  // In line, on `spot`; the companion stands beside the customer. They step up to it once the
  // pair `ahead` (if any) stands on its own spot and theirs has room for both.
  void waitAt(engine::Object& spot, const CustomerPair* ahead);
  // In line and standing on the spot it was given last.
  bool onItsSpot() const;
  // Led by the waiter `waiter`.
  void follow(engine::Object& waiter);
  // Shown to `table`: they walk to their places there and sit down.
  void goTo(Table& table);
  // Their dish is on the table: they eat, pay and leave.
  void eat();

 private:
  // Nobody in the line stops halfway, pressed against the pair ahead: the pair waits where it
  // stands until the way up is clear, then walks.
  engine::Task stepUpTo(engine::Object& spot, const CustomerPair* ahead);
  engine::Task eatPayAndLeave();
  engine::Task walkOut();

  Customer& customer_;
  Customer& companion_;
  DayController& day_;
  State state_ = State::inLine;
  Table* table_ = nullptr;
  engine::Object* spot_ = nullptr;  // in line: the spot given last
  float eaten_ = 0;                 // seconds of the meal so far
};
