#pragma once
// The tutorial window: designer-made pages with Previous, Next and close. Closed during a shop
// day it marks the tutorial as read and saves that; closed on the main menu it only closes.
#include <vector>

#include "engine/behaviour.h"
#include "engine/object.h"
#include "engine/ui_button.h"

class DayController;

class Tutorial : public engine::Behaviour {
 public:
  DayController* day = nullptr;  // the day it opened in; none when opened from the main menu
  engine::Button* prevButton = nullptr;
  engine::Button* nextButton = nullptr;
  engine::Button* closeButton = nullptr;
  std::vector<engine::Object*> tutorialPages;  // reading order; at least two

 private:
  int curPage = 0;

 public:
  // Closes the window as close does (Esc, the back key).
  void close() { onCloseClick(); }

 protected:
  void start() override;

 private:
  void onPrevClick();
  void onNextClick();
  void onCloseClick();
};
