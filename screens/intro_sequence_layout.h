#pragma once
// The intro's layout: IntroSequence with its background, text, Skip, Continue and animation.
// The shop scene builder calls it while it builds scene 1.
namespace engine {
class Object;
}

class IntroSequence;

// Builds the intro under `root`, hidden; the day controller shows it on a new game. Its object
// is named "IntroManager". Set DayController::intro to the result.
IntroSequence& buildIntroSequence(engine::Object& root);
