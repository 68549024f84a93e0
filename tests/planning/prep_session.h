#pragma once
// The scene session as the preparation tests start it: a saved game, then O + X from the main
// menu into the preparation scene (enterPrep).
#include "tests/scene_session.h"

class PrepSession : public SceneSession {
 public:
  explicit PrepSession(const SavedGame& game, SessionBackend backend = SessionBackend::none)
      : SceneSession({.debug = true, .backend = backend, .seed = 1, .saved = game}) {}
};
