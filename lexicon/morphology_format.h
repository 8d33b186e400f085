#pragma once
// Layout constants of the morphology file Kalvio.mph, shared by its compiler
// (which scrambles the table section) and the loader (which unscrambles it).

namespace parlento {

// Length of the counter's cycle in the table section's scrambling: each
// stored character is the plain character's code plus a counter that runs
// 1, 2, ..., kScrambleCycle, 1, 2, ... over the whole section. Kept small so
// that every letter of the tables ("ö" is 246) still fits in 8 bits.
constexpr int kScrambleCycle = 7;

// A stored line beginning with this marks the end of the table section; it
// is stored plain.
constexpr const char* kTableSectionEndMark = "xxxxx";
// A line beginning with this opens the text blocks (messages and help).
constexpr const char* kTextBlocksMark = "zzzzz";

}  // namespace parlento
