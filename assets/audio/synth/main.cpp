// cc_synth OUTPUT_DIR: renders the game's music and effects into OUTPUT_DIR as WAV files.
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <iostream>
#include <vector>

#include "assets/audio/synth/buffer.h"
#include "assets/audio/synth/catalogue.h"
#include "assets/audio/synth/wav_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: cc_synth OUTPUT_DIR\n";
    return 2;
  }
  try {
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    // The sounds are independent: render them side by side to keep the build quick.
    std::vector<std::future<synth::RenderedSound>> jobs;
    for (const synth::SoundRecipe& recipe : synth::soundRecipes()) {
      jobs.push_back(std::async(std::launch::async, synth::renderSound, std::cref(recipe)));
    }
    for (auto& job : jobs) {
      const synth::RenderedSound sound = job.get();
      synth::writeWav(dir / sound.file, sound.pcm, sound.channels, synth::kSampleRate);
    }
  } catch (const std::exception& e) {
    std::cerr << "cc_synth: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
