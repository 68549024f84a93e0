/*
 * Keeps a set of looping animators either playing or held on their first pose. Input, the opening
 * and a long rest all go through playFor, which moves one shared deadline; update lets each piece
 * finish its round after that deadline before resting it. state_ runs parallel to pieces and is
 * sized once in start, so pieces must be filled before then and not grow later.
 */
#include "screens/menu_ambience.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/time.h"
#include "state/settings_file.h"

namespace {

constexpr const char* kPlay = "play";

// The clip held at its first keyframes: where every round starts and ends.
engine::AnimationClip firstPose(const engine::AnimationClip& clip) {
  engine::AnimationClip pose{clip.name + "Rest", 1, false, {}, {}};
  for (const engine::AnimTrack& track : clip.tracks) {
    engine::AnimTrack held{track.target, track.property, {}, {}, {}};
    if (!track.vectors.empty()) held.vectors = {{0, track.vectors.front().value}};
    if (!track.colors.empty()) held.colors = {{0, track.colors.front().value}};
    if (!track.pictures.empty()) held.pictures = {{0, track.pictures.front().value}};
    pose.tracks.push_back(std::move(held));
  }
  return pose;
}

}  // namespace

std::vector<engine::AnimatorState> MenuAmbience::statesFor(engine::AnimationClip clip) {
  engine::AnimationClip rest = firstPose(clip);
  std::vector<engine::AnimatorState> states;
  // The name is copied before the clip is moved from, and rest was made earlier still; keep that
  // order.
  states.push_back({clip.name, {{kPlay, true}}, std::move(clip)});
  states.push_back({rest.name, {{kPlay, false}}, std::move(rest)});
  return states;
}

void MenuAmbience::start() {
  state_.assign(pieces.size(), Piece{});
  lastPointer_ = engine::input().pointer();
  restingSince_ = engine::time().unscaledTime();
  playFor(openingSeconds);
}

void MenuAmbience::playFor(float seconds) {
  if (currentSettings().reducedMotion) return;
  // The later deadline wins: with 4 seconds asked at time 10, input at 11 asks for 13 and 14
  // stays.
  playUntil_ = std::max(playUntil_, engine::time().unscaledTime() + seconds);
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (state_[i].playing) continue;
    pieces[i]->setBool(kPlay, true);
    // A last time of 0 keeps the first reading from looking like a finished round.
    state_[i] = {0, true};
  }
}

bool MenuAmbience::inputArrived() {
  const engine::Input& in = engine::input();
  const engine::Vec2 pointer = in.pointer();
  const bool moved = pointer != lastPointer_;
  lastPointer_ = pointer;
  return moved || in.primaryPressed() || in.state().pressed.any();
}

void MenuAmbience::update() {
  const double now = engine::time().unscaledTime();
  if (inputArrived()) playFor(afterInput);
  bool anyPlaying = false;
  for (size_t i = 0; i < pieces.size(); ++i) {
    Piece& piece = state_[i];
    if (!piece.playing) continue;
    // The clip's time went back: a round ended on the last frame, at the clip's first pose.
    const float t = pieces[i]->stateTime();
    // For a 3 second clip, 2.9 followed by 0.1 means a new round has begun.
    const bool roundEnded = t < piece.lastTime;
    piece.lastTime = t;
    if ((roundEnded && now >= playUntil_) || currentSettings().reducedMotion) {
      pieces[i]->setBool(kPlay, false);
      piece.playing = false;
      continue;
    }
    anyPlaying = true;
  }
  if (anyPlaying) {
    restingSince_ = now;
  } else if (now - restingSince_ >= restSeconds) {
    // Zero seconds puts the deadline at now, so each piece stops at its first round end.
    playFor(0);
  }
}
