#pragma once
// Working state of the sentence preparation: what one call of
// PrepareSentenceTokens keeps while it cuts a sentence into SourceTokens and
// runs the token rules on every appended word, and the small vocabulary the
// token rules are written in.
//
// The current word is always the last slot filled, S(cnt) with cnt =
// SourceTokenCount; the separator before it is S(cnt - 1) and the previous
// word S(cnt - 2). The rules only ever look backwards.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/cp1252.h"
#include "core/state.h"

namespace parlento::sentence {

// Recorded token slots: each holds the SourceTokens index of the last
// occurrence of its trigger word in the sentence (0 for none), named after
// the word with "ä" and "ö" written "a" and "o". The shared ones
// (TokenIndexKiinni, TokenIndexPitaa, TokenIndexEika, TokenIndexSeka) live
// in core/state.h.
#define PARLENTO_RECORDED_SLOTS(X)                                                      \
  X(TokenIndexEi) X(TokenIndexEttei) X(TokenIndexOnExact) X(TokenIndexOn)               \
  X(TokenIndexSytyttaa) X(TokenIndexPeria) X(TokenIndexKavivat) X(TokenIndexJattaa)     \
  X(TokenIndexLaittaa) X(TokenIndexAstuu) X(TokenIndexVoi) X(TokenIndexKaivaa)          \
  X(TokenIndexOttaa) X(TokenIndexPiti) X(TokenIndexPitaaWord) X(TokenIndexOta)          \
  X(TokenIndexOlisi) X(TokenIndexPaasta) X(TokenIndexOli) X(TokenIndexOlisiVoinut)      \
  X(TokenIndexVetaa) X(TokenIndexKaataa) X(TokenIndexMita) X(TokenIndexJattaaValiin)    \
  X(TokenIndexPaastaEroon) X(TokenIndexTekee) X(TokenIndexEiOle) X(TokenIndexKutsu)     \
  X(TokenIndexHyoka) X(TokenIndexPaastiin) X(TokenIndexIs) X(TokenIndexOlen)            \
  X(TokenIndexKirjata) X(TokenIndexEiEn) X(TokenIndexAina) X(TokenIndexEiVoi)           \
  X(TokenIndexEiko) X(TokenIndexSaada) X(TokenIndexEivat) X(TokenIndexCan)              \
  X(TokenIndexOvat) X(TokenIndexEdes) X(TokenIndexEivatJoudu) X(TokenIndexPitaisi)      \
  X(TokenIndexEivatVoi) X(TokenIndexPelastaa) X(TokenIndexJattaaValista)                \
  X(TokenIndexNostaa) X(TokenIndexTeki) X(TokenIndexJa) X(TokenIndexOtti)               \
  X(TokenIndexMihin) X(TokenIndexPyytamaan) X(TokenIndexLahella) X(TokenIndexPaasi)     \
  X(TokenIndexMaksaa) X(TokenIndexVeti) X(TokenIndexOllut)

// The quotes and loose apostrophes that open the current sentence, left
// out of its words and kept in front of its translation by the placement.
inline Text OpeningMarks;
// 1 when the current sentence was typed all in capitals ("ÄLÄ KOSKE"): it
// is translated in small letters and its translation written in capitals.
inline Num ShoutedSentence = 0;

#define PARLENTO_DECLARE_SLOT(name) inline Num name = 0;
PARLENTO_RECORDED_SLOTS(PARLENTO_DECLARE_SLOT)
#undef PARLENTO_DECLARE_SLOT

// The slot of the pending idiom verb (0 for none).
inline Num IdiomVerbIndex = 0;

// The loop's own variables.
inline Text WorkSentence;                 // the normalised copy of the sentence
inline std::vector<Text> SentenceWords;   // WorkSentence cut at single blanks
inline Num FirstWordPos = 0;              // 1 when the first word is ")"
inline Num WordPos = 0;                   // the word in hand
inline Text NextSeparator = " ";          // the separator to follow the word
inline Text ClosingMarks;                 // . , ; ? ! ) } ] ' and the double quote
// The slot that a rule filled ahead with the separator after the word (a
// closing quote taken off the word), 0 for none: the loop keeps that
// separator instead of writing its own.
inline Num SeparatorWrittenAhead = 0;

// Sets every recorded slot and the pending idiom verb to 0.
void ClearRecordedSlots();
// Everything above back to its start.
void ResetSentencePreparation();

// ---- The token runs, in their order. ----

// How a word's pass goes on after a run.
enum class PassFlow {
  kGoOn,      // the next run follows
  kSkipRest,  // the first word was dropped: no word is left to test, the
              // remaining rules of the pass are skipped, the separator follows
  kEndWord,   // the pass ends here and no separator is written
};

PassFlow ApplyTokenRulesRun1();
PassFlow ApplyTokenRulesRun2();
PassFlow ApplyTokenRulesRun3();
PassFlow ApplyTokenRulesRun4();

// The verb-particle idioms (the two rules that stand among the fourth run).
void JoinIdiomParticle();
void RecordOrMoveIdiomVerb();
// The idiom table's three questions.
bool IsIdiomVerb(const Text& lower_word);
bool IsIdiomParticle(const Text& word);
bool IdiomPairs(const Text& lower_verb, const Text& particle);
// Whether the two idiom rules may apply to the current word: with no verb
// pending it may be a verb of the table, with one pending a particle.
bool IdiomMayTouchCur();

// ---- The vocabulary of the token rules. ----

// A literal word of a rule, its length counted where the rule is compiled,
// and its bytes compared in place: the standard view's own constructor and
// comparison are not always inlined into a long rule procedure, and then
// count the length and call the library on every test.
[[gnu::always_inline]] inline std::string_view Lit(const char* s) { return std::string_view(s, __builtin_strlen(s)); }
[[gnu::always_inline]] inline bool Same(std::string_view a, std::string_view lit) {
  return a.size() == lit.size() && __builtin_memcmp(a.data(), lit.data(), lit.size()) == 0;
}
[[gnu::always_inline]] inline bool Begins(std::string_view a, std::string_view lit) {
  return a.size() >= lit.size() && __builtin_memcmp(a.data(), lit.data(), lit.size()) == 0;
}
[[gnu::always_inline]] inline bool Ends(std::string_view a, std::string_view lit) {
  return a.size() >= lit.size() && __builtin_memcmp(a.data() + (a.size() - lit.size()), lit.data(), lit.size()) == 0;
}

// The current word S(cnt), the separator before it, the word k slots back.
// (Cur is S(SourceTokenCount) read straight from the array: the rules ask
// for it hundreds of times a word.)
[[gnu::always_inline]] inline SlotRef<Text> Cur() {
  if (SourceTokenCount.bad()) return SlotRef<Text>(nullptr);
  const long long k = SourceTokenCount.Int();
  auto& items = SourceTokens.items();
  if (k < 0 || k >= static_cast<long long>(items.size())) return SlotRef<Text>(nullptr);
  return SlotRef<Text>(&items[static_cast<std::size_t>(k)]);
}
inline SlotRef<Text> Back(int k) { return S(SourceTokenCount - k); }
// The current word lower-cased: made once, and made again only when the
// word in the slot is no longer the one it was made from.
const Text& CurLower();
// Gate words (core/dispatch.h) of the token rules: the current word is
// `word`, or lower-cased is `word`. Both open where the current slot cannot
// be read, so that a rule whose read fails there decides as written.
[[gnu::always_inline]] inline bool CurIs(std::string_view word) {
  const Text& w = Cur().get();
  return w.bad() || std::string_view(w.str()) == word;
}
[[gnu::always_inline]] inline bool CurIs(const char* word) {
  const Text& w = Cur().get();
  return w.bad() || Same(w.str(), Lit(word));
}
inline bool CurLowerIs(std::string_view word) {
  const Text& w = Cur().get();
  if (w.bad()) return true;
  const std::string& s = w.str();
  if (s.size() != word.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (static_cast<char>(cp1252::Lower(static_cast<unsigned char>(s[i]))) != word[i]) return false;
  return true;
}
[[gnu::always_inline]] inline bool CurLowerIs(const char* word) { return CurLowerIs(Lit(word)); }
// The words a run of token rules compares the current word with, as written
// or lower-cased, written "se|näe|edes|ei": a word none of them is, in either
// case, passes the run over at once (GATE(CurMayBe(kWords)) { ... }). A
// word is kept by its length and its first and last letters in lower case,
// so a word the set does not hold may still open, never the other way.
class WordSet {
 public:
  constexpr WordSet() = default;
  constexpr explicit WordSet(std::string_view words) : words_(words) {
    std::size_t at = 0;
    while (at <= words.size()) {
      std::size_t end = words.find('|', at);
      if (end == std::string_view::npos) end = words.size();
      Add(words.substr(at, end - at));
      at = end + 1;
    }
  }
  // Takes one more word into the set.
  constexpr void Add(std::string_view w) {
    const std::size_t k = w.empty() ? Key(0, 0, 0)
                                    : Key(w.size(), cp1252::case_detail::LowerOf(static_cast<unsigned char>(w.front())),
                                          cp1252::case_detail::LowerOf(static_cast<unsigned char>(w.back())));
    bits_[k >> 6] |= std::uint64_t{1} << (k & 63);
  }
  // The words it was made from.
  constexpr std::string_view words() const { return words_; }
  bool MayHold(const Text& word) const { return word.bad() || MayHold(std::string_view(word.str())); }
  bool MayHold(std::string_view w) const {
    const std::size_t k = w.empty() ? Key(0, 0, 0)
                                    : Key(w.size(), cp1252::Lower(static_cast<unsigned char>(w.front())),
                                          cp1252::Lower(static_cast<unsigned char>(w.back())));
    return (bits_[k >> 6] >> (k & 63)) & 1;
  }

 private:
  static constexpr std::size_t Key(std::size_t n, unsigned char first, unsigned char last) {
    return ((n < 63 ? n : 63) * 97 + first * 31 + last) & 1023;
  }
  std::uint64_t bits_[16] = {};
  std::string_view words_;
};
// The current word may be one of the set's words (or cannot be read).
[[gnu::always_inline]] inline bool CurMayBe(const WordSet& words) { return words.MayHold(Cur().get()); }
// A set of bytes, made where the rule is compiled.
struct CharSet {
  bool is[256] = {};
  constexpr explicit CharSet(std::string_view chars) {
    for (const char c : chars) is[static_cast<unsigned char>(c)] = true;
  }
  // Every byte that is not a letter of the code page (has no other case):
  // digits, marks, blanks, apostrophes.
  static constexpr CharSet NonLetters() {
    CharSet set("");
    for (int c = 0; c < 256; ++c) {
      const auto b = static_cast<unsigned char>(c);
      set.is[c] = cp1252::case_detail::LowerOf(b) == b && cp1252::case_detail::UpperOf(b) == b;
    }
    return set;
  }
};
// Whether a rule of a run may apply to the current word, by what the run's
// rules ask of it: it cannot be read, it is empty, it holds a blank (a word
// of a blank-framed list, or a phrase across two of them) or one of the
// characters some rule of the run asks for (`marks`: a digit, a quote, an
// apostrophe ...), or its lower case is one of `words`. A word none of
// this holds passes over every rule that compares the current word with a
// literal word, a list's word or such a character. A run's rules stand
// behind one GATE(CurMayMatter(kRunWords, kRunMarks) || ...), the gate
// words of its other rules (an earlier slot, a beginning or an ending)
// joined to it; a rule that compares the current word with a new word
// puts it into kRunWords, one that asks for a new character into kRunMarks.
// The words of a run, held in lower case: a word is in the set when its
// lower case is one of them. Made from the rules: the word sets of the
// run's rule groups, its tables (sentence_rule_tables.h) and lists, and the
// words its other rules compare the current word with.
class RunWords {
 public:
  RunWords() = default;
  RunWords& Add(const WordSet& group) { return AddWords(group.words()); }
  RunWords& AddWords(std::string_view words, char separator = '|');  // "se|näe|edes"
  RunWords& AddList(std::string_view list) { return AddWords(list, ' '); }  // " can must "
  bool Holds(const std::string& word) const;

 private:
  // The words, lower-cased, in a table of twice as many places or more,
  // each at the first free place from its hash on (-1: a free place). The
  // hash is taken as the word is lowered.
  static std::uint32_t Mix(std::uint32_t hash, unsigned char c) { return (hash ^ c) * 16777619u; }
  static constexpr std::uint32_t kHashStart = 2166136261u;
  void Place(std::size_t word);
  WordSet shape_;
  std::vector<std::string> lower_;
  std::vector<std::int32_t> places_;
};
inline bool CurMayMatter(const RunWords& words, const CharSet& marks) {
  const Text& w = Cur().get();
  if (w.bad()) return true;
  const std::string& s = w.str();
  if (s.empty()) return true;
  for (const char c : s)
    if (c == ' ' || marks.is[static_cast<unsigned char>(c)]) return true;
  return words.Holds(s);
}
// The current slot cannot be read.
inline bool CurMisses() { return Cur().get().bad(); }
// The current word begins / ends with `part`.
[[gnu::always_inline]] inline bool CurBegins(std::string_view part) {
  const Text& w = Cur().get();
  return w.bad() || std::string_view(w.str()).starts_with(part);
}
[[gnu::always_inline]] inline bool CurBegins(const char* part) {
  const Text& w = Cur().get();
  return w.bad() || Begins(w.str(), Lit(part));
}
[[gnu::always_inline]] inline bool CurEnds(std::string_view part) {
  const Text& w = Cur().get();
  return w.bad() || std::string_view(w.str()).ends_with(part);
}
[[gnu::always_inline]] inline bool CurEnds(const char* part) {
  const Text& w = Cur().get();
  return w.bad() || Ends(w.str(), Lit(part));
}
// The current word holds `part` (or cannot be read).
[[gnu::always_inline]] inline bool CurHolds(const char* part) {
  const Text& w = Cur().get();
  return w.bad() || w.str().find(part) != std::string::npos;
}
// The current word is empty or its first (last) character is one of `set`:
// where CharIn(Left(Cur(), 1), set) (CharIn(Right(Cur(), 1), set)) can hold.
inline bool CurFirstIn(std::string_view set) {
  const Text& w = Cur().get();
  return w.bad() || w.str().empty() || set.find(w.str().front()) != std::string_view::npos;
}
[[gnu::always_inline]] inline bool CurFirstIn(const char* set) { return CurFirstIn(Lit(set)); }
inline bool CurLastIn(std::string_view set) {
  const Text& w = Cur().get();
  return w.bad() || w.str().empty() || set.find(w.str().back()) != std::string_view::npos;
}
[[gnu::always_inline]] inline bool CurLastIn(const char* set) { return CurLastIn(Lit(set)); }
// The word k slots back is `word` / holds `part` (or cannot be read).
inline bool BackIs(int k, std::string_view word) {
  const Text& w = S(SourceTokenCount - k).get();
  return w.bad() || std::string_view(w.str()) == word;
}
[[gnu::always_inline]] inline bool BackIs(int k, const char* word) {
  const Text& w = S(SourceTokenCount - k).get();
  return w.bad() || Same(w.str(), Lit(word));
}
inline bool BackHolds(int k, std::string_view part) {
  const Text& w = S(SourceTokenCount - k).get();
  return w.bad() || std::string_view(w.str()).find(part) != std::string_view::npos;
}
[[gnu::always_inline]] inline bool BackHolds(int k, const char* part) { return BackHolds(k, Lit(part)); }
// The word k slots back holds a character other than a blank (or cannot be
// read): where Trim(Back(k)) != "" can hold.
inline bool BackFilled(int k) {
  const Text& w = S(SourceTokenCount - k).get();
  return w.bad() || w.str().find_first_not_of(' ') != std::string::npos;
}
// cnt is above n (the guard before a rule reads a slot n or fewer back).
inline bool CntAbove(int n) { return (SourceTokenCount > n).is_true(); }
// No word is left to test: a rule dropped the sentence's first word.
inline bool PassEmptied() { return (SourceTokenCount < 1).is_true(); }

// After a rule that can drop the current word: when it was the sentence's
// first word, no word is left to test and the pass skips its other rules.
#define LEAVE_IF_EMPTIED()                    \
  if (::parlento::sentence::PassEmptied()) \
  return ::parlento::sentence::PassFlow::kSkipRest

// Record: the slot remembers the current word's place.
inline void Record(Num& slot) { slot = SourceTokenCount; }
// Drop: the current word and the separator before it leave the sentence;
// the previous word becomes the current one.
inline void Drop() { SourceTokenCount = SourceTokenCount - 2; }
// Join: the recorded word's slot takes the phrase, the current word leaves.
inline void Join(Num& slot, const Text& phrase) {
  S(slot) = phrase;
  slot = 0;
  Drop();
}
// Join, appending the tail (which begins with a blank) to the recorded word.
inline void JoinAppend(Num& slot, const Text& tail) {
  S(slot) = S(slot) + tail;
  slot = 0;
  Drop();
}
// A negation that stood apart moves onto the current word: the current word
// becomes the phrase, the negation's slot keeps `leave` (an empty word, "ja"
// or "että").
inline void NegationForward(Num& slot, const Text& phrase, const Text& leave = "") {
  Cur() = phrase;
  S(slot) = leave;
  slot = 0;
}
// Merge back over k: the word k slots back becomes the phrase and everything
// after it leaves the sentence.
inline void MergeBack(int k, const Text& phrase) {
  S(SourceTokenCount - k) = phrase;
  SourceTokenCount = SourceTokenCount - k;
}
// Split: the current word becomes `first`, then the separator and `second`
// follow as the new current word.
inline void SplitWord(const Text& first, const Text& separator, const Text& second) {
  Cur() = first;
  SourceTokenCount = SourceTokenCount + 1;
  Cur() = separator;
  SourceTokenCount = SourceTokenCount + 1;
  Cur() = second;
}

}  // namespace parlento::sentence
