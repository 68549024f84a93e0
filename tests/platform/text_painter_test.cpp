#include "engine/platform/text_painter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/platform/sdl_session.h"
#include "tests/save_folder.h"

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
        painter_(renderer_.get(), fonts_, store_, "1") {}

  static DrawText label(const std::string& text, float x = 0, float y = 0) {
    DrawText t;
    t.text = text;
    t.box = {x, y, 400, 100};
    return t;
  }

  SdlSession session_;
  SurfacePtr surface_;
  RendererPtr renderer_;
  FontLibrary fonts_;
  RasterStore store_{""};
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

// A text drawn in an earlier run's first frame comes back from the disk with the same pixels
// (outline, colours and places of its runs), while another text, colour or program version is
// laid out and kept anew.
TEST_F(TextPainterTest, TextsKeptOnDiskComeBackAsDrawnAndOnlyForTheSameText) {
  SaveFolder folder{"cc_kept_texts_"};
  RasterStore kept(folder.dataDir().string());
  const Letterbox canvas = Letterbox::fit(1920, 1080);
  auto keptFiles = [&] {
    return std::distance(std::filesystem::directory_iterator(folder.dataDir()),
                         std::filesystem::directory_iterator{});
  };
  auto pixels = [&](const DrawText& text, const std::string& version, bool firstFrame = true) {
    TextPainter painter(renderer_.get(), fonts_, kept, version);  // a fresh run's painter
    if (!firstFrame) painter.keepNoMore();
    SDL_FillRect(surface_.get(), nullptr, 0xff203040);
    painter.draw(text, canvas);
    SDL_RenderFlush(renderer_.get());
    const auto* begin = static_cast<const Uint8*>(surface_->pixels);
    return std::vector<Uint8>(begin, begin + surface_->pitch * surface_->h);
  };
  DrawText title = label("蛋糕<color=#e0708a>咖啡</color>馆", 40, 30);
  title.outline = {1, 1, 1, 1};
  title.outlineWidth = 3;

  const std::vector<Uint8> drawn = pixels(title, "1");
  EXPECT_EQ(keptFiles(), 1);
  EXPECT_EQ(pixels(title, "1"), drawn);
  EXPECT_EQ(keptFiles(), 1) << "read back, not kept again";

  EXPECT_EQ(pixels(title, "2"), drawn);
  EXPECT_EQ(keptFiles(), 2) << "another version lays it out again";
  DrawText recoloured = title;
  recoloured.color = {0.2f, 0.6f, 0.3f, 1};
  EXPECT_NE(pixels(recoloured, "1"), drawn);
  EXPECT_EQ(keptFiles(), 3);

  // After a start's first frame nothing more is kept, yet every text is still drawn.
  DrawText later = title;
  later.text = "营业中";
  EXPECT_NE(pixels(later, "1", false), pixels(DrawText{}, "1", false));
  EXPECT_EQ(pixels(title, "1", false), drawn);
  EXPECT_EQ(keptFiles(), 3);
}

}  // namespace
}  // namespace engine::platform
