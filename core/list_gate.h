#pragma once
// A gate of the rule dispatch (core/dispatch.h) for list tests: a rule that
// asks whether a word is in one of the word lists of the shared state is
// reached only when the word can be in it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/dispatch.h"
#include "core/word_bytes.h"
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
//
// Gates that take one list (one index tag) share its words: the second
// copies the first's shapes instead of reading the list again, and both
// use one index of its words.
class ListGate {
 public:
  ListGate() = default;
  ListGate(const ListGate&) = delete;
  ListGate& operator=(const ListGate&) = delete;
  ~ListGate();

  // A list the gate holds already (by its index tag) answers a word whose
  // shape none of its words has at once, inline: the rest goes through
  // the call.
  [[gnu::always_inline]] bool MayHold(const Text& word, const Text& list) {
    if (word.bad() || list.bad()) return true;
    const std::string& w = word.str();
    if (w.empty()) return true;
    if (Known(list) && !shapes_.MayBeAsTyped(w)) return HoldsByte(w, ' ');
    return MayHoldTaking(w, list);
  }
  // The same for a word that may hold blanks ("the house"): every part
  // between its blanks can be one of the list's words, as each must be for
  // the whole to stand framed in it. An empty part (a blank first or last,
  // a double blank) opens the gate, and so does a bad word or list.
  bool MayHoldParts(const Text& word, const Text& list);
  // The verdict of `InList(word, list)` (a bad word or list fails), for a
  // word of one or more parts: a part that is none of the list's words
  // answers false at once; a word of one part in a list that begins and
  // ends with a blank is answered from the gate's words alone (they are
  // then exactly the list's words), others by the list search.
  //
  //   if (RULE("3", number_words.Holds(Tr(0), NumberWords))) ...
  [[gnu::always_inline]] Tri Holds(const Text& word, const Text& list) {
    if (word.bad() || list.bad()) return Tri::Fail();
    const std::string& w = word.str();
    if (!w.empty() && Known(list) && !open_ && !shapes_.MayBeAsTyped(w) && !HoldsByte(w, ' ')) return Tri(false);
    return HoldsTaking(word, list);
  }
  // The same as MayHold for the current target word Tr(0).
  bool MayHoldWord(const Text& list) {
    const std::string* t = CurrentTarget();
    if (!t) return true;
    return MayHold(TargetTokens.items()[static_cast<std::size_t>(TargetIndex.Int())], list);
  }
  // The same for a literal list, written in the rule: `InList(Tr(0), " is
  // are was ")`.
  bool MayHoldWord(const char* list);

 private:
  // The gate holds the words of `list` already: Take would change nothing.
  [[gnu::always_inline]] bool Known(const Text& list) const { return list.tag() != 0 && list.tag() == tag_; }
  // MayHold and Holds past their inline part, for a word that is neither
  // bad nor empty (Holds: nor is the list).
  bool MayHoldTaking(const std::string& w, const Text& list);
  Tri HoldsTaking(const Text& word, const Text& list);
  // Takes the words of `list` unless the gate holds them already.
  void Take(const Text& list);
  // One of the list's words, for a word without a blank. The shapes of the
  // list's words turn most other words away before the hash.
  bool HoldsWord(std::string_view w);
  // Takes the shapes of the list's words: the stretches between its
  // blanks, and the first and the last stretch.
  void Build(const Text& list);
  // Indexes the list's words, the keys of the list with a blank before and
  // after it (core/text_index.h): at the first word whose shape is one of
  // theirs, so that a list no word comes near costs no index.
  void Index();
  // Copies the words another gate took from the same list.
  void CopyWords(const ListGate& other);
  // Sets the tag of the list the gate holds, and keeps the register of the
  // gates by their lists' tags (core/list_gate.cpp) up to date.
  void SetTag(std::uint32_t tag);
  // The gate that holds the list of this tag, or null (and for tag 0).
  static ListGate* HolderOf(std::uint32_t tag);
  std::uint32_t tag_ = 0;
  const char* literal_ = nullptr;
  std::string text_;
  std::shared_ptr<const KeyIndex> words_;  // null until indexed
  bool indexed_ = false;
  bool open_ = false;
  bool exact_ = false;  // the list begins and ends with a blank
  ShapeTable<8192> shapes_;  // long: a list of names holds many words
};

}  // namespace parlento::core
