#pragma once
// A gate of the rule dispatch (core/dispatch.h) for list tests: a rule that
// asks whether a word is in one of the word lists of the shared state is
// reached only when the word can be in it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/dispatch.h"
#include "core/text_index.h"
#include "core/word_shape.h"

namespace parlento::core {

// A gate for `InList(word, list)` over a word list of the shared state (the
// names, the number and calendar words, the postpositions): shut only when
// the test is sure to be false, that is when the word can be read, is not
// empty, holds no blank (so it cannot span two words of the list) and is
// none of the list's words. The list's words are kept from the last list
// seen; a list with the same index tag (core/text_index.h: texts with one
// tag hold the same bytes) is known at once, any other is compared byte
// for byte, and its words are taken anew when it changed.
//
//   static core::ListGate male_names;
//   if (GATED(male_names.MayHold(CurrentWord, FinnishMaleNames), "16",
//             InList(CurrentWord, FinnishMaleNames))) ...
class ListGate {
 public:
  bool MayHold(const Text& word, const Text& list) {
    if (word.bad() || list.bad()) return true;
    const std::string& w = word.str();
    if (w.empty() || HasBlank(w)) return true;
    if (list.tag() == 0 || list.tag() != tag_) {
      if (literal_ || list.str() != text_) Build(list);
      literal_ = nullptr;
      // An untagged list (one never searched twice, as a list whose rules
      // stand behind this gate) is tagged here, so that the next word
      // knows it without comparing its bytes again.
      if (list.tag() == 0) list.set_tag(NewTextTag());
      tag_ = list.tag();
    }
    return HoldsWord(w);
  }
  // The same for the current target word Tr(0).
  bool MayHoldWord(const Text& list) {
    const std::string* t = CurrentTarget();
    if (!t) return true;
    return MayHold(TargetTokens.items()[static_cast<std::size_t>(TargetIndex.Int())], list);
  }
  // The same for a literal list, written in the rule: `InList(Tr(0), " is
  // are was ")`.
  bool MayHoldWord(const char* list) {
    const std::string* t = CurrentTarget();
    if (!t || t->empty() || HasBlank(*t)) return true;
    if (list != literal_) {
      Build(Text(list));
      literal_ = list;
      tag_ = 0;
    }
    return HoldsWord(*t);
  }

 private:
  // Most words of a text are short: a plain loop finds a blank in them
  // sooner than a call would.
  static bool HasBlank(std::string_view w) {
    for (char c : w)
      if (c == ' ') return true;
    return false;
  }
  // One of the list's words, for a word without a blank. The shapes of the
  // list's words turn most other words away before the hash.
  bool HoldsWord(std::string_view w) const { return shapes_.MayBe(w) && (open_ || words_.Position(w) > 0); }
  // The list's words are the stretches between its blanks, and the first
  // and the last stretch: the keys of the list with a blank before and
  // after it (core/text_index.h).
  void Build(const Text& list) {
    text_ = list.str();
    shapes_.Clear();
    std::string framed;
    framed.reserve(text_.size() + 2);
    framed += ' ';
    framed += text_;
    framed += ' ';
    words_.Build(framed);
    open_ = framed.size() >= 0xFFFFFFF0u;  // too long for the index: every word may be in it
    std::size_t at = 0;
    while (at < text_.size()) {
      const std::size_t end = text_.find(' ', at);
      const std::size_t stop = end == std::string::npos ? text_.size() : end;
      if (stop > at) shapes_.Add(std::string_view(text_).substr(at, stop - at));
      at = stop + 1;
    }
  }
  std::uint32_t tag_ = 0;
  const char* literal_ = nullptr;
  std::string text_;
  KeyIndex words_{' ', ' '};
  bool open_ = false;
  ShapeTable<8192> shapes_;  // long: a list of names holds many words
};

}  // namespace parlento::core
