#pragma once
// Indexes behind the searches that run over the same long text again and
// again: a dictionary bucket searched for one headword after another, the
// verb records searched for every verb, a list of hundreds of names tested
// for every word. An index gives the answer the plain search gives, in one
// hash look-up instead of a pass over the text.
//
//   KeyIndex headwords('\n', ';');
//   headwords.Find(bucket, "talo")   // InStr(bucket, "\n" + "talo" + ";")
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/text.h"

namespace parlento {

// Where open + key + close first stands in a text. The keys of a text are
// the stretches that run from an `open` character up to the first `open` or
// `close` character after it, when that character is `close`: with "\n" and
// ";" the headwords of dictionary lines, with "/" and "#" the keys of the
// verb records, with " " and " " the words of a blank-framed list. A key
// that holds neither character can only stand there, so its first position
// is the plain search's answer.
//
// The index is made for the text it was last asked about and made anew when
// a text of other content comes (a reload, another bucket, a test's own
// table); a key holding `open` or `close`, or a bad value, gets the plain
// search.
class KeyIndex {
 public:
  KeyIndex(char open, char close) : open_(open), close_(close) {}
  KeyIndex(const KeyIndex&) = delete;
  KeyIndex& operator=(const KeyIndex&) = delete;

  // InStr(text, open + key + close).
  Num Find(const Text& text, const Text& key);
  // Whether the index answers for this text without being made anew.
  bool Holds(const std::string& text) const { return built_ && text == text_; }
  // Whether the index can answer for this key (it holds neither character).
  bool Answers(const std::string& key) const;
  // Makes the index for `text`.
  void Build(const std::string& text);
  // The 1-based position of open + key + close in the indexed text, 0 for
  // none; for a key the index answers.
  long long Position(std::string_view key) const;
  // The same for any key. One that holds `close` (a phrase of a
  // blank-framed list, "name1 name2") is looked for at the places of its
  // part up to that character, in text order; one that holds `open`
  // before any `close` gets the plain search.
  long long PositionOfAny(std::string_view key);
  // How many times the index has been made: an index made anew no longer
  // answers for the texts it was made for before.
  std::uint64_t builds() const { return builds_; }

 private:
  // One key: where it begins in text_ and how long it is; at 0 is a free
  // slot of the table.
  struct Slot {
    std::uint32_t at = 0;  // the 1-based position of its opening character
    std::uint32_t length = 0;
    std::uint32_t hash = 0;
  };
  static std::uint32_t HashOf(std::string_view key);
  // The keys of `text` in text order.
  static std::vector<Slot> ScanKeys(const std::string& text, char open, char close);
  // The table slot of `key`, or null.
  const Slot* SlotOf(std::string_view key) const;
  // Links every place of every key, at the first key that needs them.
  void LinkPlaces();

  char open_;
  char close_;
  bool built_ = false;
  std::uint64_t builds_ = 0;
  std::string text_;
  std::vector<Slot> slots_;  // open addressing, a power of two long
  // Every place of every key, linked at the first key that needs them:
  // places_ holds the keys in text order, next_place_[i] the next place of
  // the key of places_[i], first_place_[s] the first place of the key in
  // slots_[s] (kNoPlace: none).
  static constexpr std::uint32_t kNoPlace = 0xFFFFFFFFu;
  bool linked_ = false;
  std::vector<Slot> places_;
  std::vector<std::uint32_t> next_place_;
  std::vector<std::uint32_t> first_place_;
};

// Indexes of many texts, one for each content: the dictionary buckets as
// they come into the holder, the long word lists. A text gets its index the
// second time it is searched, so that a text made anew for every search
// costs no index; Find gives InStr(text, open + key + close) always.
//
// A text found to hold the content of an index gets a tag (Text::tag), and
// so do its copies: the next search of it goes straight to its index,
// without telling the content apart again.
class KeyIndexes {
 public:
  // Past `max_texts` indexes all are made anew.
  KeyIndexes(char open, char close, std::size_t max_texts = 4096)
      : open_(open), close_(close), max_texts_(max_texts) {}
  Num Find(const Text& text, const Text& key);
  // The same for a key given as bytes (a key that is not bad).
  Num FindKey(const Text& text, std::string_view key);
  // Makes the index of `text` now (not only at its second search) and tags
  // the text, so that its copies go straight to the index.
  void Adopt(const Text& text);
  void Clear();

 private:
  // The index of `text`, made at the text's second search, or at once when
  // `now`; null while it has none. Tags the text.
  KeyIndex* IndexOf(const Text& text, bool now);
  struct Tagged {
    KeyIndex* index;
    std::uint64_t builds;  // the index as it was when the tag was given
  };
  char open_;
  char close_;
  std::size_t max_texts_;
  std::unordered_map<std::uint64_t, std::unique_ptr<KeyIndex>> indexes_;
  std::unordered_map<std::uint64_t, int> seen_;
  std::unordered_map<std::uint32_t, Tagged> tagged_;
};

// A tag (Text::tag) no text holds yet, 0 when they are used up: an index
// that tags the text it was made for knows that text again at once.
std::uint32_t NewTextTag();

namespace core {

// InList over a long list, through a kept index of its words.
Tri InLongList(const Text& word, const Text& list);
// The same for a word given as bytes.
Tri InLongList(std::string_view word, const Text& list);
// Makes the index of a long list now and tags the list, so that its copies
// are searched through the index without telling their content apart.
void AdoptLongList(const Text& list);

// Lists at least this long are worth an index.
constexpr std::size_t kLongList = 160;

}  // namespace core

}  // namespace parlento
