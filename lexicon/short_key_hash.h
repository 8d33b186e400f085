#pragma once
// A hash of a short key (a headword, a stem rule's tail) read in at most two
// pieces (core::BytesOfWord: its first and last eight bytes, fewer for a
// shorter key), mixed with its length and a seed.
#include <cstdint>
#include <string_view>

#include "core/word_bytes.h"

namespace parlento::lexicon {

inline std::uint64_t ShortKeyHash(std::string_view key, std::uint64_t seed = 0) {
  constexpr std::uint64_t kMix = 0xFF51AFD7ED558CCDULL;
  const std::size_t n = key.size();
  const core::WordBytes k = core::BytesOfWord(key.data(), n);
  const std::uint64_t a = k.lo;
  const std::uint64_t b = k.hi;
  std::uint64_t h = (a ^ (0x9E3779B97F4A7C15ULL + n)) * kMix;
  h ^= (h >> 32) ^ (b + seed * 0xC2B2AE3D27D4EB4FULL);
  h *= kMix;
  return h ^ (h >> 29);
}

}  // namespace parlento::lexicon
