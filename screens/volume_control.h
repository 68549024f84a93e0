#pragma once
// The one way a volume slider changes a volume, on the menu and in the pause window alike.
#include "state/records.h"

class AudioManager;
class SaveFiles;

// The mixer hears `value` (linear 0..1) at once and the volume record keeps it; with `save`
// (the drag ended) the volume file is written. What is left unsaved is written when the game
// quits or goes to the background.
void changeVolume(AudioManager& audio, SaveFiles& saves, VolumeKind kind, float value, bool save);
