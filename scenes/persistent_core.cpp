/*
 * Assembles the one object that outlives scene changes and connects it to the engine's events.
 * buildPersistentCore adds the components, fills in their settings and returns pointers to them in
 * a GameCore. The callbacks it registers keep a copy of those pointers, which relies on the object
 * staying alive across scenes. From then on sceneLoaded reads the saves and records when the main
 * menu loads, and picks the music for the scene.
 */
#include "scenes/persistent_core.h"

#include <string>

#include "audio/audio_manager.h"
#include "engine/app_events.h"
#include "engine/engine.h"
#include "scenes/game_scenes.h"
#include "scenes/shop_scene.h"
#include "screens/confirm_dialog_layout.h"
#include "screens/save_failure_notice.h"
#include "state/game_state.h"
#include "state/record_keeper.h"
#include "state/save_files.h"
#include "state/tuning.h"

using engine::Object;

namespace {

engine::AudioClip clip(const std::string& folder, const char* name) {
  return {folder + "/" + name + ".ogg"};
}

// The café plays in the shop; the menu, the preparation screen and the album share the other
// tune.
Music musicOf(int scene) {
  return scene == kShopSceneIndex ? Music::cafe : Music::heartbeat;
}

void sceneLoaded(const GameCore& core, int scene) {
  core.state->savedStateLoaded = false;  // until this load has read them, if it is the menu's
  if (scene == kMainMenuSceneIndex) {
    // Taken before loadSaved so that a change to doneInit in that call cannot hide the first load.
    const bool firstLoad = !core.state->doneInit;
    core.state->loadSaved(*core.saves);
    core.records->load();
    // Only the first load sets the volumes from the file; coming back to the menu leaves the
    // current ones alone.
    if (firstLoad) {
      core.audio->changeMusicVolume(core.saves->volData.musicVol);
      core.audio->changeEffectsVolume(core.saves->volData.SFXVol);
    }
  }
  // Scene indexes outside 0 to 3 leave the music as it is.
  if (scene >= kMainMenuSceneIndex && scene <= kAlbumSceneIndex)
    core.audio->startMusic(musicOf(scene));
}

}  // namespace

GameCore buildPersistentCore(const std::string& audioFolder) {
  Object& trio = engine::createObject("GameManager");
  trio.keepAcrossScenes();

  auto& am = trio.add<AudioManager>();
  auto& music = trio.add<engine::AudioSource>();
  music.output = am.musicMixer;
  music.loop = true;
  auto& sfx = trio.add<engine::AudioSource>();
  sfx.output = am.SFXMixer;
  am.musicSource = &music;
  am.sfxSource = &sfx;
  am.musicClips = {clip(audioFolder, "cafe"), clip(audioFolder, "heartbeat"),
                   clip(audioFolder, "bday")};
  am.soundClips = {clip(audioFolder, "click"),     clip(audioFolder, "doorbell"),
                   clip(audioFolder, "foodready"), clip(audioFolder, "typing"),
                   clip(audioFolder, "till"),      clip(audioFolder, "tick"),
                   clip(audioFolder, "closing"),   clip(audioFolder, "send")};

  auto& gm = trio.add<GameState>();
  gm.moneyGoals = tuning::moneyGoals;
  gm.originalLevel = tuning::originalLevel;
  gm.originalIngredient = tuning::originalIngredient;
  gm.originalMoney = tuning::originalMoney;
  gm.originalStamina = tuning::originalStamina;
  // Listed from the bottom up, the opposite of the tier numbers in rules/cake_rules.h, where 1 is
  // the top.
  gm.cakeLayers = {"cake/tier_bottom.svg", "cake/tier_middle.svg", "cake/tier_top.svg"};

  auto& data = trio.add<SaveFiles>();
  data.volDataFileName = core::volDataFileName;
  data.progDataFileName = core::progDataFileName;
  data.charDataFileName = core::charDataFileName;
  data.inventoryDataFileName = core::inventoryDataFileName;
  data.commitFileName = core::commitFileName;
  // Tells the player when a save fails, in whichever scene it happens.
  trio.add<SaveFailureNotice>().messageWindow = buildConfirmDialog;
  auto& records = trio.add<RecordKeeper>();

  const GameCore core{&gm, &data, &am, &records};
  // Building the core twice would add a second handler; registerGameScenes builds it once.
  engine::onSceneLoaded([core](int scene) { sceneLoaded(core, scene); });
  engine::onAppLeaving([core] { core.saves->savePreferences(); });
  return core;
}
