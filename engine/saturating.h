#pragma once
// Integer arithmetic for numbers that grow with play (money, stock, the day counter): at the
// limits of int they stop there instead of overflowing.
#include <limits>

namespace engine {

inline int saturatingAdd(int a, int b) {
  int sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

inline int saturatingMul(int a, int b) {
  int product;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a > 0) == (b > 0) ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace engine
