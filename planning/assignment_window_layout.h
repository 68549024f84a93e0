#pragma once
// The work-assignment window's layout: the window with AssignmentWindow and every widget it
// drives.
namespace engine {
class Object;
}

// Builds the window "wInitWnd" under `parent` and returns it; an engine::Template, as the day
// controller creates the window each morning.
engine::Object& buildAssignmentWindow(engine::Object* parent);
