/*
 * Holds the built WAV files against a table of formats and lengths, then measures them: peak
 * level, how smoothly loops join, and silence at the ends of effects. The last test renders each
 * recipe again and compares samples, which ties the files on disk to the current synthesis code.
 */
#include "assets/audio/synth/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "wav_file.h"

namespace {

// The WAV files the build wrote with cc_synth, sample for sample what was encoded for the game.
WavFile shipped(const std::string& name) {
  std::string error;
  const auto wav = parseWav(readBytes(std::filesystem::path(CAKECAFE_WAV_DIR) / name), error);
  if (!wav) ADD_FAILURE() << name << ": " << error;
  return wav.value_or(WavFile{});
}

// The length range includes minSeconds and excludes maxSeconds.
struct Expected {
  const char* file;
  bool loops;
  int channels;
  double minSeconds, maxSeconds;
};

constexpr Expected kSounds[] = {
    {"cafe.wav", true, 2, 16.0, 32.0},    {"heartbeat.wav", true, 2, 20.0, 32.0},
    {"bday.wav", true, 2, 16.0, 24.0},    {"click.wav", false, 1, 0.01, 0.08},
    {"doorbell.wav", false, 1, 0.5, 1.2}, {"foodready.wav", false, 1, 0.2, 0.8},
    {"typing.wav", false, 1, 0.01, 0.06}, {"till.wav", false, 1, 0.4, 1.0},
    {"tick.wav", false, 1, 0.05, 0.2},    {"closing.wav", false, 1, 1.0, 2.0},
    {"send.wav", false, 1, 0.08, 0.2},
};

TEST(Catalogue, EverySoundIsShippedWithItsFormatAndLength) {
  // A recipe added without a row in the table fails here; a row without its file fails on loading.
  ASSERT_EQ(synth::soundRecipes().size(), std::size(kSounds));
  for (const Expected& e : kSounds) {
    SCOPED_TRACE(e.file);
    const WavFile wav = shipped(e.file);
    EXPECT_EQ(wav.sampleRate, 44100);
    EXPECT_EQ(wav.channels, e.channels);
    EXPECT_GE(wav.seconds(), e.minSeconds);
    EXPECT_LT(wav.seconds(), e.maxSeconds);
  }
}

TEST(Catalogue, PeaksSitAtMinusThreeDecibelsWithoutClipping) {
  for (const Expected& e : kSounds) {
    SCOPED_TRACE(e.file);
    const WavFile wav = shipped(e.file);
    int peak = 0;
    for (std::int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    const double db = 20.0 * std::log10(peak / 32767.0);
    // -3 dB is about 0.708 of full scale, a peak near 23197, and the leeway of 0.05 dB is about
    // 0.6 percent of that.
    EXPECT_NEAR(db, -3.0, 0.05);
  }
}

// How far frame `next` strays from the straight line through the two frames before it.
double bend(const WavFile& wav, std::size_t before, std::size_t last, std::size_t next, int ch) {
  // Frames 10, 20, 30 give 30 - 40 + 10 = 0, while 10, 20, 35 give 5.
  return std::abs(wav.at(next, ch) - 2.0 * wav.at(last, ch) + wav.at(before, ch));
}

TEST(Catalogue, LoopsRunOnAcrossTheSeamAsAcrossAnyOtherFrame) {
  for (const Expected& e : kSounds) {
    if (!e.loops) continue;
    SCOPED_TRACE(e.file);
    const WavFile wav = shipped(e.file);
    const std::size_t n = wav.frames();
    ASSERT_GT(n, 3u);
    for (int ch = 0; ch < wav.channels; ++ch) {
      std::vector<double> bends;
      for (std::size_t i = 2; i < n; ++i) bends.push_back(bend(wav, i - 2, i - 1, i, ch));
      // Puts at this place the value a full sort would put there, without ordering the rest. Of
      // 100000 bends it is the one at index 99900, so a few sharp frames in the sound do not set
      // the limit.
      std::nth_element(bends.begin(), bends.begin() + bends.size() * 999 / 1000, bends.end());
      const double usual = bends[bends.size() * 999 / 1000];
      // The two frames that straddle the seam bend no more than nine in ten thousand others.
      EXPECT_LE(bend(wav, n - 2, n - 1, 0, ch), usual) << "channel " << ch;
      // Two triples cross the seam: the one above ends on frame 0, this one starts on the last
      // frame.
      EXPECT_LE(bend(wav, n - 1, 0, 1, ch), usual) << "channel " << ch;
    }
  }
}

TEST(Catalogue, EffectsStartAndEndInSilence) {
  for (const Expected& e : kSounds) {
    if (e.loops) continue;
    SCOPED_TRACE(e.file);
    const WavFile wav = shipped(e.file);
    ASSERT_FALSE(wav.samples.empty());
    EXPECT_LE(std::abs(wav.samples.front()), 1);
    EXPECT_LE(std::abs(wav.samples.back()), 1);
  }
}

TEST(Catalogue, RenderingAgainGivesTheSameSamples) {
  for (const synth::SoundRecipe& recipe : synth::soundRecipes()) {
    SCOPED_TRACE(recipe.file);
    // Samples must match exactly, so a recipe may not depend on anything that changes between
    // runs, such as an unseeded random source.
    EXPECT_EQ(synth::renderSound(recipe).pcm, shipped(recipe.file).samples);
  }
}

}  // namespace
