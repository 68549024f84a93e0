#pragma once
// The album's layout: over the ending's picture of a festival's cake, the album's title with
// the page, the arrows, the card of the festival's figures and the buttons.
namespace engine {
class Object;
}

class AlbumScreen;

// Adds the object "cAlbum" with AlbumScreen under `root`, drawn above everything before it.
AlbumScreen& buildAlbumScreen(engine::Object& root);
