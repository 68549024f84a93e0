#pragma once
// Pieces of the preparation scene (scene 2), each built by its own file.
#include "engine/engine.h"

class PrepScreen;
class EndingScreen;

// The cake with its stand, tier markers, tiers and decoration lists, under `parent` at
// `pos` (canvas units, centre offset), drawn `scale` times its pictures' size.
void buildCake(engine::Object& parent, PrepScreen& prep, engine::Vec2 pos, float scale);

// The ending's table, caption frame, loading notice, confetti and the cake's place on the
// table; the objects go under `root`, in that drawing order around the cake.
void buildEndingTable(engine::Object& root, EndingScreen& ending, float cakeScale);
void buildEndingFront(engine::Object& root, EndingScreen& ending);
