#include "engine/platform/font_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/platform/font_note.h"
#include "engine/platform/sdl_session.h"
#include "tests/save_folder.h"

namespace engine::platform {
namespace {

namespace fs = std::filesystem;

// The system's CJK font as fontconfig finds it, and a note folder of one test's own.
struct NotedFont : ::testing::Test {
  SdlSession session{0};  // for SDL_ttf, which checks the noted font
  SaveFolder folder{"cc_noted_font_"};
  std::string notes = folder.dataDir().string();
  std::string system = findSystemCjkFont();

  void SetUp() override { ASSERT_FALSE(system.empty()) << "the tests need a CJK font"; }
};

TEST_F(NotedFont, TheFoundFontIsNotedAndTakenNextTime) {
  EXPECT_EQ(requireCjkFont("", notes), system);
  EXPECT_EQ(recallFont(notes + "/font-path"), system);
  // Another good font in the note, here the same one by another name, is taken as it is.
  const std::string other = folder.path("/other.ttc").string();
  fs::create_symlink(system, other);
  noteFont(notes + "/font-path", other);
  EXPECT_EQ(requireCjkFont("", notes), other);
}

TEST_F(NotedFont, ANoteThatNoLongerNamesAUsableFontFallsBackToTheLookup) {
  struct Case {
    const char* what;
    std::function<void(const std::string& noted)> make;
  };
  const Case cases[] = {
      {"not a font", [&](const std::string& noted) { std::ofstream(noted) << "not a font"; }},
      {"gone",
       [&](const std::string& noted) {
         std::ofstream(noted) << "soon gone";
         noteFont(notes + "/font-path", noted);
         fs::remove(noted);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string noted = folder.path("/noted.ttf").string();
    c.make(noted);
    if (fs::exists(noted)) noteFont(notes + "/font-path", noted);
    EXPECT_EQ(requireCjkFont("", notes), system);
    EXPECT_EQ(recallFont(notes + "/font-path"), system) << "noted afresh";
  }
}

}  // namespace
}  // namespace engine::platform
