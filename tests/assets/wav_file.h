/*
 * Turns WAV bytes, read from disk or straight from an encoder, into samples indexed by frame and
 * channel. The header is checked first and samples are copied only once it has passed; a refusal
 * gives an empty optional and a short reason.
 */
#pragma once
// Reads a 16-bit PCM WAV back for the checks, independently of the writer: every header field
// is checked against the bytes actually present.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

struct WavFile {
  int channels = 0;
  int sampleRate = 0;
  std::vector<std::int16_t> samples;  // interleaved
  // Needs a channel count above zero; six samples in two channels make three frames.
  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
  double seconds() const { return static_cast<double>(frames()) / sampleRate; }
  std::int16_t at(std::size_t frame, int channel) const {
    // Frame 3, channel 1 of a stereo sound is sample 3 * 2 + 1 = 7.
    return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
  }
};

// Starts at the highest byte, so 44 AC 00 00 gives 0xAC44 = 44100. The caller makes sure the bytes
// exist.
inline std::uint32_t littleEndian(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
  return v;
}

// Empty, with `error` set, unless the bytes are exactly one canonical 44-byte-header PCM file.
inline std::optional<WavFile> parseWav(const std::vector<std::uint8_t>& b, std::string& error) {
  auto tag = [&](std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); };
  // Must come before the tags and fields, which are read at fixed places below 44.
  if (b.size() < 44) return error = "shorter than a header", std::nullopt;
  if (tag(0) != "RIFF" || tag(8) != "WAVE" || tag(12) != "fmt " || tag(36) != "data") {
    return error = "chunk tags", std::nullopt;
  }
  // The size leaves out the first 8 bytes: a 54-byte file states 46.
  if (littleEndian(b, 4, 4) != b.size() - 8) return error = "RIFF size", std::nullopt;
  if (littleEndian(b, 16, 4) != 16 || littleEndian(b, 20, 2) != 1) {
    return error = "not plain PCM", std::nullopt;
  }
  WavFile wav;
  wav.channels = static_cast<int>(littleEndian(b, 22, 2));
  wav.sampleRate = static_cast<int>(littleEndian(b, 24, 4));
  const std::uint32_t blockAlign = littleEndian(b, 32, 2);
  if (littleEndian(b, 34, 2) != 16) return error = "bits per sample", std::nullopt;
  if (blockAlign != static_cast<std::uint32_t>(wav.channels) * 2) {
    return error = "block align", std::nullopt;
  }
  // For 44100 Hz stereo this is 44100 * 4 = 176400.
  if (littleEndian(b, 28, 4) != static_cast<std::uint32_t>(wav.sampleRate) * blockAlign) {
    return error = "byte rate", std::nullopt;
  }
  const std::uint32_t dataBytes = littleEndian(b, 40, 4);
  // The remainder refuses a cut-off last frame: 6 bytes do not fill stereo frames of 4.
  if (dataBytes != b.size() - 44 || dataBytes % blockAlign != 0) {
    return error = "data size", std::nullopt;
  }
  for (std::size_t at = 44; at < b.size(); at += 2) {
    wav.samples.push_back(static_cast<std::int16_t>(littleEndian(b, at, 2)));
  }
  return wav;
}

// A file that cannot be opened gives no bytes, which parseWav then refuses as too short.
inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
