#pragma once
// Layout groups: arrange the shown children of their element in order every frame (before
// presses are dispatched and before drawing), so showing a hidden child makes room for it.
// A group whose rectangle, settings and shown children are as its last arrangement left them
// is passed over: arranging it again would write the same values.
#include <array>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

enum class LayoutAlign { start, center, end };  // along the stacking direction

class RectTransform;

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

  // Places the children now, unless nothing they depend on changed since the last time; the
  // runtime calls it every frame.
  void arrange();
  LayoutGroup* asLayoutGroup() override { return this; }

 protected:
  // One stacking direction: true for top to bottom, false for left to right.
  virtual bool vertical() const = 0;

 private:
  // Every number an arrangement reads or writes, compared by their bits: a value that merely
  // compares equal (-0 for 0) still arranges again, so a skipped pass changes nothing.
  using Numbers = std::array<float, 7>;
  // The group's own rectangle and settings.
  Numbers settings(const RectTransform& self) const;
  int flags() const;
  // One shown child as the last arrangement left it.
  struct Placed {
    RectTransform* rect;
    Numbers numbers;
    bool stretch;
  };
  static Numbers placedNumbers(const RectTransform& r);
  // Both read kids_, collected afresh for this pass.
  bool unchanged(const RectTransform& self);
  void arrangeNow(RectTransform& self);

  std::vector<RectTransform*> kids_;  // the shown children's rectangles, kept between frames
  std::vector<Placed> placed_;
  Numbers settings_{};
  int flags_ = -1;  // none yet: the first pass always arranges
};

class VerticalLayout : public LayoutGroup {  // top to bottom, centred across
 protected:
  bool vertical() const override { return true; }
};

class HorizontalLayout : public LayoutGroup {  // left to right, centred across
 protected:
  bool vertical() const override { return false; }
};

}  // namespace engine
