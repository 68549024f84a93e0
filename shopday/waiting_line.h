#pragma once
// The waiting line by the door: up to six pairs on its spots, front first. Only the day
// controller changes it: a pair that comes in joins at the back, the front pair leaves with a
// waiter, and those behind move up a spot.
#include <cstddef>
#include <vector>

#include "shopday/place.h"

class CustomerPair;

class WaitingLine : public Place {
 public:
  std::vector<engine::Object*> spots;  // front first

  const std::vector<CustomerPair*>& pairs() const { return pairs_; }
  bool empty() const { return pairs_.empty(); }
  std::size_t size() const { return pairs_.size(); }

  // The pair walks to the first free spot; false when every spot is taken.
  bool join(CustomerPair& pair);
  // The front pair leaves the line and the others move up; null when nobody waits.
  CustomerPair* takeFront();

 private:
  std::vector<CustomerPair*> pairs_;  // front first; pair k stands at spots[k]
};
