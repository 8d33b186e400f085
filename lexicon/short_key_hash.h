#pragma once
// A hash of a short key (a headword, a stem rule's tail) read in at most two
// pieces: its first and last eight bytes, fewer for a shorter key (those it
// has, in two overlapping reads), mixed with its length and a seed.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace parlento::lexicon {

inline std::uint64_t ShortKeyHash(std::string_view key, std::uint64_t seed = 0) {
  constexpr std::uint64_t kMix = 0xFF51AFD7ED558CCDULL;
  const char* p = key.data();
  const std::size_t n = key.size();
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  if (n >= 8) {
    std::memcpy(&a, p, 8);
    std::memcpy(&b, p + n - 8, 8);
  } else if (n >= 4) {
    std::uint32_t x;
    std::uint32_t y;
    std::memcpy(&x, p, 4);
    std::memcpy(&y, p + n - 4, 4);
    a = x;
    b = y;
  } else if (n > 0) {
    a = static_cast<unsigned char>(p[0]) | static_cast<unsigned>(static_cast<unsigned char>(p[n / 2])) << 8 |
        static_cast<unsigned>(static_cast<unsigned char>(p[n - 1])) << 16;
  }
  std::uint64_t h = (a ^ (0x9E3779B97F4A7C15ULL + n)) * kMix;
  h ^= (h >> 32) ^ (b + seed * 0xC2B2AE3D27D4EB4FULL);
  h *= kMix;
  return h ^ (h >> 29);
}

}  // namespace parlento::lexicon
