#pragma once
// Animation controller: boolean parameters pick a state (the first whose conditions all hold),
// each state plays a clip. A clip moves properties of objects below the animator's object
// (or the object itself) by keyframes, linearly interpolated, and calls operations by name on
// the animator's object at set times. Advances with scaled time; a disabled animator stands
// still and enabling it starts the current state's clip from the beginning.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

template <class T>
struct Keyframe {
  float time = 0;  // seconds from the clip start
  T value{};
};

// Which property a track drives on its target object.
//  picture: the SpriteRenderer's or Image's picture (steps, no blending)
//  position: local position, or the RectTransform's pos (x, y) on a UI element
//  scale: local scale
//  color: the SpriteRenderer's, Image's or Label's colour; alpha: only its alpha (value.a)
//  active: shows or hides the object (value.x > 0.5 shows; steps)
enum class AnimProperty { picture, position, scale, color, alpha, active };

struct AnimTrack {
  std::string target;  // path below the animator's object ("" = the object itself)
  AnimProperty property = AnimProperty::position;
  std::vector<Keyframe<Vec3>> vectors;          // position, scale, active (x)
  std::vector<Keyframe<Color>> colors;          // color, alpha
  std::vector<Keyframe<std::string>> pictures;  // picture
};

struct AnimEvent {
  float time = 0;  // seconds; an event at the clip length fires at the end
  std::string op;  // called on the animator's object by name
};

struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
  bool loop = true;
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;
};

struct AnimatorState {
  std::string name;
  std::vector<std::pair<std::string, bool>> conditions;  // parameter, required value
  AnimationClip clip;
};

class Image;
class Label;
class RectTransform;
class SpriteRenderer;

// What a track drives, found once: the object and the pictures, texts and rectangles on it.
struct TrackTarget {
  Object* object = nullptr;
  SpriteRenderer* sprite = nullptr;
  Image* image = nullptr;
  Label* label = nullptr;
  RectTransform* rect = nullptr;
};

class Animator : public Behaviour {
 public:
  std::vector<AnimatorState> states;

  // Unknown parameters read false.
  void setBool(std::string_view param, bool value);
  bool getBool(std::string_view param) const;
  // The place of a parameter (made, false, if unknown), for a caller that asks every frame:
  // reading and setting by place skips comparing names. Valid for the animator's life.
  int paramIndex(std::string_view param);
  bool getBool(int index) const { return params_[static_cast<size_t>(index)].second; }
  void setBool(int index, bool value);

  // Name of the state playing ("" if none matches) and its time in seconds.
  const std::string& currentState() const;
  float stateTime() const { return time_; }

  // Applies the clip's values at the current time without advancing (e.g. right after setup).
  void sample();

 protected:
  void onEnable() override;
  void advance(float dt) override;

 private:
  // The pick only changes with the parameters or the list of states; most frames keep both.
  bool pickCurrent() const {
    return picked_.version == paramsVersion_ && picked_.states == states.size();
  }
  int pickState() const { return pickCurrent() ? picked_.state : pickAgain(); }
  int pickAgain() const;
  void enterState(int index);
  // The playing clip is still and shown on the targets as they are now, with no events to
  // call: a frame only moves its time on, to the time stillTime gives.
  bool restsStill() const;
  float stillTime(float dt) const;
  // The frame of a clip that moves or has events: its events, its new time, its values.
  void play(const AnimationClip& clip, float dt);
  // Applies the playing clip's values at its time.
  void applyFrame();
  void fireEvents(float from, float to, bool includeFrom);
  void fireDue(float from, float to, bool includeFrom);
  const std::vector<TrackTarget>& trackTargets();
  // Looks the playing state's targets up again, unless its paths and the tree are unchanged.
  const std::vector<TrackTarget>& findTargets();
  // The playing state's targets were found with the tree as it is now.
  bool targetsCurrent() const;

  // The few parameters an animator has, in the order first set: a short scan beats a map.
  std::vector<std::pair<std::string, bool>> params_;
  std::uint64_t paramsVersion_ = 0;  // counts changes of a parameter's value
  struct Pick {
    std::uint64_t version = ~std::uint64_t{0};
    size_t states = 0;
    int state = -1;
  };
  mutable Pick picked_;               // the last pick and what it was made from
  // What the tracks of each state drive, with the subtree version and the target paths they
  // were found with: going back to a state looks them up again only when the tree below this
  // object or the state's targets changed since.
  struct Targets {
    std::uint64_t subtree = 0;
    std::vector<std::string> paths;
    std::vector<TrackTarget> list;
  };
  std::vector<Targets> targets_;
  int checkedState_ = -1;  // the state whose targets were checked last
  std::uint64_t checkedSubtree_ = 0;  // the subtree version its targets were found with
  int state_ = -1;
  float time_ = 0;
  bool fresh_ = true;  // the current state has not applied its first frame yet
  // The playing clip holds every property at one value.
  bool still_ = false;
  // It does, and those values were applied to the targets found last: later frames would write
  // the same again, so they skip it.
  bool stillShown_ = false;
};

}  // namespace engine
