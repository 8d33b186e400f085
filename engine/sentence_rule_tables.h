#pragma once
// Rows of token rules that differ only by their words: a record row, a join
// row and a rewrite row, each with its own rule site (named like any rule),
// and the loop that runs a block of them in order.
//
//   RecordRow rows[] = {
//       {ROW("14"), " kiinni ", kLower, &TokenIndexKiinni},   // rule 14
//   };
//   RunRecords<rows>();
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/cp1252.h"
#include "core/dispatch.h"
#include "core/rules.h"
#include "engine/sentence_state.h"

namespace parlento::sentence {

// How a row compares the current word.
constexpr bool kExact = false;
constexpr bool kLower = true;

// What a blank-framed list can hold, for the gate of a row that searches
// it: the lengths of its words and their first characters. A word without
// a blank is in the list only when a word of the list has its length and
// its first character; a word with a blank (a joined phrase) may stand
// across two words of the list and always opens. Made where the rule is
// compiled for a literal list:
//
//   constexpr ListShape kModals(" can should could must ");
//   if (GATED(kModals.Admits(Cur(), kExact), "15", InList(Cur(), " can should could must "))) ...
struct ListShape {
  std::uint64_t lengths = 0;  // bit n: a word of n characters (63: longer)
  std::uint64_t firsts[4] = {0, 0, 0, 0};  // the first characters
  bool made = false;

  std::string_view list;  // the list it was made from, where one was given

  constexpr ListShape() = default;
  constexpr explicit ListShape(std::string_view l) : list(l) { Make(l); }

  constexpr void Make(std::string_view l) {
    std::size_t open = l.find(' ');
    while (open != std::string_view::npos) {
      const std::size_t close = l.find(' ', open + 1);
      if (close == std::string_view::npos) break;
      AddWord(l.substr(open + 1, close - open - 1));
      open = close;
    }
    made = true;
  }
  // Takes one word (as the list holds it) into the shape.
  constexpr void AddWord(std::string_view w) {
    const std::size_t n = w.size();
    lengths |= std::uint64_t{1} << (n < 63 ? n : 63);
    if (n > 0) {
      const auto c = static_cast<unsigned char>(w[0]);
      firsts[c >> 6] |= std::uint64_t{1} << (c & 63);
    }
  }
  // Whether `word` (read as it stands; `lower`: the row compares its lower
  // case, which has the same length and blanks) may be in the list.
  bool Admits(const Text& word, bool lower) const {
    if (word.bad()) return true;
    const std::string& w = word.str();
    const std::size_t n = w.size();
    if (n >= 63) return true;
    if ((lengths >> n) & 1) {
      if (n == 0) return true;
      auto c = static_cast<unsigned char>(w[0]);
      if (lower) c = cp1252::Lower(c);
      if ((firsts[c >> 6] >> (c & 63)) & 1) return true;
    }
    // Shut, unless a blank joins two words.
    for (const char ch : w)
      if (ch == ' ') return true;
    return false;
  }
};

// The shapes of a table's words, one for the rows that compare the word as
// it stands and one for those that compare its lower case: where neither
// admits the word, no row of the table can apply and the table is passed
// over as a whole (each row's own gate would be shut).
struct TableShape {
  ListShape exact;
  ListShape lower;
  bool made = false;
  bool Admits(const Text& word) const { return exact.Admits(word, kExact) || lower.Admits(word, kLower); }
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

// Whether a table can be passed over for the current word: no row's gate
// can open. With the gates checked every row runs as if ungated.
template <class Row, std::size_t N, class AddRow>
bool PassOver(Row (&rows)[N], TableShape& shape, AddRow&& add) {
  if (core::g_check_gates) return false;
  if (!shape.made) {
    for (Row& r : rows) add(r, r.lower ? shape.lower : shape.exact);
    shape.made = true;
  }
  return !shape.Admits(Cur().get());
}

inline void RunRecordRows(std::span<RecordRow> rows) {
  // Recording changes no word: the word is read once.
  const Text& exact = Cur().get();
  for (RecordRow& r : rows) {
    if (!r.shape.made) r.shape.Make(r.list.str());
    if (core::FireGated(r.site, r.shape.Admits(exact, r.lower),
                        [&] { return InList(r.lower ? CurLower() : exact, r.list); }))
      Record(*r.slot);
  }
}

inline void RunJoinRows(std::span<JoinRow> rows) {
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

inline void RunRewriteRows(std::span<RewriteRow> rows) {
  for (RewriteRow& r : rows) {
    const bool open = r.lower ? CurLowerIs(r.word.str()) : CurIs(r.word.str());
    if (core::FireGated(r.site, open, [&] { return (r.lower ? CurLower() : Cur().get()) == r.word; }))
      Cur() = r.becomes;
  }
}

// A run's words (the gate in front of its rules), made from the rules
// themselves: the word sets of its rule groups, its literal lists, its
// tables, and "a|b" for the words of rules outside them.
//
//   const RunWords kRun4Words = RunWordsOf(kWords1, kModalShape, kRecords41, "do"_cp);
inline void AddRunWords(RunWords& words, const WordSet& group) { words.Add(group); }
inline void AddRunWords(RunWords& words, const ListShape& list) { words.AddList(list.list); }
inline void AddRunWords(RunWords& words, const char* loose) { words.AddWords(loose); }
inline void AddRunWords(RunWords& words, std::span<const RecordRow> rows) {
  for (const RecordRow& r : rows) words.AddList(r.list.str());
}
inline void AddRunWords(RunWords& words, std::span<const JoinRow> rows) {
  for (const JoinRow& r : rows) words.AddWords(r.word.str());
}
inline void AddRunWords(RunWords& words, std::span<const RewriteRow> rows) {
  for (const RewriteRow& r : rows) words.AddWords(r.word.str());
}
template <class... Sources>
RunWords RunWordsOf(const Sources&... sources) {
  RunWords words;
  (AddRunWords(words, sources), ...);
  return words;
}

// A table run on the current word: RunRecords<kRecords12>(). Each table
// keeps the shape of its words, so that a word none of its rows can apply
// to passes it over at once.
template <auto& Rows>
void RunRecords() {
  static TableShape shape;
  if (PassOver(Rows, shape, [](RecordRow& r, ListShape& s) { s.Make(r.list.str()); })) return;
  RunRecordRows(Rows);
}
template <auto& Rows>
void RunJoins() {
  static TableShape shape;
  if (PassOver(Rows, shape, [](JoinRow& r, ListShape& s) { s.AddWord(r.word.str()); })) return;
  RunJoinRows(Rows);
}
template <auto& Rows>
void RunRewrites() {
  static TableShape shape;
  if (PassOver(Rows, shape, [](RewriteRow& r, ListShape& s) { s.AddWord(r.word.str()); })) return;
  RunRewriteRows(Rows);
}

}  // namespace parlento::sentence

// The rule site of one row, in the group of the file that holds the table.
#define ROW(name) \
  { PARLENTO_RULE_GROUP, name, __LINE__ }
