#pragma once
// FNV-1a over bytes: a quick hash that is the same on every run and machine, for cache keys and
// digests (not for anything an adversary chooses). Pass the last hash to go on hashing.
#include <cstdint>
#include <string_view>

namespace engine {

inline std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash = 14695981039346656037ull) {
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

}  // namespace engine
