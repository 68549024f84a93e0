/*
 * Holds the fixed table of sounds and turns one entry into finished PCM, by calling its render
 * function and passing the buffer on to be normalised and quantised.
 */
#include "assets/audio/synth/catalogue.h"

#include "assets/audio/synth/mixer.h"
#include "assets/audio/synth/tracks.h"

namespace synth {

std::span<const SoundRecipe> soundRecipes() {
  // Static storage keeps the returned span valid after the call; main also holds references to
  // these entries while its jobs run.
  static constexpr SoundRecipe kRecipes[] = {
      {"cafe.wav", true, 2, cafeMusic},          {"heartbeat.wav", true, 2, heartbeatMusic},
      {"bday.wav", true, 2, bdayMusic},          {"click.wav", false, 1, clickSound},
      {"doorbell.wav", false, 1, doorbellSound}, {"foodready.wav", false, 1, foodReadySound},
      {"typing.wav", false, 1, typingSound},     {"till.wav", false, 1, tillSound},
      {"tick.wav", false, 1, tickSound},         {"closing.wav", false, 1, closingSound},
      {"send.wav", false, 1, sendSound},
  };
  return kRecipes;
}

RenderedSound renderSound(const SoundRecipe& recipe) {
  return {recipe.file, recipe.loops, recipe.channels,
          toPcm16(recipe.render(), kPeakDb, recipe.channels)};
}

}  // namespace synth
