/*
 * Builds a complete WAV image in memory, then writes it to disk in one go. The header comes first,
 * with sizes computed from the sample count, so nothing has to be patched afterwards. Both steps
 * expect samples already interleaved by channel.
 */
#include "assets/audio/synth/wav_writer.h"

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace synth {

namespace {

// RIFF fields are little-endian whatever the machine.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  // Lowest byte first: 44100 in four bytes becomes 44 AC 00 00 in hex.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void put(std::vector<std::uint8_t>& out, std::string_view tag) {
  out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace

std::vector<std::uint8_t> encodeWav(std::span<const std::int16_t> interleaved, int channels,
                                    int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * 2);
  const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  put(out, "RIFF");
  // Counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of the data
  // chunk's header, plus the samples.
  put(out, 36 + dataBytes, 4);
  put(out, "WAVE");
  put(out, "fmt ");
  put(out, 16, 4);
  put(out, 1, 2);  // integer PCM
  put(out, static_cast<std::uint32_t>(channels), 2);
  put(out, static_cast<std::uint32_t>(sampleRate), 4);
  // Bytes per second: 44100 Hz stereo gives 44100 * 4 = 176400.
  put(out, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
  put(out, blockAlign, 2);
  put(out, 16, 2);
  put(out, "data");
  put(out, dataBytes, 4);
  for (std::int16_t s : interleaved) put(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

void writeWav(const std::filesystem::path& path, std::span<const std::int16_t> interleaved,
              int channels, int sampleRate) {
  const std::vector<std::uint8_t> bytes = encodeWav(interleaved, channels, sampleRate);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // A failed open makes the write fail too, so one check covers both.
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace synth
