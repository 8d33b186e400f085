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
//   InSharedList(number_words_list, Tr(0), NumberWords)
//
// gives the verdict `InList(Tr(0), NumberWords)` gives (a bad word or list
// fails the test), and searches the list only where every part of the word
// between its blanks is one of the list's words and the gate's words alone
// cannot tell. It is no gate of the dispatch: the rule is checked
// as before, only its list search is skipped where it cannot hold. Keep one
// `SharedList` for each list, so that a list's words are taken once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cp1252.h"
#include "core/list_gate.h"
#include "core/text.h"
#include "core/text_index.h"
#include "core/word_shape.h"
#include "rules_fi_en/list_parts.h"

namespace parlento::fi_en {

// A shared list as last seen: a list with the same index tag
// (core/text_index.h: texts with one tag hold the same bytes) is known at
// once, any other is compared byte for byte; `Take` says whether its words
// must be taken anew.
class TakenList {
 protected:
  bool Take(const Text& list) {
    if (list.tag() != 0 && list.tag() == tag_) return false;
    const bool changed = !taken_ || list.str() != from_;
    if (changed) {
      from_ = list.str();
      taken_ = true;
    }
    if (list.tag() == 0) list.set_tag(NewTextTag());
    tag_ = list.tag();
    return changed;
  }
  const std::string& from() const { return from_; }

 private:
  std::uint32_t tag_ = 0;
  bool taken_ = false;
  std::string from_;
};

// `InList(word, list)` over one shared list, answered by the list's gate
// (core/list_gate.h): a word with a part that is none of the list's words
// is not in it, a word of one part is answered from the gate's words where
// the list begins and ends with a blank, and the list is searched only for
// the others.
class SharedList {
 public:
  [[gnu::always_inline]] Tri Holds(const Text& word, const Text& list) { return gate_.Holds(word, list); }

 private:
  core::ListGate gate_;
};

inline SharedList number_words_list;
inline SharedList calendar_words_list;
inline SharedList male_names_list;
inline SharedList female_names_list;
inline SharedList postpositions_list;
inline SharedList preposition_list;
inline SharedList title_list;

[[gnu::always_inline]] inline Tri InSharedList(SharedList& words, const Text& word, const Text& list) {
  return words.Holds(word, list);
}

// `LCaseIn(word, LCase(list))` over one shared list, without
// lower-casing the list for every word: the list is lower-cased once (and
// again when it changes), and a word of one part whose letters in lower
// case have the shape of none of the list's words is known at once not to
// be in it. A bad word or list fails, as the plain test does.
//
//   if (RULE("7", lowered_female_names.Holds(Tr(0), FinnishFemaleNames))) ...
class LoweredList : TakenList {
 public:
  Tri Holds(const Text& word, const Text& list) {
    if (word.bad() || list.bad()) return Tri::Fail();
    if (Take(list)) {
      lower_ = LCase(Text(from()));
      shapes_.Clear();
      shapes_.AddFramed(lower_.str());
    }
    const std::string& w = word.str();
    if (!w.empty() && w.find(' ') == std::string::npos && !shapes_.MayBe(w)) return Tri(false);
    return LCaseIn(word, lower_);
  }

 private:
  Text lower_;
  core::ShapeTable<8192> shapes_{core::LetterCase::kFolded};
};

inline LoweredList lowered_male_names;
inline LoweredList lowered_female_names;
inline LoweredList lowered_calendar_words;

// `s` in lower case is `lit`.
inline bool LowerEquals(std::string_view s, const char* lit) {
  const std::size_t n = __builtin_strlen(lit);
  if (s.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (cp1252::Lower(static_cast<unsigned char>(s[i])) != static_cast<unsigned char>(lit[i])) return false;
  return true;
}
// `LCase(x) == lit` without the lower-cased copy of x: a bad text fails.
inline Tri LowerIs(const Text& x, const char* lit) {
  if (x.bad()) return Tri::Fail();
  return Tri(LowerEquals(x.str(), lit));
}

}  // namespace parlento::fi_en
