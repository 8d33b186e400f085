#pragma once
// Word tests of the later stages in forms that make no temporary where the
// test cannot hold: the list tests over the shared lists and the tests on a
// word in lower case. Each gives the verdict of its plain form, a failed
// test included; none is a gate of the dispatch, so the rule is checked as
// before.
//
// The long word lists of the shared state that the later stages test word
// after word (the number and calendar words, the prepositions and
// postpositions, the titles, the given names): `InList(Tr(0), NumberWords)`
// searches the list for every word that reaches the rule, and most words
// are in none of them.
//
//   InSharedList(number_words_gate, Tr(0), NumberWords)
//
// gives the verdict `InList(Tr(0), NumberWords)` gives (a bad word or list
// fails the test), and searches the list only where the list's gate
// (core/list_gate.h) finds every part of the word among the list's words.
// It is no gate of the dispatch: the rule is checked as before, only its
// list search is skipped where it cannot hold. Keep one gate for each list,
// so that a gate's words are taken once.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/cp1252.h"
#include "core/list_gate.h"
#include "core/text.h"
#include "core/text_index.h"
#include "core/word_shape.h"
#include "rules_fi_en/list_parts.h"

namespace parlento::fi_en {

inline core::ListGate preposition_list_gate;
inline core::ListGate title_list_gate;

[[gnu::always_inline]] inline Tri InSharedList(core::ListGate& gate, const Text& word, const Text& list) {
  if (!PartsMayHold(gate, word, list)) return Tri(false);
  return InList(word, list);
}

// `InList(LCase(word), LCase(list))` over one shared list, without
// lower-casing the list for every word: the list is lower-cased once (and
// again when it changes), and a word of one part whose letters in lower
// case have the shape of none of the list's words is known at once not to
// be in it. A bad word or list fails, as the plain test does.
//
//   if (RULE("7", lowered_female_names.Holds(Tr(0), FinnishFemaleNames))) ...
class LoweredList {
 public:
  Tri Holds(const Text& word, const Text& list) {
    if (word.bad() || list.bad()) return Tri::Fail();
    Take(list);
    const std::string& w = word.str();
    if (!w.empty() && w.find(' ') == std::string::npos && !shapes_.MayBe(w)) return Tri(false);
    return InList(LCase(word), lower_);
  }

 private:
  void Take(const Text& list) {
    if (list.tag() != 0 && list.tag() == tag_) return;
    if (!taken_ || list.str() != from_) {
      from_ = list.str();
      lower_ = LCase(list);
      shapes_.Clear();
      shapes_.AddFramed(lower_.str());
      taken_ = true;
    }
    if (list.tag() == 0) list.set_tag(NewTextTag());
    tag_ = list.tag();
  }
  std::uint32_t tag_ = 0;
  bool taken_ = false;
  std::string from_;
  Text lower_;
  core::ShapeTable<8192> shapes_{core::LetterCase::kFolded};
};

inline LoweredList lowered_male_names;
inline LoweredList lowered_female_names;
inline LoweredList lowered_calendar_words;

// `LCase(x) == lit` without the lower-cased copy of x: a bad text fails.
inline Tri LowerIs(const Text& x, const char* lit) {
  if (x.bad()) return Tri::Fail();
  const std::string& s = x.str();
  const std::size_t n = __builtin_strlen(lit);
  if (s.size() != n) return Tri(false);
  for (std::size_t i = 0; i < n; ++i)
    if (cp1252::Lower(static_cast<unsigned char>(s[i])) != static_cast<unsigned char>(lit[i])) return Tri(false);
  return Tri(true);
}

}  // namespace parlento::fi_en
