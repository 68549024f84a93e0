/*
 * Generates the animator states of a walking figure by looping over carrying, view and motion.
 * State names, conditions and picture files derive from the same three flags, so they agree. Both
 * kinds of clip loop and set the picture and the position of the same body.
 */
#include "scenes/figure_animator.h"

namespace {
engine::AnimationClip standClip(const std::string& body, const std::string& picture) {
  engine::AnimationClip clip;
  clip.name = "stand";
  clip.length = 1;
  clip.loop = true;
  engine::AnimTrack pic{body, engine::AnimProperty::picture, {}, {}, {{0, picture}}};
  // The body is keyed to zero so that it does not keep a bob height from the walk; its resting
  // place therefore has to be zero.
  engine::AnimTrack pos{body, engine::AnimProperty::position, {{0, {0, 0, 0}}}, {}, {}};
  clip.tracks = {pic, pos};
  return clip;
}

// Two steps a cycle, the body bobbing a little on each.
engine::AnimationClip walkClip(const std::string& body, const std::string& step1,
                               const std::string& step2) {
  engine::AnimationClip clip;
  clip.name = "walk";
  clip.length = walkCycle;
  clip.loop = true;
  // With a cycle of 0.5 the pictures change at 0 and 0.25, and the bob peaks at 0.125 and 0.375,
  // the middle of each step.
  const float half = walkCycle / 2, bob = 0.04f;
  engine::AnimTrack pic{body, engine::AnimProperty::picture, {}, {}, {{0, step1}, {half, step2}}};
  engine::AnimTrack pos{body,
                        engine::AnimProperty::position,
                        {{0, {0, 0, 0}},
                         {half / 2, {0, bob, 0}},
                         {half, {0, 0, 0}},
                         {half * 1.5f, {0, bob, 0}},
                         {walkCycle, {0, 0, 0}}},
                        {},
                        {}};
  clip.tracks = {pic, pos};
  return clip;
}
}  // namespace

engine::Animator& addFigureAnimator(engine::Object& figure, const std::string& bodyPath,
                                    const FigurePictures& pictures) {
  auto& anim = figure.add<engine::Animator>();
  for (bool carry : {true, false}) {
    // A figure without carrying frames skips this pass and ends with four states instead of eight.
    if (carry && !pictures.carries) continue;
    for (bool up : {true, false}) {
      for (bool moving : {true, false}) {
        const std::string frame =
            pictures.base + (up ? "_back" : "_front") + (carry ? "_carry" : "");
        engine::AnimatorState state;
        // Up, carrying and moving give "backCarryWalk" with the frames "_back_carry_walk1.svg" and
        // "_back_carry_walk2.svg".
        state.name = std::string(up ? "back" : "front") + (carry ? "Carry" : "") +
                     (moving ? "Walk" : "Stand");
        state.conditions = {{"isUp", up}, {"isMoving", moving}};
        if (pictures.carries) state.conditions.push_back({"hasFood", carry});
        state.clip = moving ? walkClip(bodyPath, frame + "_walk1.svg", frame + "_walk2.svg")
                            : standClip(bodyPath, frame + "_stand.svg");
        anim.states.push_back(std::move(state));
      }
    }
  }
  return anim;
}
