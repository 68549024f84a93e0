#include "engine/platform/picture_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace engine::platform {
namespace {

TEST(PicturePainter, RasterSizeCoversTheShownSizeCloselyAndInSteps) {
  for (float shown : {1.0f, 3.5f, 17.0f, 64.0f, 100.0f, 199.5f, 480.0f, 1080.0f, 3840.0f}) {
    SCOPED_TRACE(shown);
    int raster = rasterSize(shown);
    EXPECT_GE(raster, shown);
    EXPECT_LE(raster, std::max(shown * 1.0625f + 1, shown + 4));  // sharp: at most ~6 % larger
  }
  // A sprite pulsing between 200 and 210 pixels needs only a few rasters.
  std::set<int> sizes;
  for (float shown = 200; shown <= 210; shown += 0.25f) sizes.insert(rasterSize(shown));
  EXPECT_LE(sizes.size(), 3u);
}

}  // namespace
}  // namespace engine::platform
