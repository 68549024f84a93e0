#pragma once
// The festival cake of the preparation screen.
#include "engine/math.h"

namespace engine {
class Object;
}

class PrepScreen;

// The cake with its stand, tier markers, tiers and decoration lists, under `parent` at
// `pos` (canvas units, centre offset), drawn `scale` times its pictures' size.
void buildCake(engine::Object& parent, PrepScreen& prep, engine::Vec2 pos, float scale);
