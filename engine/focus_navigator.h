#pragma once
// Keys and pads through the screens: one widget holds the focus, Tab / Shift+Tab and the arrows
// (or the d-pad) move it, Enter, Space or A presses it, and a ring shows where it is. The
// focus may rest on any shown button or slider that a tap at its centre would reach, so a
// window's backdrop keeps it inside the window. The ring shows once a key or pad moves or
// presses, and gives way to the pointer as soon as that moves.
#include <vector>

#include "engine/math.h"

namespace engine {

class Behaviour;
class Input;
class PointerTarget;
struct DrawList;

namespace detail {
class PointerDispatch;
}

class FocusNavigator {
 public:
  // While suspended a screen reads the keys itself (the shop's floor, a key being bound): the
  // navigator leaves them alone and shows no ring.
  void setSuspended(bool on) { suspended_ = on; }
  bool suspended() const { return suspended_; }
  // The widget holding the focus, or null (nothing reachable, or not looked for yet).
  PointerTarget* focused() const { return focused_; }
  bool ringShown() const { return ringShown_ && !suspended_ && focused_; }
  // Puts the focus on `target` (a screen choosing where it starts).
  void focus(PointerTarget& target);

  Color ringColor = Color::hex(0x2b59c3);  // strong blue: stands out on the warm palette
  Color ringHalo = Color::hex(0xffffff);   // around it, so it reads on dark parts too

  // Engine internals: run by the frame after the pointer's dispatch, and by the render.
  void dispatch(const Input& in, detail::PointerDispatch& pointer);
  void draw(DrawList& frame) const;
  void forget(const Behaviour& b);

 private:
  std::vector<PointerTarget*> reachable(detail::PointerDispatch& pointer) const;
  // Where the focus goes when its widget is out of reach.
  PointerTarget* fresh(const std::vector<PointerTarget*>& candidates);
  PointerTarget* neighbour(const std::vector<PointerTarget*>& candidates, Vec2 direction) const;

  PointerTarget* focused_ = nullptr;
  std::vector<PointerTarget*> covered_;  // focuses a window covered, newest last
  std::vector<PointerTarget*> seen_;     // the targets reachable when the keys last looked
  // Where the focus last was: when its widget goes (the last page's Next), the nearest takes it.
  Vec2 lastCentre_;
  bool hadFocus_ = false;
  bool ringShown_ = false;
  bool suspended_ = false;
};

// The current runtime's focus.
FocusNavigator& focus();

}  // namespace engine
