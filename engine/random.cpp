#include "engine/random.h"

#include <cmath>

namespace engine {

// The mapping to ranges is our own rather than the standard distributions', whose numbers differ
// between standard libraries: this way the same seed plays the same game in every build. The
// arithmetic is the one GCC's library uses, so runs seeded before keep their numbers.

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Multiply-and-shift with rejection: an unbiased value below `span` from one 32-bit draw,
  // rarely more.
  std::uint64_t product = static_cast<std::uint64_t>(gen_()) * span;
  auto low = static_cast<std::uint32_t>(product);
  const auto span32 = static_cast<std::uint32_t>(span);
  if (low < span32) {
    const std::uint32_t threshold = (0u - span32) % span32;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(gen_()) * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                          static_cast<std::int64_t>(product >> 32));
}

float Random::range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // One 32-bit draw scaled into [0, 1); a draw that rounds up to 1 becomes the float below it.
  float unit = static_cast<float>(gen_()) / 4294967296.0f;
  if (unit >= 1.0f) unit = std::nextafter(1.0f, 0.0f);
  const float scaled = unit * (maxInclusive - minInclusive);
  return scaled + minInclusive;
}

}  // namespace engine
