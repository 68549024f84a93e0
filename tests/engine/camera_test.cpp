/*
 * Checks that a camera maps world points to pixels and back, and that disabling it leaves no main
 * camera.
 */
#include "engine/camera.h"

#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/runtime.h"

using namespace engine;

namespace {

TEST(Camera, ScreenAndWorldAreInverseAndYFlips) {
  Runtime rt;
  Object& o = createObject("Main Camera");
  o.position = {3, 2, -10};
  auto& cam = o.add<Camera>();
  cam.pixelsPerUnit = 100;
  EXPECT_EQ(Camera::main(), &cam);
  EXPECT_EQ(cam.worldToScreen({3, 2, 0}), (Vec2{960, 540}));
  // One unit right and up at 100 pixels per unit: 960 + 100 = 1060, and 540 - 100 = 440.
  EXPECT_EQ(cam.worldToScreen({4, 3, 0}), (Vec2{1060, 440}));
  Vec3 w = cam.screenToWorld({1060, 440});
  EXPECT_FLOAT_EQ(w.x, 4);
  EXPECT_FLOAT_EQ(w.y, 3);
  EXPECT_EQ(w.z, 0);
  cam.setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
