// The Ogg Vorbis files the game ships, decoded as the game decodes them, against the WAV
// files they were encoded from.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "assets/audio/synth/catalogue.h"
#include "assets/audio/synth/ogg_writer.h"
#include "wav_file.h"

namespace {

// Decodes the whole file into interleaved 16-bit samples. After a successful open, both ways out
// go through ov_clear, which also closes the file.
std::optional<WavFile> decodeOgg(const std::filesystem::path& path, std::string& error) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return error = "not an Ogg Vorbis file", std::nullopt;
  WavFile decoded;
  // The info belongs to the open file, so its values are copied before ov_clear.
  const vorbis_info* info = ov_info(&file, -1);
  decoded.channels = info->channels;
  decoded.sampleRate = static_cast<int>(info->rate);
  char buffer[8192];
  int section = 0;
  for (;;) {
    // Asks for little-endian, 2-byte, signed samples. A call may fill only part of the buffer, so
    // reading goes on until 0, the end of the stream; a negative result is an error.
    const long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
    if (got < 0) {
      ov_clear(&file);
      return error = "damaged audio data", std::nullopt;
    }
    if (got == 0) break;
    for (long at = 0; at + 1 < got; at += 2) {
      // Both bytes pass through an unsigned type, since a negative char would spread its sign into
      // the high bits. The bytes FE FF give 0xFFFE, which is -2.
      decoded.samples.push_back(static_cast<std::int16_t>(
          static_cast<std::uint8_t>(buffer[at]) | static_cast<std::uint8_t>(buffer[at + 1]) << 8));
    }
  }
  ov_clear(&file);
  return decoded;
}

std::string oggName(const char* wavName) {
  return std::filesystem::path(wavName).replace_extension(".ogg").string();
}

// Signal-to-noise ratio of the decoded sound against the original, in decibels.
double snrDb(const WavFile& original, const WavFile& decoded) {
  double signal = 0, noise = 0;
  // Indexes both sounds by the original's length, so the caller must first make sure that the
  // sizes match.
  for (std::size_t i = 0; i < original.samples.size(); ++i) {
    const double s = original.samples[i], d = decoded.samples[i];
    signal += s * s;
    noise += (s - d) * (s - d);
  }
  // Noise counts as at least 1, so an exact match does not divide by zero.
  return 10.0 * std::log10(signal / std::max(noise, 1.0));
}

TEST(ShippedOgg, EverySoundDecodesToItsWavWithTheSameFormatAndLength) {
  for (const synth::SoundRecipe& recipe : synth::soundRecipes()) {
    SCOPED_TRACE(recipe.file);
    std::string error;
    const auto original =
        parseWav(readBytes(std::filesystem::path(CAKECAFE_WAV_DIR) / recipe.file), error);
    ASSERT_TRUE(original) << error;
    const auto decoded =
        decodeOgg(std::filesystem::path(CAKECAFE_AUDIO_DIR) / oggName(recipe.file), error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->channels, recipe.channels);
    EXPECT_EQ(decoded->sampleRate, original->sampleRate);
    // Vorbis keeps the exact length, so a loop comes round on the beat.
    ASSERT_EQ(decoded->samples.size(), original->samples.size());
    // Vorbis is lossy, so samples cannot be compared for equality. 15 dB leaves the error less
    // than about 1/32 of the signal's energy.
    EXPECT_GT(snrDb(*original, *decoded), 15.0);
  }
}

TEST(ShippedOgg, TheMusicIsAFractionOfItsWav) {
  for (const synth::SoundRecipe& recipe : synth::soundRecipes()) {
    if (!recipe.loops) continue;
    SCOPED_TRACE(recipe.file);
    const auto wavBytes =
        std::filesystem::file_size(std::filesystem::path(CAKECAFE_WAV_DIR) / recipe.file);
    const auto oggBytes = std::filesystem::file_size(std::filesystem::path(CAKECAFE_AUDIO_DIR) /
                                                     oggName(recipe.file));
    // A 20 s stereo loop at 44100 Hz is about 3.5 MB as WAV, so its Ogg file must stay below about
    // 588 kB.
    EXPECT_LT(oggBytes * 6, wavBytes);
  }
}

TEST(ShippedOgg, AnEncoderRefusalIsAnError) {
  const std::int16_t samples[4] = {};
  EXPECT_THROW(synth::encodeOgg(samples, 2, 0), std::runtime_error);
}

}  // namespace
