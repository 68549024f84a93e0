#pragma once
// The day summary's layout: the window with DaySummary, its numbers, the ingredients, the goal
// gauge and the line under it.
namespace engine {
class Object;
}

// Builds the window "wSummary" under `parent` and returns it; an engine::Template, as the day
// controller creates the window when a day ends.
engine::Object& buildDaySummary(engine::Object* parent);
