/*
 * Builds a centred row of dots and recolours them on each late update from which pages are active,
 * so page switching code need not notify the row.
 */
#include "widgets/page_dots.h"

#include <string>

#include "widgets/ui_kit.h"

namespace ui {

namespace {
constexpr float kDot = 22;      // canvas units across
constexpr float kSpacing = 44;  // from one dot's centre to the next
}  // namespace

void PageDots::lateUpdate() {
  // Stops at the shorter list, so a page without a dot is skipped.
  for (size_t i = 0; i < dots.size() && i < pages.size(); ++i)
    dots[i]->fill = pages[i]->activeSelf() ? palette::strawberry : palette::creamDeep;
}

PageDots& pageDots(engine::Object& parent, const std::vector<engine::Object*>& pages,
                   engine::Vec2 pos) {
  const float width = kSpacing * static_cast<float>(pages.size());
  engine::Object& row = element(parent, "pageDots", pos, {width, kDot});
  auto& dots = row.add<PageDots>();
  dots.pages = pages;
  for (size_t i = 0; i < pages.size(); ++i) {
    // Centres of equal slots: three pages give a width of 132 and x = -44, 0 and 44.
    const float x = (static_cast<float>(i) + 0.5f) * kSpacing - width / 2;
    dots.dots.push_back(
        &panel(row, "dot" + std::to_string(i), {x, 0}, {kDot, kDot}, palette::creamDeep, kDot / 2));
  }
  return dots;
}

}  // namespace ui
