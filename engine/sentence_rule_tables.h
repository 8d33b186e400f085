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

#include "core/cp1252.h"
#include "core/dispatch.h"
#include "core/rules.h"
#include "engine/sentence_state.h"

namespace parlento::sentence {

// How a row compares the current word.
constexpr bool kExact = false;
constexpr bool kLower = true;

// What a blank-framed list can hold, for the gate of a row that searches
// it: the lengths of its words and their first characters. A word without a blank is in the list only when a word of the list
// has its length and its first character; a word with a blank (a joined
// phrase) may stand across two words of the list and always opens.
struct ListShape {
  std::uint64_t lengths = 0;  // bit n: a word of n characters (63: longer)
  std::uint64_t firsts[4] = {0, 0, 0, 0};  // the first characters
  bool made = false;

  void Make(const std::string& l) {
    std::size_t open = l.find(' ');
    while (open != std::string::npos) {
      const std::size_t close = l.find(' ', open + 1);
      if (close == std::string::npos) break;
      const std::size_t n = close - open - 1;
      lengths |= std::uint64_t{1} << (n < 63 ? n : 63);
      if (n > 0) {
        const auto c = static_cast<unsigned char>(l[open + 1]);
        firsts[c >> 6] |= std::uint64_t{1} << (c & 63);
      }
      open = close;
    }
    made = true;
  }
  // Whether `word` (read as it stands; `lower`: the row compares its lower
  // case, which has the same length and blanks) may be in the list.
  bool Admits(const Text& word, bool lower) const {
    if (word.bad()) return true;
    const std::string& w = word.str();
    if (w.size() >= 63 || w.find(' ') != std::string::npos) return true;
    if (!((lengths >> w.size()) & 1)) return false;
    if (w.empty()) return true;
    auto c = static_cast<unsigned char>(w[0]);
    if (lower) c = cp1252::Lower(c);
    return (firsts[c >> 6] >> (c & 63)) & 1;
  }
};

// Record: when the current word (lower-cased for kLower) is in the
// blank-framed list, the slot := cnt.
struct RecordRow {
  core::RuleSite site;
  Text list;
  bool lower;
  Num* slot;
  ListShape shape = {};  // made at the row's first run
};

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
  // Recording changes no word: the word is read once.
  const Text& exact = Cur().get();
  for (RecordRow& r : rows) {
    if (!r.shape.made) r.shape.Make(r.list.str());
    if (core::FireGated(r.site, r.shape.Admits(exact, r.lower),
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
