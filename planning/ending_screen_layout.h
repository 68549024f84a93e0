#pragma once
// The ending's layout, in pieces: the scene builder puts them in drawing order around the
// preparation screen's (planning/prep_screen_layout.h), whose scene the ending shares.
namespace engine {
class Object;
}

class EndingScreen;

// Adds the object "cEnding" with EndingScreen under `root`.
EndingScreen& addEndingScreen(engine::Object& root);
// The ending's background, behind everything; the preparation screen's covers it until the end.
void buildEndingBackground(engine::Object& root);
// The festival table behind the cake, and the cake's place on it for a cake drawn `cakeScale`
// times its pictures' size.
void buildEndingTable(engine::Object& root, EndingScreen& ending, float cakeScale);
// The confetti and the caption frame, in front of the cake.
void buildEndingFront(engine::Object& root, EndingScreen& ending);
// The loading notice shown while the game leaves for the main menu, on top of everything.
void buildEndingNotice(engine::Object& root, EndingScreen& ending);
