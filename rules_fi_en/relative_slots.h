#pragma once
// Slots relative to the current word, shared by the Finnish-to-English
// rule stages.
//
// Tr(0) is the current target slot, Tr(-2) the word before it (Tr(-1) the
// separator between them), Sr(2) the next source word; codeR(-2), tagR(-2)
// and G(-2) are the class code, the tag and the genitive flag of the word
// before. All are counted from TargetIndex and SourceIndex as they stand
// when the rule reads or writes them, so after a rule moves an index, the
// next one sees the moved slots.
#include "core/cp1252.h"
#include "core/dispatch.h"
#include "core/gate_words.h"
#include "core/rules.h"
#include "core/state.h"
#include "rules_en_fi/gates.h"

// The rule site of one row of a rule table, in the file's rule group.
#define RULE_ROW(name) \
  { PARLENTO_RULE_GROUP, name, __LINE__ }

namespace parlento::fi_en {

// The gate words of the rule dispatch (core/gate_words.h).
using namespace core::gate_words;

[[gnu::always_inline]] inline SlotRef<Text> Tr(int k) { return T(TargetIndex + k); }
[[gnu::always_inline]] inline SlotRef<Text> Sr(int k) { return S(SourceIndex + k); }
inline Text codeR(int k) { return code(TargetIndex + k); }
inline Text tagR(int k) { return tag(TargetIndex + k); }
inline SlotRef<Num> G(int k) { return gen(TargetIndex + k); }
inline void SetCodeR(int k, const Text& c) { SetCode(TargetIndex + k, c); }
inline void SetTagR(int k, const Text& t) { SetTag(TargetIndex + k, t); }
// What stands between the previous slot and the current word when the two
// are joined into one: a blank, or the user's own mark that stood there
// ("ja/tai", "and\or", "talo, ja").
inline Text SeparatorOrBlank() { return Trim(Tr(-1)) == "" ? Text(" ") : Tr(-1).get(); }

// Gate words over the source word and slots, each open where its test
// fails. The source word as typed ends in a character upper case leaves
// as it is (a capital, a digit, a sign), or is empty: where it is shut,
// BeginsWithCapital(Right(CasedSourceWord, 1)) is false.
inline bool SourceEndsCapital() {
  if (CasedSourceWord.bad() || CasedSourceWord.str().empty()) return true;
  const unsigned char last = static_cast<unsigned char>(CasedSourceWord.str().back());
  return cp1252::Upper(last) == last;
}
// The source slot begins with a capital, the sentence's last token cannot
// be read: the gate words of the English-to-Finnish rules.
using enfi::LastSourceMisses;
using enfi::SourceCapital;

// "Tr(0) = Replace(Tr(0), find, repl)": a step that changes the word only
// where it holds `find`, so a word without it is not copied and written
// back ("in his house" gives "in the house" for " his ", " the ").
inline void ReplaceInWord(const char* find, const char* repl) {
  if (core::WordHolds(find)) Tr(0) = Replace(Tr(0), find, repl);
}

// InStr(hay, "lit"), the name the stages' rules were written with: the
// place of the literal's first occurrence from 1, 0 where it does not
// occur, bad where hay is ("talo ja" and " " give 5).
[[gnu::always_inline]] inline Num InText(const Text& hay, const char* lit) { return InStr(hay, lit); }

// A block's verdict: leave the stage, or go on to the next rule.
constexpr bool kLeave = true;
constexpr bool kGoOn = false;

// "append NN and leave the stage".
inline bool AppendAndLeave(const Text& codes) {
  AppendCode(codes);
  return kLeave;
}

}  // namespace parlento::fi_en
