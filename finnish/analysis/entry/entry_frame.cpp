// Entry of the Finnish word analysis: called when the plain look-up of
// CurrentWord found nothing. It guards against analysing the same word twice
// at one target slot, keeps the word for the later stages, runs the ordered
// ending rules and hands a word that none of them accepts to stage 2.
#include "finnish/analysis/entry/entry.h"

#include <bitset>
#include <cstdint>
#include <string_view>

#include "core/rules.h"
#include "core/word_list.h"
#include "finnish/paradigm.h"

#define PARLENTO_RULE_GROUP "fi.analysis.entry"

namespace parlento {

namespace entry {

bool Last(int n, const char* list) { return LastWith(n, list, EndsOfList(list)); }
std::bitset<256> LettersOf(const char* text) {
  std::bitset<256> letters;
  for (const char* p = text; *p != '\0'; ++p) letters.set(static_cast<unsigned char>(*p));
  return letters;
}

bool Within(int n, const char* list) {
  // EndingWithin, without the tail copied.
  if (CurrentWord.bad()) return false;
  const std::string_view w(CurrentWord.str());
  const std::string_view tail = w.size() > static_cast<std::size_t>(n) ? w.substr(w.size() - n) : w;
  const std::string_view text(list);
  if (text.empty()) return false;
  return core::FindIn(text, tail) != std::string_view::npos;
}

bool Found() { return WordHandled.value() > 0; }
Tri NothingFound() { return Tri(!Found()); }
bool FoundClass(int word_class) { return Found() && WordClass.value() == word_class; }
bool FoundVerb() { return FoundClass(3); }

bool Try(int cut, const char* ending) {
  if (Found()) return true;
  Num c = cut;
  Text e = ending;
  g_analysis_calls.look_up_word(c, e);
  return Found();
}

void TakeBack() {
  WordHandled = 0;
  TargetIndex = TargetIndex - 1;
}

void NewWord(const Text& english) {
  WordHandled = 1;
  TargetIndex = TargetIndex + 1;
  T(TargetIndex) = english;  // a word cut shorter than nothing is not written
}

void Restore() { CurrentWord = SavedWord; }
void Genitive() { gen(TargetIndex) = 1; }
void Prefix(const Text& text) { T(TargetIndex) = text + T(TargetIndex); }
void Suffix(const Text& text) { T(TargetIndex) = T(TargetIndex) + text; }
void Past() { g_analysis_calls.make_past_form(); }
void Ing() { g_analysis_calls.make_ing_form(); }
void SForm() { g_analysis_calls.make_s_form(); }

bool KeepVerb() {
  if (FoundVerb()) return true;
  if (Found()) TakeBack();
  return false;
}

void ParticipleAdjective() {
  Tense = 3;
  Past();
  WordClass = 5;
  Tense = 0;
}

}  // namespace entry

using namespace entry;

namespace {

// "sienist\xE4" -- "from mushrooms", "kiviss\xE4" -- "in stones",
// "kielist\xE4": a local case of a noun in -i whose plural stem is its base
// form ("sieni", singular stem "siene-") reads as its singular to every rule
// that cuts the ending alone ("from the mushroom"). Where the paradigm row
// says the stem is the plural one only, the find is plural. ("taksista" is
// the singular: "taksi-" is its singular stem.)
void PluralByStem(const Text& typed) {
  if (!Found() || PluralFlag != 0 || (WordClass != 1 && WordClass != 5)) return;
  if (typed.bad() || LookedUpForm.bad() || !EndsWith(LookedUpForm, "i").is_true()) return;
  std::string w = typed.str();
  // (So with an owner's suffix after the case: "lapsilleni" -- "to my
  // children", "naisillemme", "lapsissaan"; a vowel doubled before the
  // third person's "-n" is the case's own.)
  for (std::string_view owner : WORDS("mme", "nne", "nsa", "ns\xE4", "ni", "si")) {
    if (w.size() > owner.size() + 5 && w.compare(w.size() - owner.size(), owner.size(), owner) == 0) {
      w.erase(w.size() - owner.size());
      break;
    }
  }
  if (w.size() > 6 && w.back() == 'n' && w[w.size() - 2] == w[w.size() - 3] && typed.str().size() == w.size()) {
    w.erase(w.size() - 2);
  }
  std::size_t ending = 0;
  for (std::string_view e : WORDS("ssa", "ss\xE4", "sta", "st\xE4", "lla", "ll\xE4", "lta", "lt\xE4", "lle", "ksi")) {
    if (w.size() > e.size() + 2 && w.compare(w.size() - e.size(), e.size(), e) == 0) ending = e.size();
  }
  if (ending == 0) return;
  const Text stem(w.substr(0, w.size() - ending));
  if (RULE("plural-stem", Tri(CaseStemByRow(stem, LookedUpForm) == StemByRow::kPluralOnly))) PluralFlag = 1;
}

}  // namespace

void AnalyseInflectedFinnishWord() {
  core::Tolerant tolerant;
  WordHandled = 0;
  PluralSubject = PluralSubjectMark;
  // The same word at the same slot: its analysis already ran there (unless
  // the handler of unrecognised words is retrying it).
  if (RULE("guard", CurrentWord == AnalysisDoneWord && UnknownWordTried == 0 &&
                        TargetIndex == AnalysisDoneIndex)) {
    return;
  }
  // digit: a word of letters glued to digits ("11ni", "t2oo", "5kg") is no
  // Finnish word: the ending rules cut the digits off with its ending and
  // found another word ("11ni" gave "data"). It is left not found, for the
  // handler of unrecognised words to copy as typed. (A number joined by a
  // hyphen or a colon, "3-vuotias", "2020:ssa", is read as before.)
  if (!CurrentWord.bad() &&
      RULE("digit", Tri(HoldsDigit(CurrentWord).is_true() && !Contains(CurrentWord, "-").is_true() &&
                        !Contains(CurrentWord, ":").is_true()))) {
    return;
  }
  AnalysisDoneWord = CurrentWord;
  AnalysisDoneIndex = TargetIndex;
  AnalysisWord = CurrentWord;
  SavedWord = CurrentWord;
  NegationSlot = WholeNegationPosition();
  // "ei sanota" -- after a negation the passive connegative is read as "sanotaan".
  if (NegationSlot > 0) {
    if (RULE("connegative", LAST(2, " ta tä da dä "_w))) {
      CurrentWord = CurrentWord + Right(CurrentWord, 1) + "n";
    }
  }
  const Text typed = CurrentWord;
  if (RunBlockP() || RunBlockA() || RunBlockB() || RunBlockC() || RunBlockD() || RunBlockE() || RunBlockF() ||
      RunBlockG() || RunBlockH() || RunBlockI() || RunBlockJ() || RunBlockK()) {
    PluralByStem(typed);
    return;
  }
  STEP("stage2");
  g_analysis_calls.next_stage();
  PluralByStem(typed);
}

void AnalyseTemporalEssaForm(Num& done) {
  core::Tolerant tolerant;
  Text copy;
  Num suffix;
  copy = CurrentWord;
  done = 0;
  suffix = 0;
  // The possessive suffix: "puhuessani" -> "puhuessa", "tullessaan" -> "tullessa".
  if (Ends("ni") || Ends("si")) {
    suffix = 2;
  } else if (Ends("mme") || Ends("nsa") || Ends("nsä"_w)) {
    suffix = 3;
  } else if (Ends("aan") || Ends("ään"_w)) {
    suffix = 2;
  }
  if (suffix > 0) CurrentWord = Left(CurrentWord, Len(CurrentWord) - suffix);
  // Only verbs count: any other find is given up before the next candidate.
  auto verb_only = [] {
    if (Found() && !FoundVerb()) TakeBack();
  };
  if (LAST(9, " tettaessa tettäessä "_w)) {
    Try(8, "aa");
    verb_only();
  }
  if (LAST(5, " aessa äessä "_w) && !Found()) {
    Try(4);
    verb_only();
    Try(4, "a");
    verb_only();
    Try(6, "a");
    verb_only();
  }
  if (LAST(4, " essa essä "_w) && !Found()) {
    Try(4, "a");
    verb_only();
  }
  if (!Found()) {
    CurrentWord = copy;
    PendingWord = "";
    return;
  }
  Tense = 1;
  IngFormFlag = 0;
  WordClass = 3;
  PendingWord = "when";
  if (TargetIndex == 1) {
    Prefix("when ");
    WordClass = 8;
    PendingWord = "";
  }
  done = 1;
}

}  // namespace parlento
