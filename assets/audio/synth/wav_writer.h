#pragma once
// 16-bit PCM WAV files: a RIFF header with one "fmt " and one "data" chunk.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace synth {

std::vector<std::uint8_t> encodeWav(std::span<const std::int16_t> interleaved, int channels,
                                    int sampleRate);

// Throws std::runtime_error when the file cannot be written.
void writeWav(const std::filesystem::path& path, std::span<const std::int16_t> interleaved,
              int channels, int sampleRate);

}  // namespace synth
