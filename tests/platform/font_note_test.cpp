#include "engine/platform/font_note.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "tests/save_folder.h"

namespace engine::platform {
namespace {

namespace fs = std::filesystem;

TEST(FontNote, NamesTheNotedFileOnlyWhileItIsUnchanged) {
  struct Case {
    const char* what;
    std::function<void(const SaveFolder&)> change;
    bool recalled;
  };
  const Case cases[] = {
      {"unchanged", [](const SaveFolder&) {}, true},
      {"removed", [](const SaveFolder& f) { fs::remove(f.path("/font.ttf")); }, false},
      {"rewritten longer", [](const SaveFolder& f) { f.write("/font.ttf", "glyphs, more"); },
       false},
      {"rewritten at another time, as long",
       [](const SaveFolder& f) {
         const fs::path font = f.path("/font.ttf");
         // The content keeps its length, so only the modification time can give the change away.
         fs::last_write_time(font, fs::last_write_time(font) + std::chrono::seconds(3));
       },
       false},
      {"replaced by a folder",
       [](const SaveFolder& f) {
         fs::remove(f.path("/font.ttf"));
         // The path still exists after this, so a mere check for existence would wrongly recall
         // it.
         fs::create_directory(f.path("/font.ttf"));
       },
       false},
      {"note cut short", [](const SaveFolder& f) { fs::resize_file(f.path("/font-path"), 5); },
       false},
      {"note gone", [](const SaveFolder& f) { fs::remove(f.path("/font-path")); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case keeps one case's damage out of the next.
    SaveFolder folder("cc_font_note_");
    folder.write("/font.ttf", "glyphs");
    const std::string font = folder.path("/font.ttf").string();
    const std::string note = folder.path("/font-path").string();
    noteFont(note, font);
    // The change must come after noteFont, since the note describes the font as it was then.
    c.change(folder);
    EXPECT_EQ(recallFont(note), c.recalled ? font : "");
  }
}

TEST(FontNote, AMissingFontOrFolderlessNoteLeavesNothingToRecall) {
  SaveFolder folder("cc_font_note_");
  const std::string note = folder.path("/new/folder/font-path").string();
  noteFont(note, folder.path("/none.ttf").string());
  EXPECT_FALSE(fs::exists(note));
  folder.write("/font.ttf", "glyphs");
  noteFont(note, folder.path("/font.ttf").string());  // makes the folder
  EXPECT_EQ(recallFont(note), folder.path("/font.ttf").string());
}

}  // namespace
}  // namespace engine::platform
