#pragma once
// One figure of a customer pair, the customer or its companion: it walks where its pair sends
// it, faces the front once it stands at its spot, sits down on a chair once nobody stands
// there, and stands up again on its feet.
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {
class DestinationSetter;
class NavGrid;
class Object;
class PathAgent;
}  // namespace engine

class FigureAnimation;

class Customer : public engine::Behaviour {
 public:
  engine::Object* frontSeatPicture = nullptr;  // seated on a table's front seat, seen from behind
  engine::Object* backSeatPicture = nullptr;   // seated on the back seat, facing the room
  engine::Object* companionSpot = nullptr;     // where its companion waits beside it in line

  // Walks to `target` and stops within `closeEnough` world units of it.
  void walkTo(engine::Object& target, float closeEnough);
  // Walks on to `target`, stopping as close as before.
  void walkTo(engine::Object& target);
  // From now on it walks on `floor` (null: the shop's walking grid).
  void walkOn(engine::NavGrid* floor);
  // Where it walks to now.
  const engine::Object* walksTo() const;
  // Stands at its target, give or take `slack` world units.
  bool arrived(float slack) const;

  // Once it has walked to its place at the table and waited a moment, it sits down on `seat`,
  // shown by `picture`, as soon as nobody stands on the chair.
  void sitDown(engine::Object& seat, engine::Object& picture);
  // Nobody else stands where it would stand up.
  bool roomToStand() const;
  // Nobody but itself and `with` stands within its room put at `at`.
  bool roomAt(engine::Vec2 at, const Customer& with) const;
  // Back on its feet; one still waiting for its chair sits no more.
  void standUp();
  // The day is over: nothing about it changes any more.
  void dayOver();

 protected:
  void awake() override;
  void update() override;

 private:
  engine::Task sitWhenFree(engine::Object& seat, engine::Object& picture);
  // Its walking body, or its seated picture standing in for it.
  void showOnFeet(bool onFeet);

  engine::PathAgent* agent_ = nullptr;
  engine::DestinationSetter* setter_ = nullptr;
  FigureAnimation* animation_ = nullptr;
  engine::Object* chair_ = nullptr;  // the seated picture it sits down in
  bool facesFront_ = false;          // turned to the front since it last stood still
  bool dayOver_ = false;
};
