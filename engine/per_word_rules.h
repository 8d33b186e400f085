#pragma once
// The vocabulary of the per-word step's rules (engine/per_word_*.cpp).
//
// The step is one ordered list of rules over the shared state, split into
// stretches that run one after the other. A stretch returns how the list
// goes on: with the next rule (kGoOn), by ending the step at once (kEnd), or
// by jumping to the common tail (kTail), which ends the step after offering
// a verb found under another form to the phrase look-up.
//
//   // 7: "impact on" -- "on" becomes "to", "impact" is "vaikutus".
//   if (RULE("7", CurrentWord == "impact" && S(SI + 2) == "on")) {
//     S(SI + 2) = "to";
//     Emit("vaikutus", 1);
//     return Then::kEnd;
//   }
#include <algorithm>
#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/cp1252.h"
#include "core/gate_words.h"
#include "core/rules.h"
#include "core/state.h"
#include "core/text_per_word.h"
#include "engine/per_word_calls.h"

namespace parlento::perword {

enum class Then { kGoOn, kEnd, kTail };

// Short names of the indices.
inline Num& SI = SourceIndex;
inline Num& TI = TargetIndex;

// The lower-case word the step keeps aside whenever it selects its word;
// rules that look other forms up put it back from here. Empty at the start
// of every run of the step.
inline Text KeptWord;

// The direction, by the last character of ModeString ("E": the target is
// English, so the source is Finnish).
// The last n characters of w as Right(w, n) gives them, read in place: the
// rules' ending tests make no text. TailIs(w, 3, "vat") is
// Right(w, 3) = "vat"; TailIn(w, 3, " vat vät ") is InList(Right(w, 3), ...);
// TailWithin(w, 1, "aä") is CharIn(Right(w, 1), "aä"). A bad word fails.
inline std::string_view TailView(const Text& w, int n) {
  const std::string_view s(w.str());
  return static_cast<std::size_t>(n) >= s.size() ? s : s.substr(s.size() - static_cast<std::size_t>(n));
}
inline Tri TailIs(const Text& w, int n, const char* text) {
  return w.bad() ? Tri::Fail() : Tri(TailView(w, n) == std::string_view(text));
}
inline Tri TailIn(const Text& w, int n, const char* list) {
  return w.bad() ? Tri::Fail() : Tri(core::FramedIn(list, ' ', TailView(w, n), ' '));
}
inline Tri TailWithin(const Text& w, int n, const char* chars) {
  if (w.bad()) return Tri::Fail();
  const std::string_view set(chars);
  return Tri(!set.empty() && core::FindIn(set, TailView(w, n)) != std::string_view::npos);
}

// Gates of the tests on a letter's case, read in place: open where the
// letter is its own capital (a capital, a digit, a sign), where it is
// missing, or where the text is bad, as EndsWithCapital(s) (the last
// letter) and CapitalAt(s, p) (the letter at p, from 1) hold or fail
// there: "EU" and "iPhone15" end so, "talo" does not; "YK" and "EU:ssa"
// have one at 2, "Talo" has none.
inline bool MayEndWithCapital(const Text& s) {
  if (s.bad() || s.size() == 0) return true;
  const auto c = static_cast<unsigned char>(s.str().back());
  return cp1252::Upper(c) == c;
}
inline bool MayHaveCapitalAt(const Text& s, std::size_t p) {
  if (s.bad() || p < 1 || s.size() < p) return true;
  const auto c = static_cast<unsigned char>(s.str()[p - 1]);
  return cp1252::Upper(c) == c;
}

// Gates over the source word, read in place; each opens where its read
// fails (the slot S(SI + k) is missing, the text is bad).
//
// The source slot S(SI + k), or null where it may be missing.
inline const std::string* SourceAt(int k) {
  if (core::SourceMisses(k)) return nullptr;
  return &SourceTokens.items()[static_cast<std::size_t>((SI + k).Int())].str();
}
// S(SI + k) is `word` in any case (`EqualsIgnoringCase(S(SI), "lets")`):
// `word` is in lower case.
inline bool SourceFoldedIs(int k, std::string_view word) {
  const std::string* t = SourceAt(k);
  if (!t) return true;
  if (t->size() != word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (cp1252::Lower(static_cast<unsigned char>((*t)[i])) != static_cast<unsigned char>(word[i])) return false;
  return true;
}
// S(SI + k) is `word`.
inline bool SourceSlotIs(int k, std::string_view word) {
  const std::string* t = SourceAt(k);
  return !t || *t == word;
}
// S(SI + k) has `n` characters.
inline bool SourceSizeIs(int k, std::size_t n) {
  const std::string* t = SourceAt(k);
  return !t || t->size() == n;
}
// S(SI + k) holds no small letter (none that upper case changes): only
// then can it equal the upper case of its lower case ("NATO", "2024").
inline bool SourceWithoutSmall(int k) {
  const std::string* t = SourceAt(k);
  if (!t) return true;
  for (char c : *t) {
    const auto b = static_cast<unsigned char>(c);
    if (cp1252::Upper(b) != b) return false;
  }
  return true;
}
// A text can be in a literal list of the given words (`InList(x, " a an
// the ")`): it is one of them, holds a blank, or is bad. (The lists these
// stand for hold no double blank, so the empty text is in none of them.)
inline bool TextInWords(const Text& x, std::initializer_list<std::string_view> words) {
  if (x.bad()) return true;
  const std::string_view s(x.str());
  if (s.find(' ') != std::string_view::npos) return true;
  for (std::string_view w : words)
    if (s == w) return true;
  return false;
}

// A text holds the character `c`, or is bad (`Contains(CurrentWord, "-")`).
inline bool TextHoldsChar(const Text& x, char c) { return x.bad() || x.str().find(c) != std::string::npos; }
// S(SI + k) can be in a literal list of the given words, as `TextInWords`.
inline bool SourceInWords(int k, std::initializer_list<std::string_view> words) {
  const std::string* t = SourceAt(k);
  if (!t || t->find(' ') != std::string::npos) return true;
  for (std::string_view w : words)
    if (*t == w) return true;
  return false;
}

inline Tri FiEn() { return TailIs(ModeString, 1, "E"); }
inline Tri EnFi() { return TailIs(ModeString, 1, "S"); }

// The word was found: the last look-up or handler produced a target.
inline Tri Found() { return WordHandled > 0; }

// A group of three digits, the only group that joins the number before it
// into one ("10 000"); "+44 20 7946" keeps its groups apart.
inline Tri ThousandsGroup(const Text& s) {
  return Len(s) == 3 && CharIn(Left(s, 1), "0123456789") && CharIn(Mid(s, 2, 1), "0123456789") &&
         CharIn(Right(s, 1), "0123456789");
}

// The word is digits only ("10", not "1$lut" whose Val is 1 too).
inline bool DigitsOnly(const Text& s) {
  return !s.bad() && !s.str().empty() &&
         std::all_of(s.str().begin(), s.str().end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Emits text with class n: the word's own target slot.
inline void Emit(const Text& text, const Num& word_class) {
  WordHandled = 1;
  TI = TI + 1;
  T(TI) = text;
  WordClass = word_class;
}
// Emits text and leaves WordClass as it is.
inline void EmitNoClass(const Text& text) {
  WordHandled = 1;
  TI = TI + 1;
  T(TI) = text;
}
// After an emit or a look-up: the word is a genitive / plural.
inline void Genitive() { gen(TI) = 1; }
inline void Plural() { PluralFlag = 1; }

// A look-up found the word with a class the rule does not want.
inline void TakeBack() {
  WordHandled = 0;
  TI = TI - 1;
}

// "CurrentWord = LCase(S(SI))", which the step takes up to four times a
// word: a current word that already holds the source word in lower case,
// untagged as a fresh copy is, is left as it stands instead of lowered and
// copied again. (A text of 1024 bytes or more is lowered through a kept
// copy that may carry a tag, so it is always taken anew.)
inline void TakeLoweredSourceWord() {
  const SlotRef<Text> source = S(SI);
  if (source.ok() && !source.get().bad() && !CurrentWord.bad() && CurrentWord.tag() == 0) {
    const std::string& from = source.get().str();
    const std::string& now = CurrentWord.str();
    if (from.size() == now.size() && from.size() < 1024) {
      std::size_t i = 0;
      while (i < from.size() && cp1252::Lower(static_cast<unsigned char>(from[i])) == static_cast<unsigned char>(now[i])) ++i;
      if (i == from.size()) return;
    }
  }
  CurrentWord = LCase(S(SI));
}

// Selects the word anew from the source token.
inline void Reselect() {
  TakeLoweredSourceWord();
  KeptWord = CurrentWord;
  CapitalisedWord = 0;
  WordDoneFlag = 0;
  CasedSourceWord = S(SI);
}

// The look-ups, through the call table.
inline void LookUp(const Num& cut, const Text& ending) {
  Num c;
  c = cut;
  Text e;
  e = ending;
  PerWordCalls.LookUpWord(c, e);
}
inline void LookUpEnglish(const char* marker) {
  Text m = marker;
  Num c = 0;
  Text e;
  PerWordCalls.LookUpEnglishWord(m, c, e);
}
// A candidate series: each (cut, ending) in turn while the word is not found.
inline void Series(std::initializer_list<std::pair<int, const char*>> candidates) {
  for (const auto& [cut, ending] : candidates) {
    if (WordHandled == 0) LookUp(cut, Cp(ending));
  }
}
// The verb and noun hints for the next look-ups.
inline void VerbHint() {
  PreferNounSense = 0;
  PreferVerbSense = 1;
}
inline void NounHint() {
  PreferNounSense = 1;
  PreferVerbSense = 0;
}

// ---- Tables of rules ----

// Where a row's word is compared.
enum class Key { kWord, kCased, kToken };
// What a row does besides its emit.
enum RowFlag : unsigned {
  kPlural = 1,      // PluralFlag := 1
  kGenitive = 2,    // the genitive flag of the slot
  kSwallow = 4,     // the next source word is taken in: SourceIndex + 2
  kEmitToken = 8,   // emits the source token as typed
  kEmitWord = 16,   // emits the lower-case word
  kNoClass = 32,    // the emit leaves WordClass as it is
  kEmitUpper = 64,  // emits the word in capitals
};

// One rule of a table: when the word (or the token) is `word` and, if
// given, the next source word is `next`, it rewrites the next source word
// (`new_next`), emits `emit` (or what the flags say) with `word_class`, and
// goes on, ends the step or jumps to the common tail.
struct WordRow {
  const char* name;
  Key key;
  const char* word;  // UTF-8 in the source; compared as Windows-1252
  const char* next = nullptr;
  const char* emit = nullptr;
  int word_class = 0;
  unsigned flags = 0;
  Then then = Then::kEnd;
  const char* new_next = nullptr;
};

// A table of rows with one named rule site per row, registered at start-up.
class WordTable {
 public:
  WordTable(const char* group, std::initializer_list<WordRow> rows);
  // Runs the rows in order; returns at the first row that ends the step or
  // jumps to the tail.
  Then Run() const;
  // Runs one row (by its position) and says how the list goes on.
  Then RunRow(std::size_t i) const;
  std::size_t size() const { return rows_.size(); }

 private:
  // A row's words as Windows-1252 bytes, converted once.
  struct Bytes {
    Text word;
    Text next;
    Text emit;
    Text new_next;
  };

  // Whether a row of the table can be reached by the word now at hand:
  // false only where every row's gate is sure to be shut.
  bool MayReachRow() const;

  std::vector<WordRow> rows_;
  std::vector<Bytes> bytes_;
  std::vector<std::unique_ptr<core::RuleSite>> sites_;
  // For each key, the first letters and lengths of the rows' words: a row
  // compares its word only with a key of the same first letter and length.
  std::bitset<256 * 32> shapes_[3];
  bool keyed_[3] = {false, false, false};  // a row compares this key
  bool reads_next_ = false;  // a row also tests the word two slots on
};

// The stretches of the rule list, in running order.
Then RunOpening();        // articles, olla forms and token rewrites
Then RunSpecialWords();   // fixed words and pairs, abbreviations
Then RunFirstAttempts();  // the first look-ups and analyses
Then RunSecondAttempts(); // second attempts, late special words
Then RunNamesAndHints();  // quotes, given names, hinted look-ups
Then RunNameRuns();       // name runs, pairs, pronouns, numbers
Then RunNecessity();      // Finnish necessity, plural verbs, negation
Then RunLateFinnish();    // late Finnish rules, number joins, idioms
Then RunSenseHints();     // hinted look-ups, first special words
Then RunPluralVerbs();    // Finnish third-person plural verbs
Then RunNumbersAndTimes();// numbers, clock times, postpositions
Then RunLastAttempts();   // abbreviations and the last attempts
void RunCommonTail();

}  // namespace parlento::perword
