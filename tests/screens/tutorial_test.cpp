/*
 * Boots a small core world with the tutorial window on a canvas and drives it by taps, checking
 * page contents, paging and what closing leaves behind. Each test builds its own TutorialWorld, so
 * taps and saved progress do not carry over between tests. Results are read from three sides: the
 * window's own objects, the shared game state and the text of the progress file. The closing tests
 * differ in whether a day controller is attached, which decides if the read flag is set and saved.
 */
#include "screens/tutorial.h"

#include <gtest/gtest.h>

#include "screens/tutorial_layout.h"
#include "shopday/day_controller.h"
#include "state/core_world.h"
#include "state/game_state.h"
#include "state/save_files.h"
#include "tests/core_parts.h"
#include "widgets/page_dots.h"
#include "widgets/ui_kit.h"

namespace {

// The two pointers refer to objects held by the scene and are not deleted here. Once bClose is
// tapped the tests stop using `tutorial` and look the window up by name instead.
struct TutorialWorld {
  CoreWorld world;
  Tutorial* tutorial = nullptr;
  DayController* day = nullptr;

  // Opens the tutorial on a full canvas; with `shopDay` a day controller exists, as in scene 1.
  explicit TutorialWorld(bool shopDay = false) {
    // Written before boot with the read flag false, so a close that sets it can be told from one
    // that does not.
    world.write("/progress.json", R"({"levelNum":3,"isNewGame":false,"haveReadTutorial":false})");
    world.boot();
    engine::Object& root = engine::createObject("canvas");
    root.add<engine::RectTransform>().stretch = true;
    if (shopDay) {
      // Only its flag is used here: disabled before its first frame, it runs no day.
      day = &root.add<DayController>();
      day->setEnabled(false);
      day->state = world.core.state;
      day->saves = world.core.saves;
    }
    tutorial = engine::instantiate(buildTutorial, &root).get<Tutorial>();
    // Stays null without a shop day, which is the main menu case.
    tutorial->day = day;
    world.step();
  }
  // The index of the one page shown; -1 if none or several.
  int shownPage() const {
    int shown = -1, count = 0;
    for (size_t i = 0; i < tutorial->tutorialPages.size(); ++i) {
      if (tutorial->tutorialPages[i]->activeSelf()) {
        shown = static_cast<int>(i);
        ++count;
      }
    }
    // The count catches overlaps: with pages 0 and 2 both active, `shown` is 2 but the count is 2,
    // so the result is -1.
    return count == 1 ? shown : -1;
  }
  bool shown(engine::Button* b) const { return b->object().activeSelf(); }
  // The index of the one filled dot under the pages; -1 if none or several.
  int filledDot() const {
    auto* dots = tutorial->object().find("pageDots")->get<ui::PageDots>();
    int filled = -1, count = 0;
    for (size_t i = 0; i < dots->dots.size(); ++i) {
      if (dots->dots[i]->fill == ui::palette::strawberry) {
        filled = static_cast<int>(i);
        ++count;
      }
    }
    // A dot row whose length differs from the number of pages also gives -1, even with one dot
    // filled.
    return count == 1 && dots->dots.size() == tutorial->tutorialPages.size() ? filled : -1;
  }
};

TEST(Tutorial, HasAtLeastThreePagesWithAPictureAndAText) {
  TutorialWorld t;
  ASSERT_GE(t.tutorial->tutorialPages.size(), 3u);
  for (engine::Object* page : t.tutorial->tutorialPages) {
    auto* picture = page->getInChildren<engine::Image>();
    auto* text = page->getInChildren<engine::Label>();
    ASSERT_TRUE(picture && text);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(picture->picture.rfind("tutorial/", 0), 0u) << picture->picture;
    EXPECT_GE(text->text.size(), 30u);
    EXPECT_GE(text->fontSize, 28);
  }
}

TEST(Tutorial, PagingShowsOnePageAndHidesPrevAndNextAtTheEnds) {
  TutorialWorld t;
  const int last = static_cast<int>(t.tutorial->tutorialPages.size()) - 1;
  struct Step {
    const char* tap;  // nullptr: the opening state
    int page;
  };
  std::vector<Step> steps{{nullptr, 0}};
  // With three pages the expected pages run 0, 1, 2, 1, 0, 1, so both ends are reached and then
  // left again.
  for (int p = 1; p <= last; ++p) steps.push_back({"bNext", p});
  for (int p = last - 1; p >= 0; --p) steps.push_back({"bPrev", p});
  steps.push_back({"bNext", 1});
  for (const Step& s : steps) {
    if (s.tap) {
      // Each expected page builds on the taps before it, so a failed tap ends the test.
      ASSERT_TRUE(t.world.tap(std::string("Tutorial/") + s.tap)) << s.tap;
    }
    EXPECT_EQ(t.shownPage(), s.page);
    // Scripts reach the page shown by its field's name and index.
    EXPECT_EQ(engine::findObject("Tutorial/tutorialPages" + std::to_string(s.page)),
              t.tutorial->tutorialPages[s.page]);
    EXPECT_EQ(t.shown(t.tutorial->prevButton), s.page > 0) << "page " << s.page;
    EXPECT_EQ(t.shown(t.tutorial->nextButton), s.page < last) << "page " << s.page;
    EXPECT_EQ(t.filledDot(), s.page) << "the dot row marks the page shown";
  }
}

TEST(Tutorial, ClosingOnTheMainMenuOnlyCloses) {
  TutorialWorld t;
  const auto before = t.world.read("/progress.json");
  ASSERT_TRUE(t.world.tap("Tutorial/bClose"));
  t.world.step();
  EXPECT_EQ(engine::findObject("Tutorial"), nullptr);
  EXPECT_FALSE(theState().haveReadTutorial);
  EXPECT_FALSE(theSaves().progData.haveReadTutorial);
  EXPECT_EQ(t.world.read("/progress.json"), before);
  // Closing must not create a second save file beside the progress file.
  EXPECT_EQ(t.world.files().size(), 1u);
}

TEST(Tutorial, ClosingInAShopDayMarksItReadAndSavesOnlyThat) {
  TutorialWorld t(/*shopDay=*/true);
  ASSERT_NE(t.day, nullptr);
  ASSERT_TRUE(t.world.tap("Tutorial/bClose"));
  t.world.step();
  EXPECT_EQ(engine::findObject("Tutorial"), nullptr);
  EXPECT_TRUE(t.day->tutorialFinished);
  EXPECT_TRUE(theState().haveReadTutorial);
  // The level number and new-game flag keep their starting values; only the read flag flips.
  EXPECT_EQ(t.world.read("/progress.json"),
            R"({"levelNum":3,"isNewGame":false,"haveReadTutorial":true})");
  EXPECT_EQ(t.world.files().size(), 1u);
}

}  // namespace
