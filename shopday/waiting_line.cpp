/*
 * Keeps pairs_ packed from index 0: a joining pair takes the next unused spot behind the last one,
 * and removing the front shifts everyone else one index lower.
 */
#include "shopday/waiting_line.h"

#include "shopday/customer_pair.h"

bool WaitingLine::join(CustomerPair& pair) {
  if (pairs_.size() >= spots.size()) return false;
  pair.waitAt(*spots[pairs_.size()], pairs_.empty() ? nullptr : pairs_.back());
  pairs_.push_back(&pair);
  return true;
}

CustomerPair* WaitingLine::takeFront() {
  if (pairs_.empty()) return nullptr;
  CustomerPair* front = pairs_.front();
  pairs_.erase(pairs_.begin());
  for (std::size_t k = 0; k < pairs_.size(); ++k)
    pairs_[k]->waitAt(*spots[k], k ? pairs_[k - 1] : nullptr);
  return front;
}
