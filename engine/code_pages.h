#pragma once
// The program's code on large (2 MB) pages.
//
// The code a word runs is spread over some thousands of 4 KB pages, more
// than the processor's translation buffer for code holds: every word walks
// the page tables many times. Moved onto 2 MB pages the same code takes a
// few entries. Done once, at start-up, before any translation; off under
// valgrind and the sanitizers, where the kernel gives no large pages; only
// with PARLENTO_LARGE_CODE_PAGES=1, since it costs start-up time. Nothing
// the user sees depends on it: a step that fails leaves the code where it
// was.
#include <cstddef>

namespace parlento {

struct CodePages {
  // The bytes of code now on large pages (0: the code stayed as loaded).
  std::size_t moved_bytes = 0;
};

// Moves the program's code once; later calls give the first call's result.
CodePages MoveCodeOntoLargePages();

}  // namespace parlento
