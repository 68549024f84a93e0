#pragma once
// The preparation screen's layout, in pieces: the scene builder puts them in drawing order
// around the ending's (planning/ending_screen_layout.h), which shares the canvas with it.
namespace engine {
class Object;
}

class PrepScreen;

// How large the cake is drawn; the ending shows the same cake on its table.
inline constexpr float prepCakeScale = 1.3f;

// Adds PrepScreen to `root`, with the friends' lines.
PrepScreen& addPrepScreen(engine::Object& root);
// The background with the day's figures, the ingredient stock, the friends with the character
// corner, and the cake's backdrop and title.
void buildPrepPanels(engine::Object& root, PrepScreen& prep);
// The cake, and the line under it on what more of an ingredient would add.
void buildPrepCake(engine::Object& root, PrepScreen& prep);
// Back and Continue.
void buildPrepButtons(engine::Object& root, PrepScreen& prep);
