/*
 * Feeds small generated pictures to a TextureCache and checks the opaque flag it stores with each
 * texture. The cache calls the maker only for a key it does not hold yet, so the later lookups can
 * pass a maker that returns no surface.
 */
#include "engine/platform/texture_cache.h"

#include <gtest/gtest.h>

#include "engine/platform/sdl_session.h"

namespace engine::platform {
namespace {

// A picture whose pixels all have alpha `alpha`, except the last one, which has `lastAlpha`.
SurfacePtr picture(Uint8 alpha, Uint8 lastAlpha) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 200, 120, 80, alpha));
  // In a 16 by 8 picture this is the bottom right pixel, so a check that samples or stops early
  // would miss it.
  SDL_Rect last{15, 7, 1, 1};
  // SDL_FillRect overwrites without blending, so the pixel gets exactly this alpha.
  SDL_FillRect(s.get(), &last, SDL_MapRGBA(s->format, 200, 120, 80, lastAlpha));
  return s;
}

TEST(TextureCache, KnowsWhichPicturesHideWhatIsBehindThem) {
  SdlSession session(SDL_INIT_VIDEO);
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  TextureCache cache(renderer.get());

  struct Case {
    const char* key;
    Uint8 alpha, lastAlpha;
    bool opaque;
  } cases[] = {
      {"all covered", 255, 255, true},
      {"one pixel lets through", 255, 254, false},
      {"half transparent", 128, 128, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const CachedTexture* t = cache.get(c.key, [&] { return picture(c.alpha, c.lastAlpha); });
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->opaque, c.opaque);
  }
  // A hit returns the same texture without making it again.
  const CachedTexture* first = cache.get("all covered", [] { return SurfacePtr(); });
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->opaque);
  // With a new key the empty surface does reach the cache, and the answer is null.
  EXPECT_EQ(cache.get("nothing to make", [] { return SurfacePtr(); }), nullptr);
}

}  // namespace
}  // namespace engine::platform
