/*
 * Plays keyframed clips on an object and the objects below it, with bool parameters choosing the
 * state. Each advance() picks a state, enters it if it differs from the current one, moves the
 * clock, fires the events passed on the way and then writes the track values to their targets.
 * Targets are looked up by path and kept per state until the object's subtree version changes. A
 * clip whose values never change is written once, after which only its clock moves. The order
 * matters throughout: an event may switch the state in the middle of a step.
 */
#include "engine/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/ui_image.h"
#include "engine/ui_label.h"
#include "engine/ui_rect.h"

namespace engine {

namespace {
constexpr float endEpsilon = 1e-4f;  // seconds; a clip of 1 s ends on frame 60 of 1/60 s

Vec3 lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}
Color lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Linear between the keys around `t`; the first or last key outside them.
template <class T>
T valueAt(const std::vector<Keyframe<T>>& keys, float t) {
  // Needs at least one key, in ascending time. With keys 10 at 0 s and 20 at 2 s, t = 0.5 gives f
  // = 0.25 and so 12.5.
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t < keys[i].time) {
      float span = keys[i].time - keys[i - 1].time;
      float f = span > 0 ? (t - keys[i - 1].time) / span : 1;
      return lerp(keys[i - 1].value, keys[i].value, f);
    }
  }
  return keys.back().value;
}

// The last key at or before `t` (steps, for pictures and shown/hidden).
template <class T>
const T& stepAt(const std::vector<Keyframe<T>>& keys, float t) {
  // The scan runs to the end, so of several keys at one time the last wins; before the first key,
  // the first one holds.
  size_t pick = 0;
  for (size_t i = 0; i < keys.size(); ++i)
    if (keys[i].time <= t) pick = i;
  return keys[pick].value;
}

Color* colorOf(const TrackTarget& t) {
  if (t.sprite) return &t.sprite->color;
  if (t.image) return &t.image->color;
  if (t.label) return &t.label->color;
  return nullptr;
}

// fmod(t, length) for a looping clip's time: within one lap past the end a subtraction gives
// the same float exactly (length <= t < 2 length), and costs far less.
float lapTime(float t, float length) {
  if (t >= 0 && t < length) return t;
  if (t >= length && t < 2 * length) return t - length;
  return std::fmod(t, length);
}

// Every track of the clip holds one value all through (one key, or keys that agree).
bool isStill(const AnimationClip& clip) {
  // An empty key list counts as still: all_of never calls the lambda then, so front() is not
  // reached.
  const auto same = [](const auto& keys) {
    return std::all_of(keys.begin(), keys.end(),
                       [&](const auto& k) { return k.value == keys.front().value; });
  };
  return std::all_of(clip.tracks.begin(), clip.tracks.end(), [&](const AnimTrack& t) {
    return same(t.vectors) && same(t.colors) && same(t.pictures);
  });
}

// A track without keys leaves its target untouched; the checks also keep valueAt() and stepAt()
// from reading an empty list. A rect takes only x and y of a position, alpha leaves the other
// channels alone, and active reads its flag from a vector's x.
void apply(const AnimTrack& track, const TrackTarget& target, float t) {
  switch (track.property) {
    case AnimProperty::picture:
      if (track.pictures.empty()) return;
      if (target.sprite)
        target.sprite->picture = stepAt(track.pictures, t);
      else if (target.image)
        target.image->picture = stepAt(track.pictures, t);
      return;
    case AnimProperty::position:
      if (track.vectors.empty()) return;
      if (target.rect) {
        Vec3 v = valueAt(track.vectors, t);
        target.rect->pos = {v.x, v.y};
      } else {
        target.object->position = valueAt(track.vectors, t);
      }
      return;
    case AnimProperty::scale:
      if (!track.vectors.empty()) target.object->scale = valueAt(track.vectors, t);
      return;
    case AnimProperty::color:
      if (track.colors.empty()) return;
      if (Color* c = colorOf(target)) *c = valueAt(track.colors, t);
      return;
    case AnimProperty::alpha:
      if (track.colors.empty()) return;
      if (Color* c = colorOf(target)) c->a = valueAt(track.colors, t).a;
      return;
    case AnimProperty::active:
      if (!track.vectors.empty()) target.object->setActive(stepAt(track.vectors, t).x > 0.5f);
      return;
  }
}
}  // namespace

// The version moves only when a value changes or a name is added, so setting the same value every
// frame does not call for a new pick.
void Animator::setBool(std::string_view param, bool value) {
  for (auto& [name, v] : params_) {
    if (name != param) continue;
    if (v != value) {
      v = value;
      ++paramsVersion_;
    }
    return;
  }
  params_.emplace_back(std::string(param), value);
  ++paramsVersion_;
}

bool Animator::getBool(std::string_view param) const {
  for (const auto& [name, v] : params_)
    if (name == param) return v;
  return false;
}

// The index stays good because parameters are only ever appended here. setBool(int, bool) does not
// check its range, so pass it only what this returned.
int Animator::paramIndex(std::string_view param) {
  for (size_t i = 0; i < params_.size(); ++i)
    if (params_[i].first == param) return static_cast<int>(i);
  // An unknown parameter reads false, as this one does: the pick stays the same.
  params_.emplace_back(std::string(param), false);
  return static_cast<int>(params_.size() - 1);
}

void Animator::setBool(int index, bool value) {
  bool& v = params_[static_cast<size_t>(index)].second;
  if (v == value) return;
  v = value;
  ++paramsVersion_;
}

const std::string& Animator::currentState() const {
  static const std::string none;
  return state_ >= 0 && state_ < static_cast<int>(states.size()) ? states[state_].name : none;
}

// The first match in list order wins, and a state without conditions always matches, so it hides
// all states after it. The result is -1 when none match.
int Animator::pickAgain() const {
  picked_ = {paramsVersion_, states.size(), -1};
  for (size_t i = 0; i < states.size(); ++i) {
    bool all = std::all_of(states[i].conditions.begin(), states[i].conditions.end(),
                           [this](auto& c) { return getBool(c.first) == c.second; });
    if (all) {
      picked_.state = static_cast<int>(i);
      break;
    }
  }
  return picked_.state;
}

// Accepts -1 for no state. fresh_ lets the first step run even with dt 0 and include events at
// time 0.
void Animator::enterState(int index) {
  state_ = index;
  time_ = 0;
  fresh_ = true;
  still_ = index >= 0 && isStill(states[index].clip);
  stillShown_ = false;
}

void Animator::onEnable() {
  enterState(pickState());
}

// Most clips have no events: the scan and its copy are only for those that have some.
void Animator::fireEvents(float from, float to, bool includeFrom) {
  if (!states[state_].clip.events.empty()) fireDue(from, to, includeFrom);
}

void Animator::fireDue(float from, float to, bool includeFrom) {
  const auto due = [&](const AnimEvent& e) {
    // The start is normally excluded, so an event at 0.5 s fires in the step 0 to 0.5 and not
    // again in 0.5 to 1.
    return (includeFrom ? e.time >= from : e.time > from) && e.time <= to;
  };
  const auto& events = states[state_].clip.events;
  if (std::none_of(events.begin(), events.end(), due)) return;
  // Copy: an event may change the states or the parameters.
  const auto firing = events;
  for (auto& e : firing)
    if (due(e)) object().call(e.op);
}

// The state checked last always has its targets in targets_, which never shrinks.
inline bool Animator::targetsCurrent() const {
  return checkedState_ == state_ && checkedSubtree_ == object().subtreeVersion();
}

const std::vector<TrackTarget>& Animator::trackTargets() {
  return targetsCurrent() ? targets_[static_cast<size_t>(state_)].list : findTargets();
}

const std::vector<TrackTarget>& Animator::findTargets() {
  if (targets_.size() < states.size()) targets_.resize(states.size());
  Targets& found = targets_[static_cast<size_t>(state_)];
  const auto& tracks = states[state_].clip.tracks;
  const auto samePaths = [&] {
    return std::equal(found.paths.begin(), found.paths.end(), tracks.begin(), tracks.end(),
                      [](const std::string& p, const AnimTrack& t) { return p == t.target; });
  };
  // Returning to an earlier state can reuse its list, provided the paths still match the tracks
  // now at that index.
  if (found.subtree == object().subtreeVersion() && (checkedState_ == state_ || samePaths())) {
    checkedState_ = state_;
    checkedSubtree_ = found.subtree;
    return found.list;
  }
  found.list.clear();
  found.paths.clear();
  for (auto& track : tracks) {
    Object* o = track.target.empty() ? &object() : object().find(track.target);
    // A path that finds nothing still gets an empty entry, which keeps targets and tracks aligned
    // by index.
    found.list.push_back(o ? TrackTarget{o, o->get<SpriteRenderer>(), o->get<Image>(),
                                         o->get<Label>(), o->get<RectTransform>()}
                           : TrackTarget{});
    found.paths.push_back(track.target);
  }
  found.subtree = object().subtreeVersion();
  checkedState_ = state_;
  checkedSubtree_ = found.subtree;
  stillShown_ = false;
  return found.list;
}

// Writes the values for the current time without moving the clock or firing events. It picks a
// state only if there is none yet, so a changed parameter waits for advance().
void Animator::sample() {
  if (state_ < 0) enterState(pickState());
  if (state_ < 0) return;
  applyFrame();
}

void Animator::applyFrame() {
  const AnimationClip& clip = states[state_].clip;
  // Must come before the stillShown_ test: a new lookup clears that flag, so that newly found
  // objects get their values.
  const std::vector<TrackTarget>& targets = trackTargets();
  if (stillShown_) return;
  for (size_t i = 0; i < clip.tracks.size() && i < targets.size(); ++i)
    if (targets[i].object) apply(clip.tracks[i], targets[i], time_);
  stillShown_ = still_;
}

// stillShown_ holds only while a state plays (state_ >= 0): entering a state or finding its
// targets again clears it until the clip is applied.
inline bool Animator::restsStill() const {
  return stillShown_ && !fresh_ && states[state_].clip.events.empty() && targetsCurrent();
}

// With length 1, time 0.9 and dt 0.25 a looping clip goes to 0.15; any other stops at 1.
inline float Animator::stillTime(float dt) const {
  const AnimationClip& clip = states[state_].clip;
  return clip.loop && clip.length > 2 * endEpsilon ? lapTime(time_ + dt, clip.length)
                                                   : std::min(time_ + dt, clip.length);
}

void Animator::advance(float dt) {
  int pick = pickState();
  // Entering only on a difference keeps the running clip from restarting at 0 every frame.
  if (pick != state_) enterState(pick);
  if (state_ < 0 || (dt <= 0 && !fresh_)) return;
  if (restsStill()) {
    time_ = stillTime(dt);
    return;
  }
  play(states[state_].clip, dt);
}

void Animator::play(const AnimationClip& clip, float dt) {
  const int playing = state_;
  float from = time_, to = time_ + dt;
  bool first = fresh_;
  // Cleared before any event fires, since an event that enters a state sets it again.
  fresh_ = false;
  // A looping clip of almost no length is held at its end instead; at length 0 the loop below
  // would never finish.
  if (clip.loop && clip.length > 2 * endEpsilon) {
    // One pass per finished lap, so a long step skips no events. With length 1, time 0.9 and dt
    // 1.3, it fires 0.9 to 1, then 0 to 1, and leaves 0 to 0.2 for the call after the loop.
    while (to >= clip.length - endEpsilon && state_ == playing) {
      fireEvents(from, clip.length, first);
      first = true;  // the next lap begins at 0 inclusive
      from = 0;
      // A lap may end up to endEpsilon early, which would make the remainder slightly negative.
      to = std::max(0.0f, to - clip.length);
    }
  } else if (to >= clip.length - endEpsilon) {
    to = clip.length;
  }
  if (state_ != playing) return;
  // Once a clip rests at its end, to equals from and its last events do not fire again.
  if (to > from || first) fireEvents(from, to, first);
  // Storing the time after an event switched states would overwrite the new state's clock.
  if (state_ != playing) return;
  time_ = to;
  applyFrame();
}

}  // namespace engine
