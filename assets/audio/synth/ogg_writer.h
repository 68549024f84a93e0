#pragma once
// Ogg Vorbis files, encoded with libvorbis at a fixed quality: what the game ships.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace synth {

constexpr float kVorbisQuality = 0.4f;  // libvorbis scale -0.1..1; about 128 kbit/s for stereo

std::vector<std::uint8_t> encodeOgg(std::span<const std::int16_t> interleaved, int channels,
                                    int sampleRate);

// Throws std::runtime_error when the file cannot be written or the encoder refuses.
void writeOgg(const std::filesystem::path& path, std::span<const std::int16_t> interleaved,
              int channels, int sampleRate);

}  // namespace synth
