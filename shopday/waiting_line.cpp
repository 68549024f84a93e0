#include "shopday/waiting_line.h"

#include "shopday/customer_pair.h"

bool WaitingLine::join(CustomerPair& pair) {
  if (pairs_.size() >= spots.size()) return false;
  pairs_.push_back(&pair);
  pair.waitAt(*spots[pairs_.size() - 1]);
  return true;
}

CustomerPair* WaitingLine::takeFront() {
  if (pairs_.empty()) return nullptr;
  CustomerPair* front = pairs_.front();
  pairs_.erase(pairs_.begin());
  for (std::size_t k = 0; k < pairs_.size(); ++k) pairs_[k]->waitAt(*spots[k]);
  return front;
}
