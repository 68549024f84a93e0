/*
 * Checks the WAV encoder by parsing its bytes with the tests' own reader, and checks that the file
 * writer puts exactly those bytes on disk.
 */
#include "assets/audio/synth/wav_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "wav_file.h"

namespace {

TEST(WavWriter, HeaderDescribesTheSamplesThatFollow) {
  struct Case {
    int channels;
    int rate;
    std::vector<std::int16_t> samples;
  };
  // An empty sound is valid too and gives a header alone; the second case holds both ends of the
  // 16-bit range.
  const Case cases[] = {
      {1, 44100, {}},
      {1, 44100, {0, 1, -1, 32767, -32768}},
      {2, 44100, {100, -100, 2000, -2000, 7, 8}},
      {2, 22050, std::vector<std::int16_t>(1001 * 2, 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.channels << " ch, " << c.samples.size() << " samples");
    std::string error;
    const auto wav = parseWav(synth::encodeWav(c.samples, c.channels, c.rate), error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->channels, c.channels);
    EXPECT_EQ(wav->sampleRate, c.rate);
    EXPECT_EQ(wav->samples, c.samples);  // also pins the little-endian two's complement order
  }
}

TEST(WavWriter, WritesTheEncodedBytesAndReportsAnUnwritablePath) {
  const std::vector<std::int16_t> samples = {1, -2, 3, -4};
  // The process id keeps test runs going on at the same time from sharing a file.
  const auto path = std::filesystem::temp_directory_path() /
                    ("cc_synth_writer_test_" + std::to_string(::getpid()) + ".wav");
  synth::writeWav(path, samples, 2, 44100);
  EXPECT_EQ(readBytes(path), synth::encodeWav(samples, 2, 44100));
  std::filesystem::remove(path);
  // The file is already removed, so its path has no directories below it, and the writer must
  // throw instead of creating them.
  EXPECT_THROW(synth::writeWav(path / "no" / "such" / "dir.wav", samples, 2, 44100),
               std::runtime_error);
}

}  // namespace
