#pragma once
// A short text read eight bytes at a time: a key, a listed word or a
// headword is a dozen bytes or so, and is read in two overlapping words of
// eight bytes instead of byte by byte.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace parlento::core {

// The bytes of a text of up to sixteen bytes in two words of eight bytes
// that may overlap (the last eight, or four, read where they end), every
// byte of it in `lo` or `hi`; a text of one to three bytes has its bytes in
// the low three of each, its first byte repeated in the rest.
struct WordBytes {
  std::uint64_t lo;
  std::uint64_t hi;
};
[[gnu::always_inline]] inline WordBytes BytesOfWord(const char* p, std::size_t n) {
  if (n >= 8) {
    std::uint64_t lo;
    std::uint64_t hi;
    std::memcpy(&lo, p, 8);
    std::memcpy(&hi, p + n - 8, 8);
    return {lo, hi};
  }
  if (n >= 4) {
    std::uint32_t a;
    std::uint32_t b;
    std::memcpy(&a, p, 4);
    std::memcpy(&b, p + n - 4, 4);
    const std::uint64_t w = a | std::uint64_t{b} << 32;
    return {w, w};
  }
  if (n == 0) return {0, 0};
  const auto at = [p](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
  const std::uint64_t w = (at(0) * 0x0101010101010101ULL & ~0xFFFFFFULL) | at(0) | at(n / 2) << 8 | at(n - 1) << 16;
  return {w, w};
}

}  // namespace parlento::core
