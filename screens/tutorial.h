#pragma once
// The tutorial window: designer-made pages with Previous, Next and Close. Closed during a shop
// day it marks the tutorial as read and saves that; closed on the main menu it only closes.
#include <vector>

#include "engine/behaviour.h"
#include "engine/object.h"
#include "engine/ui_button.h"

class DayController;

class Tutorial : public engine::Behaviour {
 public:
  DayController* day = nullptr;  // the day it opened in; none when opened from the main menu
  engine::Button* bPrev = nullptr;
  engine::Button* bNext = nullptr;
  engine::Button* bClose = nullptr;
  std::vector<engine::Object*> tutorialPages;  // reading order; at least two

 private:
  int curPage = 0;

 public:
  // Closes the window as Close does (Esc, the back key).
  void Close() { OnCloseClick(); }

 protected:
  void start() override;

 private:
  void OnPrevClick();
  void OnNextClick();
  void OnCloseClick();
};
