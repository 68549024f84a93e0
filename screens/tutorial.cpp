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
  bPrev->onClick.add([this] { OnPrevClick(); });
  bNext->onClick.add([this] { OnNextClick(); });
  bClose->onClick.add([this] { OnCloseClick(); });
  if (!tutorialPages.empty()) show(tutorialPages[0], true);
  bPrev->object().setActive(false);
}

void Tutorial::OnNextClick() {
  const int last = static_cast<int>(tutorialPages.size()) - 1;
  if (curPage >= last) return;
  show(tutorialPages[curPage], false);
  ++curPage;
  show(tutorialPages[curPage], true);
  if (curPage == last) bNext->object().setActive(false);
  if (!bPrev->object().activeSelf()) bPrev->object().setActive(true);
}

void Tutorial::OnPrevClick() {
  if (curPage <= 0) return;
  show(tutorialPages[curPage], false);
  --curPage;
  show(tutorialPages[curPage], true);
  if (curPage == 0) bPrev->object().setActive(false);
  if (!bNext->object().activeSelf()) bNext->object().setActive(true);
}

void Tutorial::OnCloseClick() {
  if (day) day->tutorialRead();
  object().remove();
}
