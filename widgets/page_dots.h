#pragma once
// A row of dots under paged content: the dot of the page shown is filled, the others pale, so
// the player sees how many pages there are and where they stand.
#include <vector>

#include "engine/engine.h"

namespace ui {

class PageDots : public engine::Behaviour {
 public:
  std::vector<engine::Object*> pages;  // in reading order
  std::vector<engine::Panel*> dots;    // one per page

 protected:
  void lateUpdate() override;
};

// Adds the row centred at `pos` under `parent`, one dot per page.
PageDots& pageDots(engine::Object& parent, const std::vector<engine::Object*>& pages,
                   engine::Vec2 pos);

}  // namespace ui
