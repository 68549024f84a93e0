#pragma once
// Every sound the game ships: its file name, whether it loops, and how it is made.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "assets/audio/synth/buffer.h"

namespace synth {

constexpr double kPeakDb = -3.0;  // every file is normalised to this peak

struct SoundRecipe {
  const char* file;
  bool loops;
  int channels;
  StereoBuffer (*render)();
};

// Every sound, music first.
std::span<const SoundRecipe> soundRecipes();

struct RenderedSound {
  std::string file;
  bool loops;
  int channels;
  std::vector<std::int16_t> pcm;  // interleaved when stereo
};

RenderedSound renderSound(const SoundRecipe& recipe);

}  // namespace synth
