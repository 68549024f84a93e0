#pragma once
// Layout groups: arrange the shown children of their element in order every frame (before
// presses are dispatched and before drawing), so showing a hidden child makes room for it.
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

enum class LayoutAlign { start, center, end };  // along the stacking direction

class LayoutGroup : public Behaviour {
 public:
  float spacing = 0;  // canvas units between children
  float padLeft = 0, padRight = 0, padTop = 0, padBottom = 0;
  LayoutAlign align = LayoutAlign::center;
  bool controlWidth = false;   // children take the inner width (vertical) / share it (horizontal)
  bool controlHeight = false;  // children share the inner height (vertical) / take it (horizontal)

  // Tell the runtime to collect its list of layout groups again.
  LayoutGroup();
  ~LayoutGroup() override;

  // Places the children now; the runtime calls it every frame.
  virtual void arrange() = 0;
  LayoutGroup* asLayoutGroup() override { return this; }
};

class VerticalLayout : public LayoutGroup {
 public:
  void arrange() override;  // top to bottom, centred across
};

class HorizontalLayout : public LayoutGroup {
 public:
  void arrange() override;  // left to right, centred across
};

}  // namespace engine
