/*
 * Draws labels through a TextPainter and reads its count of cached items to learn what is shared
 * and what is dropped. Entries build up as labels are drawn, and endFrame() discards those the
 * frame just ended did not use.
 */
#include "engine/platform/text_painter.h"

#include <gtest/gtest.h>

#include "engine/platform/sdl_session.h"

namespace engine::platform {
namespace {

// A software renderer on a plain surface: enough to make text textures.
class TextPainterTest : public ::testing::Test {
 protected:
  TextPainterTest()
      : session_(SDL_INIT_VIDEO),
        surface_(SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
        fonts_(""),
        painter_(renderer_.get(), fonts_) {}

  static DrawText label(const std::string& text, float x = 0, float y = 0) {
    DrawText t;
    t.text = text;
    t.box = {x, y, 400, 100};
    return t;
  }

  // Declaration order matters: SDL starts first, and the renderer needs the surface as the painter
  // needs the renderer and fonts. Destruction runs in reverse, so nothing outlives what it draws
  // with.
  SdlSession session_;
  SurfacePtr surface_;
  RendererPtr renderer_;
  FontLibrary fonts_;
  TextPainter painter_;
};

TEST_F(TextPainterTest, KeepsOnlyWhatTheLastFrameDrew) {
  const Letterbox canvas = Letterbox::fit(1920, 1080);
  painter_.draw(label("开始"), canvas);
  painter_.draw(label("继续"), canvas);
  painter_.endFrame();
  EXPECT_EQ(painter_.cachedItems(), 2u);

  painter_.draw(label("开始"), canvas);
  painter_.endFrame();
  EXPECT_EQ(painter_.cachedItems(), 1u);

  painter_.endFrame();  // a frame without text
  EXPECT_EQ(painter_.cachedItems(), 0u);
}

// No endFrame() is called here, so the count only grows: 1 for both positions, 2 after the doubled
// output size, 3 after the new text size.
TEST_F(TextPainterTest, SameLabelElsewhereSharesItsTexturesButNotAtAnotherScale) {
  painter_.draw(label("金币", 0, 0), Letterbox::fit(1920, 1080));
  painter_.draw(label("金币", 500, 300), Letterbox::fit(1920, 1080));
  EXPECT_EQ(painter_.cachedItems(), 1u);
  painter_.draw(label("金币", 0, 0), Letterbox::fit(3840, 2160));
  EXPECT_EQ(painter_.cachedItems(), 2u);
  DrawText bigger = label("金币");
  bigger.size = 40;
  painter_.draw(bigger, Letterbox::fit(1920, 1080));
  EXPECT_EQ(painter_.cachedItems(), 3u);
}

}  // namespace
}  // namespace engine::platform
