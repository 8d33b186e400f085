#pragma once
// Rows of token rules that differ only by their words: a record row, a join
// row and a rewrite row, each with its own rule site (named like any rule),
// and the loop that runs a block of them in order.
//
//   RecordRow rows[] = {
//       {ROW("14"), " kiinni ", kLower, &TokenIndexKiinni},   // rule 14
//   };
//   RunRecords(rows);
#include <optional>
#include <span>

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

// The current word as the rows compare it: read, and lower-cased, once for
// a block of rows, and again only after a row has changed the sentence.
class CurrentWordOfRows {
 public:
  const Text& As(bool lower) {
    if (!exact_) exact_.emplace(Cur().get());
    if (!lower) return *exact_;
    if (!lower_) lower_.emplace(LCase(*exact_));
    return *lower_;
  }
  void Changed() {
    exact_.reset();
    lower_.reset();
  }

 private:
  std::optional<Text> exact_;
  std::optional<Text> lower_;
};

inline void RunRecords(std::span<RecordRow> rows) {
  CurrentWordOfRows word;  // recording changes no word
  for (RecordRow& r : rows) {
    if (core::Fire(r.site, InList(word.As(r.lower), r.list))) Record(*r.slot);
  }
}

inline void RunJoins(std::span<JoinRow> rows) {
  CurrentWordOfRows word;
  for (JoinRow& r : rows) {
    if (PassEmptied()) return;  // the first word left: nothing to test
    if (core::Fire(r.site, word.As(r.lower) == r.word && *r.slot > 0)) {
      if (r.append) {
        JoinAppend(*r.slot, r.phrase);
      } else {
        Join(*r.slot, r.phrase);
      }
      word.Changed();
    }
  }
}

inline void RunRewrites(std::span<RewriteRow> rows) {
  CurrentWordOfRows word;
  for (RewriteRow& r : rows) {
    if (core::Fire(r.site, word.As(r.lower) == r.word)) {
      Cur() = r.becomes;
      word.Changed();
    }
  }
}

}  // namespace parlento::sentence

// The rule site of one row, in the group of the file that holds the table.
#define ROW(name) \
  { PARLENTO_RULE_GROUP, name, __LINE__ }
