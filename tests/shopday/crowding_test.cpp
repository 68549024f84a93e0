// The floor over a busy day: each pair in the line on a spot of its own, leaving pairs in a
// lane clear of the line, and the two waiters never on one spot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "scenes/shop_layout.h"
#include "shopday/customer.h"
#include "shopday/customer_pair.h"
#include "shopday/waiter.h"
#include "tests/shopday/shop_session.h"

namespace {
namespace L = shoplayout;

float distance(engine::Vec3 a, engine::Vec3 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}
engine::Vec3 at(const engine::Behaviour& b) {
  return b.object().worldPosition();
}
bool standing(const engine::Behaviour& b) {
  return b.object().get<engine::PathAgent>()->velocity().length() < 0.01f;
}

// What is wrong with the line now: a pair standing between spots, two pairs on one spot, a
// companion away from its customer.
std::string lineFault(ShopSession& s) {
  const WaitingLine& line = s.line();
  for (const CustomerPair* pair : line.pairs()) {
    const Customer& customer = pair->customer();
    if (!standing(customer)) continue;
    float off =
        distance(at(customer), s.level().doorPos->worldPosition());  // just in, waiting for a spot
    for (const auto* spot : line.spots)
      off = std::min(off, distance(at(customer), spot->worldPosition()));
    if (off > 0.25f) return "a pair stands between the spots";
    for (const CustomerPair* other : line.pairs())
      if (other != pair && standing(other->customer()) &&
          distance(at(customer), at(other->customer())) < 0.6f)
        return "two pairs stand on one spot";
    if (pair->onItsSpot() && standing(pair->companion()) &&
        distance(at(pair->companion()), customer.companionSpot->worldPosition()) > 0.25f)
      return "a companion stands away from its customer";
  }
  return {};
}

// A leaving figure that stood up behind an upper table starts beside the line's companions;
// once out of the line's band it never comes back in.
std::string laneFault(std::set<const Customer*>& outOfTheLine) {
  for (const CustomerPair* pair : engine::findObjectsOfType<CustomerPair>()) {
    for (const Customer* figure : {&pair->customer(), &pair->companion()}) {
      if (pair->state() != CustomerPair::State::leaving) {
        outOfTheLine.erase(figure);  // a new figure may come where a gone one was
        continue;
      }
      if (!L::lineBand.contains(at(*figure).xy()))
        outOfTheLine.insert(figure);
      else if (outOfTheLine.contains(figure))
        return "a leaving pair walks through the line";
    }
  }
  return {};
}

std::string waiterFault(ShopSession& s) {
  const Waiter& first = s.waiter(0);
  const Waiter& second = s.waiter(1);
  if (distance(at(first), at(second)) < L::personalDistance - 0.02f) return "the waiters overlap";
  std::vector<Place*> places{s.level().line, s.level().kitchen};
  places.insert(places.end(), s.level().tables.begin(), s.level().tables.end());
  // A waiter standing where it was sent stands on its own spot of that place.
  for (int w = 0; w < 2; ++w) {
    const Waiter& waiter = s.waiter(w);
    if (!standing(waiter) || distance(at(waiter), waiter.target->worldPosition()) > 0.3f) continue;
    for (const Place* place : places)
      if (distance(at(waiter), place->waiterSpots[1 - w]->worldPosition()) < 0.25f)
        return "a waiter stands on the other's spot at " + place->object().name();
  }
  return {};
}
}  // namespace

TEST(Crowding, BusyDayKeepsEveryoneOnTheirOwnSpotAndOutOfTheLine) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  std::size_t longestLine = 0;
  int leavingSeen = 0;
  std::set<const Customer*> outOfTheLine;
  // The line fills for 30 s before the waiters start, then they work it down.
  for (int look = 0; look < 1200 && !s.level().levelCompleted; ++look) {
    if (look >= 300) {
      ASSERT_TRUE(s.steer());
    }
    for (int f = 0; f < 6; ++f) {
      s.frames(1);
      longestLine = std::max(longestLine, s.line().size());
      for (const CustomerPair* pair : engine::findObjectsOfType<CustomerPair>())
        leavingSeen += pair->state() == CustomerPair::State::leaving;
      for (const std::string& fault : {lineFault(s), laneFault(outOfTheLine), waiterFault(s)})
        ASSERT_EQ(fault, "") << "at " << look / 10.0f << " s";
    }
  }
  EXPECT_GE(longestLine, 5u);
  EXPECT_GT(leavingSeen, 0);
  EXPECT_GT(s.level().numOfCustomersServed, 5);
}
