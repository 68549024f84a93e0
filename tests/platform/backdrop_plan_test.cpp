#include "engine/platform/backdrop_plan.h"

#include <gtest/gtest.h>

namespace engine::platform {
namespace {

using Indices = std::vector<size_t>;

DrawPicture picture(const char* name, Rect dst, bool still = true) {
  DrawPicture p;
  p.picture = name;
  p.dst = dst;
  p.still = still;
  return p;
}

// The plan for `frame` after a frame that showed the same pictures.
BackdropPlan planSettled(const std::vector<DrawItem>& frame) {
  std::vector<DrawPicture> previous;
  collectStill(frame, previous);
  return planBackdrop(frame, previous);
}

TEST(BackdropPlan, StillPicturesJoinTheLayerOnceTheyStayedTheSameForAFrame) {
  std::vector<DrawItem> frame{picture("wall", {0, 0, 1920, 480}),
                              picture("figure", {100, 400, 100, 170}, false),
                              picture("floor", {0, 480, 1920, 600})};
  // The first frame has nothing to compare with.
  BackdropPlan first = planBackdrop(frame, {});
  EXPECT_EQ(first.layer, Indices{});
  EXPECT_EQ(first.live, (Indices{0, 1, 2}));

  // The floor lies under the figure drawn before it, so it stays live with it.
  BackdropPlan settled = planSettled(frame);
  EXPECT_EQ(settled.layer, Indices{0});
  EXPECT_EQ(settled.live, (Indices{1, 2}));

  // A picture that changed (the neon sign switching colour) is live for a frame.
  std::vector<DrawPicture> before;
  collectStill(frame, before);
  std::get<DrawPicture>(frame[0]).tint = Color::hex(0xff0000);
  EXPECT_EQ(planBackdrop(frame, before).layer, Indices{});
}

TEST(BackdropPlan, ALivePictureKeepsOnlyTheStillOnesItOverlapsOutOfTheLayer) {
  // The street, a car passing in the window, the window frame over it, and the floor below.
  std::vector<DrawItem> frame{picture("street", {530, 260, 500, 200}),
                              picture("car", {600, 340, 150, 70}, false),
                              picture("window", {520, 250, 520, 220}),
                              picture("floor", {0, 480, 1920, 600})};
  BackdropPlan plan = planSettled(frame);
  EXPECT_EQ(plan.layer, (Indices{0, 3}));
  EXPECT_EQ(plan.live, (Indices{1, 2}));

  // Touching edges count as overlapping: filtering may reach a pixel over.
  frame[3] = picture("floor", {0, 470.5f, 1920, 600});
  EXPECT_EQ(planSettled(frame).layer, Indices{0});

  // A picture turned about its centre reaches beyond its rectangle.
  frame[1] = picture("car", {600, 320, 200, 140}, false);
  frame[3] = picture("floor", {0, 480, 1920, 600});
  EXPECT_EQ(planSettled(frame).layer, (Indices{0, 3}));
  std::get<DrawPicture>(frame[1]).rotation = 45;
  EXPECT_EQ(planSettled(frame).layer, Indices{0});
}

TEST(BackdropPlan, NothingAfterTextOrShapesJoinsTheLayer) {
  DrawShape panel;
  panel.dst = {0, 0, 10, 10};
  DrawText label;
  label.box = {0, 0, 10, 10};
  for (const DrawItem& hud : {DrawItem{panel}, DrawItem{label}}) {
    std::vector<DrawItem> frame{picture("wall", {0, 0, 1920, 480}), hud,
                                picture("case", {1536, 862, 360, 200})};
    BackdropPlan plan = planSettled(frame);
    EXPECT_EQ(plan.layer, Indices{0});
    EXPECT_EQ(plan.live, (Indices{1, 2}));
  }
}

}  // namespace
}  // namespace engine::platform
