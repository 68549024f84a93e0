/*
 * Sends a value to the mixer by its kind, then records it before the optional save writes the
 * preferences.
 */
#include "screens/volume_control.h"

#include "audio/audio_manager.h"
#include "state/save_files.h"

void changeVolume(AudioManager& audio, SaveFiles& saves, VolumeKind kind, float value, bool save) {
  if (kind == VolumeKind::music)
    audio.changeMusicVolume(value);
  else
    audio.changeEffectsVolume(value);
  saves.setVolume(kind, value);
  if (save) saves.savePreferences();
}
