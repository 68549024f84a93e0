#pragma once
// The scale the world's art is drawn at: 120 canvas units to a world unit (one floor cell).
// The shop's camera shows the world at it, and world pictures are sized by it.

namespace worldscale {

constexpr float pixelsPerUnit = 120;  // canvas units per world unit

// A canvas length in world units.
constexpr float units(float canvas) {
  return canvas / pixelsPerUnit;
}

}  // namespace worldscale
