#pragma once
// A short text read eight bytes at a time: a key, a listed word or a
// headword is a dozen bytes or so, and is read in two overlapping words of
// eight bytes instead of byte by byte.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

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

// Some byte of w is c, with c repeated in every byte of `cs`: w xor cs has
// a zero byte.
[[gnu::always_inline]] inline bool HasByte(std::uint64_t w, std::uint64_t cs) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  const std::uint64_t x = w ^ cs;
  return ((x - kOnes) & ~x & (kOnes << 7)) != 0;
}

// Whether some word of eight bytes of `s` passes `holds` (every byte of s
// stands in one of the words read).
template <class Holds>
[[gnu::always_inline]] inline bool AnyBytes(std::string_view s, Holds holds) {
  const char* p = s.data();
  const std::size_t n = s.size();
  if (n == 0) return false;
  if (n > 16) {
    std::uint64_t w;
    for (std::size_t at = 0; at + 8 < n; at += 8) {
      std::memcpy(&w, p + at, 8);
      if (holds(w)) return true;
    }
    std::memcpy(&w, p + n - 8, 8);
    return holds(w);
  }
  const WordBytes b = BytesOfWord(p, n);
  return holds(b.lo) || holds(b.hi);
}

// `s` holds the character c.
[[gnu::always_inline]] inline bool HoldsByte(std::string_view s, char c) {
  const std::uint64_t cs = 0x0101010101010101ULL * static_cast<unsigned char>(c);
  return AnyBytes(s, [cs](std::uint64_t w) __attribute__((always_inline)) { return HasByte(w, cs); });
}
// `s` holds the character a or b.
[[gnu::always_inline]] inline bool HoldsEither(std::string_view s, char a, char b) {
  const std::uint64_t as = 0x0101010101010101ULL * static_cast<unsigned char>(a);
  const std::uint64_t bs = 0x0101010101010101ULL * static_cast<unsigned char>(b);
  return AnyBytes(s, [as, bs](std::uint64_t w) __attribute__((always_inline)) { return HasByte(w, as) || HasByte(w, bs); });
}

}  // namespace parlento::core
