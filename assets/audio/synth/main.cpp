// cc_synth WAV_DIR OGG_DIR: renders the game's music and effects, as WAV files into WAV_DIR
// (what the checks read sample for sample) and as the Ogg Vorbis files the game ships into
// OGG_DIR, under the same names.
#include <exception>
#include <filesystem>
#include <future>
#include <iostream>
#include <vector>

#include "assets/audio/synth/buffer.h"
#include "assets/audio/synth/catalogue.h"
#include "assets/audio/synth/ogg_writer.h"
#include "assets/audio/synth/wav_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: cc_synth WAV_DIR OGG_DIR\n";
    return 2;
  }
  try {
    const std::filesystem::path wavDir = argv[1], oggDir = argv[2];
    std::filesystem::create_directories(wavDir);
    std::filesystem::create_directories(oggDir);
    // The sounds are independent: render and encode them side by side to keep the build quick.
    std::vector<std::future<void>> jobs;
    for (const synth::SoundRecipe& recipe : synth::soundRecipes()) {
      jobs.push_back(std::async(std::launch::async, [&wavDir, &oggDir, &recipe] {
        const synth::RenderedSound sound = synth::renderSound(recipe);
        const std::filesystem::path wav = wavDir / sound.file;
        synth::writeWav(wav, sound.pcm, sound.channels, synth::kSampleRate);
        synth::writeOgg(oggDir / wav.filename().replace_extension(".ogg"), sound.pcm,
                        sound.channels, synth::kSampleRate);
      }));
    }
    for (auto& job : jobs) job.get();
  } catch (const std::exception& e) {
    std::cerr << "cc_synth: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
