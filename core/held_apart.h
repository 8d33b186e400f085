#pragma once
// Held characters set apart from the words they were glued to (see
// cp1252.h for the held form itself).
#include <cstddef>
#include <string>
#include <string_view>

namespace parlento::cp1252 {

// The held form of `code_point` with a blank before it, after it or both,
// so that the words on either side are words of their own ("Talo\0on" is
// "Talo", "\0", "on"). It is written with one, two or three extra leading
// zero digits, which read as the same character everywhere and tell
// HeldApartSides which blanks were put in.
std::string HeldApart(char32_t code_point, bool blank_before, bool blank_after);

// The blanks put in around the well-formed held character of `len` bytes at
// text[at]: 1 before it, 2 after it, 3 both, 0 none.
int HeldApartSides(std::string_view text, std::size_t at, std::size_t len);

// A held character of a line's layout: a tab, or a blank held beside one
// (a tab and the blanks and tabs beside it are held as one mark).
constexpr bool HeldLayout(char32_t code_point) { return code_point == U'\t' || code_point == U' '; }

}  // namespace parlento::cp1252
