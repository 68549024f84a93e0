#include "scenes/game_options.h"

namespace {
bool gDebugInputs = false;
}

bool debugInputs() { return gDebugInputs; }
void setDebugInputs(bool on) { gDebugInputs = on; }
