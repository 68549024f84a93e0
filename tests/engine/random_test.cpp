/*
 * Checks the integer and float forms of Random::range: results stay within bounds, an empty or
 * reversed range returns its lower bound, and a small range is covered evenly enough. With
 * libstdc++, a further test runs Random beside std::mt19937 from the same seed and demands equal
 * results over one long mixed sequence, so a single extra or missing draw shows up in what
 * follows.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

using engine::Random;

namespace {

struct IntCase {
  int lo, hi;
};
struct FloatCase {
  float lo, hi;
};

// The upper bound is exclusive. INT_MIN..INT_MAX and -1..INT_MAX span more values than an int can
// count, so a width computed as a plain int would overflow.
constexpr IntCase kIntCases[] = {{0, 1}, {0, 2}, {0, 4}, {0, 7}, {-5, 5}, {3, 1000},
                                 {0, 1 << 30}, {INT_MIN, INT_MAX}, {-1, INT_MAX}};
constexpr FloatCase kFloatCases[] = {{0.0f, 1.0f}, {-2.5f, 2.5f}, {0.1f, 0.3f}, {100.0f, 1e6f}};

TEST(Random, StaysInItsRangesAndEmptyRangesGiveTheLowerBound) {
  Random r(7);
  for (const auto& c : kIntCases) {
    for (int i = 0; i < 2000; ++i) {
      const int v = r.range(c.lo, c.hi);
      ASSERT_GE(v, c.lo);
      ASSERT_LT(v, c.hi);
    }
  }
  for (const auto& c : kFloatCases) {
    for (int i = 0; i < 2000; ++i) {
      const float v = r.range(c.lo, c.hi);
      ASSERT_GE(v, c.lo);
      // Float results may equal the upper bound, because rounding can reach it.
      ASSERT_LE(v, c.hi);
    }
  }
  EXPECT_EQ(r.range(4, 4), 4);
  EXPECT_EQ(r.range(4, -3), 4);
  EXPECT_EQ(r.range(2.0f, 1.0f), 2.0f);
}

TEST(Random, EveryValueOfASmallRangeComesUp) {
  Random r(11);
  int seen[6] = {};
  for (int i = 0; i < 600; ++i) ++seen[r.range(0, 6)];
  // 600 draws over 6 values average 100 each, and the fixed seed makes the counts repeatable.
  for (int n : seen) EXPECT_GT(n, 50);
}

#ifdef __GLIBCXX__
// Seeded runs made before the game mapped its own ranges used GCC's distributions: the numbers
// must stay the same, draw for draw.
TEST(Random, GivesTheNumbersOfGccsDistributions) {
  for (std::uint32_t seed : {1u, 5489u, 20261224u}) {
    Random ours(seed);
    std::mt19937 gen(seed);
    for (int round = 0; round < 300; ++round) {
      for (const auto& c : kIntCases) {
        // The standard distribution includes its upper bound, hence hi - 1.
        ASSERT_EQ(ours.range(c.lo, c.hi), std::uniform_int_distribution<int>(c.lo, c.hi - 1)(gen))
            << "seed " << seed << " range " << c.lo << ".." << c.hi;
      }
      for (const auto& c : kFloatCases) {
        ASSERT_EQ(ours.range(c.lo, c.hi), std::uniform_real_distribution<float>(c.lo, c.hi)(gen))
            << "seed " << seed << " range " << c.lo << ".." << c.hi;
      }
    }
  }
}
#endif

}  // namespace
