// The handler of unrecognised words: its entry, the shared vocabulary of its
// sections, and the empty affix step that other subsystems call after a
// failed look-up.
#include "unrecognised/unknown_word.h"

#include <string>
#include <unordered_map>

#include "core/cp1252.h"
#include "core/rules.h"
#include "core/window.h"
#include "engine/per_word_calls.h"

#define PARLENTO_RULE_GROUP "unknown"

namespace parlento {

namespace {

// The look-ups that found nothing during the present call of the handler.
// The handler tries the same forms again and again (the first parts of a
// compound in each of its sections); the dictionary and the user's own words
// do not change while a word is translated, so a form that was not found is
// not searched again: the miss is repeated as the look-up left it.
struct MissedLookUps {
  bool active = false;
  std::unordered_map<std::string, Text> candidate_after;  // key: word, cut, ending
};
MissedLookUps g_missed;

std::string MissKey(int cut, const Text& ending) {
  std::string key = CurrentWord.str();
  key += '\x01';
  key += std::to_string(cut);
  key += '\x01';
  key += ending.str();
  return key;
}

// A word of marks only (a held tab, "*") is not listed.
void ListInWindow(const std::string& token) {
  if (cp1252::HasWordCharacter(token)) Window().AddUnknownWord(token);
}
void YieldToWindow() { Window().Yield(); }
}  // namespace

UnknownWordCalls& UnknownCalls() {
  static UnknownWordCalls calls = [] {
    UnknownWordCalls c;
    c.hyphen_compound = &TranslateFinnishHyphenCompound;
    c.list_unknown_word = &ListInWindow;
    c.yield = &YieldToWindow;
    return c;
  }();
  return calls;
}

namespace unknown {

Num AlignedPosition(const Text& entries, const Text& entry) {
  return InStr(entries, " " + entry + " ");
}

Text AlignedGloss(const Text& glosses, const Num& position) {
  Num q;
  q = InStr(position + 1, glosses, " ");
  return Trim(Mid(glosses, position + 1, q - position));
}

bool Found() { return WordHandled.value() > 0; }

bool LookUp(int cut, const char* ending) { return LookUp(cut, Text(ending)); }

bool LookUp(int cut, const Text& ending) {
  std::string key;
  if (g_missed.active) {
    key = MissKey(cut, ending);
    auto it = g_missed.candidate_after.find(key);
    if (it != g_missed.candidate_after.end()) {
      WordHandled = 0;
      LookUpResultLine = "";
      CandidateForm = it->second;
      return false;
    }
  }
  Num c = cut;
  Text e = ending;  // a fresh copy: the look-up may rewrite it
  UnknownCalls().look_up_word(c, e);
  if (g_missed.active && !Found()) g_missed.candidate_after.emplace(std::move(key), CandidateForm);
  return Found();
}

void Analyse() { UnknownCalls().analyse_inflected_word(); }
void HyphenCompound() { UnknownCalls().hyphen_compound(); }

bool FullTry() {
  LookUp(0);
  if (!Found() && Contains(CurrentWord, "-").is_true()) HyphenCompound();
  if (!Found()) Analyse();
  return Found();
}

void Yield() { UnknownCalls().yield(); }
void ListUnknownWord() { UnknownCalls().list_unknown_word(S(SourceIndex).get().str()); }

void NewSlot(const Text& english) {
  TargetIndex = TargetIndex + 1;
  T(TargetIndex) = english;
}
void Append(const Text& text) { T(TargetIndex) = T(TargetIndex) + text; }
void GiveUp() {
  WordHandled = 0;
  TargetIndex = TargetIndex - 1;
}
void Join() {
  T(TargetIndex - 1) = T(TargetIndex - 1) + " " + T(TargetIndex);
  TargetIndex = TargetIndex - 1;
}

Text DropFirst(const Text& s, const Num& n) { return Right(s, Len(s) - n); }
Text DropLast(const Text& s, const Num& n) { return Left(s, Len(s) - n); }
bool CurrentEndsIn(int n, const char* list) { return EndingIn(CurrentWord, n, Text(list)); }
bool CurrentEnds(const char* tail) { return EndsWith(CurrentWord, tail).is_true(); }

Text WithoutLeadingArticles(Text english) {
  if (BeginsWith(english, "a ").is_true()) english = Mid(english, 3);
  if (BeginsWith(english, "an ").is_true()) english = Mid(english, 4);
  if (BeginsWith(english, "the ").is_true()) english = Mid(english, 5);
  return english;
}

Tri TypedInCapitals(const Text& token) { return token == UCase(token); }

}  // namespace unknown

using namespace unknown;

// The word as typed in a slot of its own, a name, listed as unrecognised.
static void CopyAsTypedAndList() {
  WordHandled = 1;
  NewSlot(CasedSourceWord);
  WordClass = 2;
  ListUnknownWord();
}

// Far beyond the longest Finnish compound (some sixty letters).
constexpr int kLongestWord = 200;

void TranslateUnknownWord() {
  core::Tolerant tolerant;
  // 1: the window is served before the word.
  STEP("1");
  Yield();
  // 2: English source -- "Zorblax" is copied as typed, a name, and listed.
  // A part of a hyphenated word read on its own is left not found, as a
  // long part is below: the typed word copied in its place came out after
  // its first part again ("12-bis" gave "12-12-bis").
  if (RULE("2", UCase(Mid(ModeString, 9, 1)) == "S")) {
    if (Contains(CasedSourceWord, "-") && CurrentWord != LCase(CasedSourceWord)) return;
    CopyAsTypedAndList();
    return;
  }
  // 2.1: a word longer than any compound of the language ("talotalo..." of
  // thousands of letters) is copied as typed and listed too: read part by
  // part, its cost would grow with the square of its length (30,000 letters
  // took half a minute and over a gigabyte). The length is that of the word
  // read here: the last part of a hyphenated word is read on its own, and
  // the typed word copied in its place came out after its first part
  // again. A long part is not read either, and is left not found: the
  // caller goes on with the whole word.
  if (RULE("2.1", Len(CurrentWord) > kLongestWord)) {
    if (CurrentWord == LCase(CasedSourceWord)) CopyAsTypedAndList();
    return;
  }
  // 2.2: letters glued to digits ("t2oon", "11ni") are copied as typed: no
  // part of them is a Finnish word, and the pass-through below took a
  // final "n" for a genitive ending.
  if (RULE("2.2", Tri(HoldsDigit(CurrentWord).is_true() && !Contains(CurrentWord, "-").is_true() &&
                      !Contains(CurrentWord, ":").is_true()))) {
    if (CurrentWord == LCase(CasedSourceWord)) CopyAsTypedAndList();
    return;
  }
  g_missed.candidate_after.clear();
  g_missed.active = true;
  if (!EntryAndDerivatives() && !CompoundHeads() && !PrefixSplit()) SplitPasses();
  g_missed.active = false;
  g_missed.candidate_after.clear();
}

// Other subsystems call it after a failed look-up; it has nothing to do.
void StripAffixesOfUnknownWord() {}

}  // namespace parlento
