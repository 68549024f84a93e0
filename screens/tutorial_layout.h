#pragma once
// The tutorial window's layout: Tutorial with its four pages, a dot per page, and Previous,
// Next and close.
namespace engine {
class Object;
}

// Builds the window "Tutorial" under `parent` and returns it; an engine::Template, kept on
// GameState for the main menu and handed to the day controller for the first shop day.
engine::Object& buildTutorial(engine::Object* parent);
