/*
 * Keeps one page visible at a time: each step hides the page at curPage, moves the index by one,
 * shows the new page and hides the button that has no further page to go to.
 */
#include "screens/tutorial.h"

#include "engine/scene.h"
#include "shopday/day_controller.h"

namespace {

void show(engine::Object* page, bool on) {
  if (page) page->setActive(on);
}

}  // namespace

void Tutorial::start() {
  curPage = 0;
  prevButton->onClick.add([this] { onPrevClick(); });
  nextButton->onClick.add([this] { onNextClick(); });
  closeButton->onClick.add([this] { onCloseClick(); });
  // buildTutorial leaves every page inactive, so only the first one has to be shown.
  if (!tutorialPages.empty()) show(tutorialPages[0], true);
  prevButton->object().setActive(false);
}

void Tutorial::onNextClick() {
  const int last = static_cast<int>(tutorialPages.size()) - 1;
  // With four pages last is 3; with none it is -1, so an empty list is never indexed.
  if (curPage >= last) return;
  show(tutorialPages[curPage], false);
  ++curPage;
  show(tutorialPages[curPage], true);
  if (curPage == last) nextButton->object().setActive(false);
  if (!prevButton->object().activeSelf()) prevButton->object().setActive(true);
}

void Tutorial::onPrevClick() {
  if (curPage <= 0) return;
  show(tutorialPages[curPage], false);
  --curPage;
  show(tutorialPages[curPage], true);
  if (curPage == 0) prevButton->object().setActive(false);
  if (!nextButton->object().activeSelf()) nextButton->object().setActive(true);
}

void Tutorial::onCloseClick() {
  if (day) day->tutorialRead();
  object().remove();
}
