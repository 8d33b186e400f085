#pragma once
// Rows of token rules that differ only by their words: a record row, a join
// row and a rewrite row, each with its own rule site (named like any rule),
// and the loop that runs a block of them in order.
//
//   RecordRow rows[] = {
//       {ROW("14"), " kiinni ", kLower, &TokenIndexKiinni},   // rule 14
//   };
//   RunRecords(rows);
#include <cstdint>
#include <span>
#include <string>

#include "core/dispatch.h"
#include "core/rules.h"
#include "engine/sentence_state.h"

namespace parlento::sentence {

// How a row compares the current word.
constexpr bool kExact = false;
constexpr bool kLower = true;

// Record: when the current word (lower-cased for kLower) is in the
// blank-framed list, the slot := cnt.
struct RecordRow {
  core::RuleSite site;
  Text list;
  bool lower;
  Num* slot;
  // The lengths of the list's words (bit n: a word of n characters), made
  // at the row's first run; 0 until then.
  std::uint64_t lengths = 0;
};

// The gate of a record row: a word without a blank is in a blank-framed
// list only when the list holds a word of its length. A word with a blank
// (a joined phrase) or longer than 62 characters always opens it.
inline bool MayBeInList(RecordRow& r, const Text& word) {
  if (r.lengths == 0) {
    const std::string& l = r.list.str();
    std::size_t open = l.find(' ');
    while (open != std::string::npos) {
      const std::size_t close = l.find(' ', open + 1);
      if (close == std::string::npos) break;
      const std::size_t n = close - open - 1;
      r.lengths |= n < 63 ? std::uint64_t{1} << n : std::uint64_t{1} << 63;
      open = close;
    }
    r.lengths |= std::uint64_t{1} << 63;  // made
  }
  const std::string& w = word.str();
  if (w.size() >= 63 || w.find(' ') != std::string::npos) return true;
  return (r.lengths >> w.size()) & 1;
}

// Join: when the current word is `word` and the slot is set, the slot takes
// `phrase` (appended to its word when `append`) and the current word leaves.
struct JoinRow {
  core::RuleSite site;
  Text word;
  bool lower;
  Num* slot;
  Text phrase;
  bool append;
};
constexpr bool kPhrase = false;
constexpr bool kAppend = true;

// Rewrite: when the current word is `word`, it becomes `becomes`.
struct RewriteRow {
  core::RuleSite site;
  Text word;
  bool lower;
  Text becomes;
};

inline void RunRecords(std::span<RecordRow> rows) {
  // Recording changes no word: the word is read once. Its lower case has
  // the same length and blanks, so the gate reads the word as it stands.
  const Text& exact = Cur().get();
  for (RecordRow& r : rows) {
    if (core::FireGated(r.site, exact.bad() || MayBeInList(r, exact),
                        [&] { return InList(r.lower ? CurLower() : exact, r.list); }))
      Record(*r.slot);
  }
}

inline void RunJoins(std::span<JoinRow> rows) {
  for (JoinRow& r : rows) {
    if (PassEmptied()) return;  // the first word left: nothing to test
    const bool open = r.lower ? CurLowerIs(r.word.str()) : CurIs(r.word.str());
    if (core::FireGated(r.site, open, [&] { return (r.lower ? CurLower() : Cur().get()) == r.word && *r.slot > 0; })) {
      if (r.append) {
        JoinAppend(*r.slot, r.phrase);
      } else {
        Join(*r.slot, r.phrase);
      }
    }
  }
}

inline void RunRewrites(std::span<RewriteRow> rows) {
  for (RewriteRow& r : rows) {
    const bool open = r.lower ? CurLowerIs(r.word.str()) : CurIs(r.word.str());
    if (core::FireGated(r.site, open, [&] { return (r.lower ? CurLower() : Cur().get()) == r.word; }))
      Cur() = r.becomes;
  }
}

}  // namespace parlento::sentence

// The rule site of one row, in the group of the file that holds the table.
#define ROW(name) \
  { PARLENTO_RULE_GROUP, name, __LINE__ }
