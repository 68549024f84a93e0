#include "engine/platform/window_size.h"

#include <gtest/gtest.h>

namespace engine::platform {
namespace {

TEST(WindowSize, ARememberedSizeThatFitsIsKeptElseTheCanvasShapeFillsPartOfTheScreen) {
  struct Case {
    WindowSize remembered, usable, expected;
  };
  const Case cases[] = {
      {{0, 0}, {1920, 1200}, {1536, 864}},  // first start: 80 % of the screen, 16:9
      {{0, 0}, {1366, 728}, {1035, 582}},   // a wide laptop screen: the height decides
      {{1000, 900}, {1920, 1050}, {1000, 900}},
      {{2560, 1440}, {1920, 1050}, {1493, 840}},  // left on a bigger screen than this one
      {{300, 200}, {1920, 1050}, {640, 360}},     // never below the minimum
      {{0, 0}, {800, 400}, {640, 360}},           // a tiny screen still gets the minimum
      {{0, 0}, {0, 0}, {1280, 720}},              // the screen is unknown
      {{1600, 900}, {0, 0}, {1600, 900}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.remembered.width) + "x" + std::to_string(c.remembered.height) +
                 " on " + std::to_string(c.usable.width) + "x" + std::to_string(c.usable.height));
    EXPECT_EQ(openingWindowSize(c.remembered, c.usable), c.expected);
  }
}

}  // namespace
}  // namespace engine::platform
