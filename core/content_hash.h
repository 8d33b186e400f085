#pragma once
// A 64-bit hash of a file's bytes, for the data manifest: the build writes
// the size and hash of every data file it compiles, the program compares
// them at start-up. Eight bytes a step, each step a bijection of the state
// for a fixed block, so that one changed block (a flipped byte) always
// changes the hash; fast enough for the megabytes of data at every start.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace parlento {

inline std::uint64_t ContentHash(std::string_view bytes) {
  constexpr std::uint64_t kOdd1 = 0x9E3779B185EBCA87ull;
  constexpr std::uint64_t kOdd2 = 0xC2B2AE3D27D4EB4Full;
  const auto rotl = [](std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); };
  const auto mix = [&](std::uint64_t h, std::uint64_t block) {
    block *= kOdd2;
    block = rotl(block, 31);
    block *= kOdd1;
    h ^= block;
    return rotl(h, 27) * kOdd1 + kOdd2;
  };
  std::uint64_t h = kOdd1 ^ static_cast<std::uint64_t>(bytes.size());
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t block;
    std::memcpy(&block, bytes.data() + i, 8);
    h = mix(h, block);
  }
  std::uint64_t tail = 0;
  for (std::size_t k = 0; i + k < bytes.size(); ++k) {
    tail |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i + k])) << (8 * k);
  }
  h = mix(h, tail);
  h ^= h >> 33;
  h *= kOdd2;
  h ^= h >> 29;
  return h;
}

// The manifest's name in the data folder, and its line for one file:
// "name<TAB>size<TAB>hash in 16 hexadecimal digits", ended by CR LF.
inline constexpr const char* kDataManifestName = "data.manifest";

}  // namespace parlento
