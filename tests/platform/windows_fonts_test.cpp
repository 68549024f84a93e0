// The font Windows offers the game: one of its own Chinese fonts, else the one shipped beside
// the program; either way a file with the glyphs of the game's name.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/backends.h"
#include "engine/platform/font_library.h"

namespace engine::platform {
namespace {

TEST(WindowsFonts, TheSystemsChineseFontOrTheShippedOne) {
  const std::string found = findSystemCjkFont();
  ASSERT_FALSE(found.empty());
  const std::string shipped = programFolder() + "data\\fonts\\cakecafe.ttf";
  const bool inFontsFolder = found.find("\\Fonts\\") != std::string::npos;
  EXPECT_TRUE(inFontsFolder || found == shipped) << found;
  ASSERT_EQ(TTF_Init(), 0);
  EXPECT_EQ(requireCjkFont(found), found);  // throws when the glyphs are missing
  TTF_Quit();
}

}  // namespace
}  // namespace engine::platform
