// The word loop of a sentence: per source word the token clean-up, the
// special-token pre-pass, the per-word step and the driver's fall-backs,
// the handler of unrecognised words, the rule chain of the direction and
// the word end.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/cp1252.h"
#include "core/dispatch.h"
#include "core/word_marks.h"
#include "core/rule_acts.h"
#include "core/text_head.h"
#include "core/window.h"
#include "engine/translate_api.h"
#include "engine/driver.h"
#include "engine/procedures.h"
#include "lexicon/lexicon.h"

namespace parlento {
namespace {

Num& SI = SourceIndex;
Num& TI = TargetIndex;

std::function<void(bool)>& Observer() {
  static std::function<void(bool)> observer;
  return observer;
}

WordAnalysis& Analysis() {
  static WordAnalysis analysis;
  return analysis;
}

std::string Plain(const Text& t) { return t.bad() ? std::string() : t.str(); }

// The handler of unrecognised words was called for the word (by the last
// analysis stage): what it makes of the word is not a headword.
bool g_handler_called = false;

// The analysis' hand-overs to that handler so far.
Num HandOvers() {
  Num count = 0;
  CountFinnishAnalysisHandOvers(count);
  return count;
}

// Notes what the analysis found for the word, before the handler of
// unrecognised words or the fall-backs can copy it through: «luimme» found as
// «lukea» gives the headword "lukea"; a word only the handler made something
// of has none. A word a rule knew without a look-up («on») is its own
// headword.
// The form flags are taken here, as the analysis left them: the rule chain
// after it sets them again for the English it builds ("is going" for
// «menee»). The plural flag is the number of a noun, adjective or pronoun:
// a verb's person is its pending pronoun («luimme» "+we"), and the flag the
// verb analysis leaves on «menee» is no plural. The genitive mark counts
// only on a slot the word itself wrote (the one before it may be a genitive:
// «kissan talossa»). Each flag is a code: "pl" (plural), "gen" (genitive),
// "tN" (tense N), "ing", and "+word" for a pending English word.
void NoteHeadword(const Num& slots_before) {
  WordAnalysis& a = Analysis();
  a.word = true;
  a.token = Plain(TypedSourceWord);
  a.headword.clear();
  if (WordHandled > 0 && !g_handler_called) a.headword = Plain(LookedUpForm != "" ? Trim(LookedUpForm) : LCase(TypedSourceWord));
  a.flags.clear();
  auto add = [&a](const std::string& code) { a.flags += " " + code; };
  if (PluralFlag > 0 && WordClass != 3) add("pl");
  bool genitive = false;
  for (Num i = slots_before + 1; (i <= TI).is_true(); i = i + 1) {
    if (gen(i) > 0) genitive = true;
  }
  if (genitive) add("gen");
  if (Tense > 0) add("t" + std::to_string(Tense.Int()));
  if (IngFormFlag > 0) add("ing");
  if (PendingWord != "") add("+" + Plain(PendingWord));
}

// The class the word ended with and the class codes it added to the
// history, then the analysis's flags.
void NoteForm(std::size_t codes_before) {
  WordAnalysis& a = Analysis();
  a.word_class = static_cast<int>(WordClass.Int());
  const std::string history = Plain(ClassHistory);
  a.codes = codes_before < history.size() ? history.substr(codes_before) : std::string();
  a.codes += a.codes.empty() && !a.flags.empty() ? a.flags.substr(1) : a.flags;
}

// The token is written all in capitals (digits and signs count).
// s == UCase(s), letter by letter, without the copy.
Tri AllCapitals(const Text& s) {
  if (s.bad()) return Tri::Fail();
  for (const char c : s.str()) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (cp1252::Upper(u) != u) return Tri(false);
  }
  return Tri(true);
}

// The per-word state: the word group, except the values that a word
// carries over (the done flag belongs to the chains and the per-word step).
// The values of the group ResetWordValues keeps. (It also saves and puts
// back SFormSkipWord, which is not of the group.)
constexpr std::string_view kKeptWordValues[] = {
    "CurrentWord",    "CasedSourceWord",      "TypedSourceWord", "TypedWordEarly", "AnalysisWord",
    "StageWord",      "CandidateForm",        "DictionaryHeadword", "DictionaryEntry", "SavedDictionaryEntry",
    "LastFullEntry",  "WordFileLine",         "SavedWordClass",  "WordDoneFlag",
    "CapitalisedWord", "GivenNameFound",      "SFormSuppress",   "SavedTargetIndex"};
constexpr bool KeptWordValue(std::string_view name) {
  for (std::string_view kept : kKeptWordValues)
    if (kept == name) return true;
  return false;
}

// `name = type(init)` of the word state, left out where the value is that
// already (the text empty and untagged, the number the same): nearly every
// value of the group is, word after word.
void ResetValue(Text& t, const char* init) {
  if (!t.bad() && t.tag() == 0 && t.str() == init) return;
  t = Text(init);
}
void ResetValue(Num& n, int init) {
  if (!n.bad() && n.value() == init && !std::signbit(n.value())) return;
  n = Num(init);
}

// The old way: the kept values saved, the group reset, the values put back.
// A value that cannot be read (bad) fails its save, and the group's reset
// stands for it.
void ResetWordValuesSaving() {
  Text current, cased, typed, typed_early, analysis, stage, candidate, headword, entry, saved_entry, full_entry,
      file_line, skip_word;
  Num saved_class, done, capitalised, given_name, suppress, saved_ti;
  current = CurrentWord;
  cased = CasedSourceWord;
  typed = TypedSourceWord;
  typed_early = TypedWordEarly;
  analysis = AnalysisWord;
  stage = StageWord;
  candidate = CandidateForm;
  headword = DictionaryHeadword;
  entry = DictionaryEntry;
  saved_entry = SavedDictionaryEntry;
  full_entry = LastFullEntry;
  file_line = WordFileLine;
  skip_word = SFormSkipWord;
  saved_class = SavedWordClass;
  done = WordDoneFlag;
  capitalised = CapitalisedWord;
  given_name = GivenNameFound;
  suppress = SFormSuppress;
  saved_ti = SavedTargetIndex;
  ResetWordState();
  CurrentWord = current;
  CasedSourceWord = cased;
  TypedSourceWord = typed;
  TypedWordEarly = typed_early;
  AnalysisWord = analysis;
  StageWord = stage;
  CandidateForm = candidate;
  DictionaryHeadword = headword;
  DictionaryEntry = entry;
  SavedDictionaryEntry = saved_entry;
  LastFullEntry = full_entry;
  WordFileLine = file_line;
  SFormSkipWord = skip_word;
  SavedWordClass = saved_class;
  WordDoneFlag = done;
  CapitalisedWord = capitalised;
  GivenNameFound = given_name;
  SFormSuppress = suppress;
  SavedTargetIndex = saved_ti;
}

// Every kept value is one of the group's.
#define PARLENTO_COUNT_KEPT(type, name, init) +(KeptWordValue(#name) ? std::size_t{1} : std::size_t{0})
static_assert(std::size_t{0} PARLENTO_WORD_STATE(PARLENTO_COUNT_KEPT) == std::size(kKeptWordValues));
#undef PARLENTO_COUNT_KEPT

void ResetWordValues() {
  // The kept values copied out and back are the values as they were (their
  // tags too): the rest of the group is reset around them, copying nothing.
  bool any_bad = SFormSkipWord.bad();
#define PARLENTO_KEPT_BAD(type, name, init) \
  if constexpr (KeptWordValue(#name)) any_bad = any_bad || name.bad();
  PARLENTO_WORD_STATE(PARLENTO_KEPT_BAD)
#undef PARLENTO_KEPT_BAD
  if (any_bad) [[unlikely]] {
    ResetWordValuesSaving();
  } else {
#define PARLENTO_RESET_UNKEPT(type, name, init) \
  if constexpr (!KeptWordValue(#name)) ResetValue(name, init);
    PARLENTO_WORD_STATE(PARLENTO_RESET_UNKEPT)
#undef PARLENTO_RESET_UNKEPT
  }
  gen(TI + 1) = 0;
  // A plural the English look-up found belongs to its own word: "sleeps"
  // (a verb, which the first stage finishes before it reads the flag) no
  // longer makes the next noun plural ("He sleeps. The dog is black." gave
  // "Koirat on musta.").
  EnglishPluralFound = 0;
}

void LookUpAsIs() {
  Num cut;
  Text ending;
  cut = 0;
  ending = "";
  LookUpWord(cut, ending);
}

// Cleans the current token and moves marks off it onto the separator.
void CleanCurrentToken() {
  if (EndsWith(S(SI), "\205")) {  // "…"
    S(SI) = Left(S(SI), Len(S(SI)) - 1);
    // Before the separator's own marks: written over them, the sentence's
    // "!" or "." after the ellipsis was lost ("talo…! kissa" gave
    // "House… Cat").
    S(SI + 1) = Trim(S(SI + 1)) == "" ? Text("\205 ") : Text("\205") + S(SI + 1);
  }
  if (EndsWith(S(SI), ">>") && Len(S(SI)) > 5) {
    S(SI) = Left(S(SI), Len(S(SI)) - 2);
    S(SI + 1) = " >> ";
  }
  // A word that can be read and has no blank at either end is left as it
  // is: only its tag goes, as the assignment of its trimmed copy takes it.
  if (Text* const w = S(SI).ptr(); w && !w->bad() && w->size() > 2 && w->str().front() != ' ' &&
                                   w->str().back() != ' ') {
    w->set_tag(0);
  } else if (Len(S(SI)) > 2) {
    S(SI) = Trim(S(SI));
  }
  if (FinnishToEnglish() && EndsWith(S(SI), "'")) S(SI) = Left(S(SI), Len(S(SI)) - 1);
  // "talo -kin": a hyphened part after a noun keeps its hyphen on the separator.
  // (Read in place where no part can fail: the word can be read.)
  const Text* const word = S(SI).ptr();
  const bool hyphened_part =
      (word && !word->bad() && !ClassHistory.bad())
          ? core::EndsWithText(ClassHistory.str(), "01") && core::BeginsWithText(word->str(), "-") && word->size() > 3
          : static_cast<bool>(Right(ClassHistory, 2) == "01" && Left(S(SI), 1) == "-" && Len(S(SI)) > 3);
  // (The separator's own marks stay before the hyphen: "talo (-@" lost
  // its bracket. A word holding a character the engine held aside keeps
  // the hyphens inside it, only its first goes: "talo (-\u00ff\u00ff-\u00ff"
  // joined the two held runs into one.)
  if (hyphened_part) {
    T(TI) = HyphenAfterSeparator(T(TI));
    const bool holds = Contains(S(SI), std::string(1, cp1252::kHeldOpen)).is_true();
    S(SI) = holds ? Mid(S(SI), 2) : Replace(S(SI), "-", "");
  }
  if (SI == 1) {
    if (Trim(S(1)) == "" && Trim(S(2)) == "\"" && Trim(S(3)) == ".") {
      S(3) = "\"";
      SI = 3;
    }
    if (Trim(S(1)) == "" && Trim(S(2)) == "." && Trim(S(3)) == ".") {
      S(3) = "";
      SI = 3;
    }
  }
  if (EndsWith(S(SI), "-")) {
    S(SI) = Left(S(SI), Len(S(SI)) - 1);
    S(SI + 1) = "-" + S(SI + 1);
  }
  if (EndsWith(S(SI), "\"")) {
    S(SI) = Left(S(SI), Len(S(SI)) - 1);
    S(SI + 1) = "\"" + S(SI + 1);
  }
}

// "my old car": a possessive before an adjective and its noun is read as
// "the", so that the adjective agrees with its noun in every case as after
// an article, and the post-edit OwnerSuffixAfterAdjective puts the owner's
// suffix on the finished noun: "My old car is red." gives "Vanha autoni on
// punainen.", "I lost my new phone." "Kadotin uuden puhelimeni." (the
// possessive rules gave "Minun vanhan auto", "minun uuden puhelin"). Only a
// plain adjective and a noun that is no adjective ("my old red car" is left);
// "her" after a verb of giving may be the person given to, and is left.
constexpr std::string_view kOwnedDeterminers = " my your our his her their ";
constexpr std::string_view kNotPlainAdjectives =
    " own only other next first second third best worst favourite favorite whole same very many much few "
    "little ";
constexpr std::string_view kGivingBeforeHer = " give gave given gives buy bought buys show showed shows tell told send sent make made ";

bool EnglishNoun(const std::string& w) {
  if (lexicon::FormHasClass(w, '1')) return true;
  if (w.size() > 3 && w.ends_with("ies")) return lexicon::FormHasClass(w.substr(0, w.size() - 3) + "y", '1');
  if (w.size() > 3 && w.ends_with("es") && lexicon::FormHasClass(w.substr(0, w.size() - 2), '1')) return true;
  return w.size() > 2 && w.ends_with("s") && lexicon::FormHasClass(w.substr(0, w.size() - 1), '1');
}

void ReadOwnerBeforeAdjectiveAsArticle() {
  // (The word is looked for between blanks in place, without the text made.)
  const std::string_view word_in_place = CurrentWord.bad() ? std::string_view() : std::string_view(CurrentWord.str());
  if (!core::FramedIn(kOwnedDeterminers, ' ', word_in_place, ' ')) return;
  const std::string word = Plain(CurrentWord);
  if (OwnedSentence == SentenceIndex && OwnedNounSource > 0) return;
  if (!(SI + 4 <= SourceTokenCount && S(SI + 1) == " " && S(SI + 3) == " ").is_true()) return;
  const std::string adjective = Plain(LCase(S(SI + 2)));
  const std::string noun = Plain(LCase(S(SI + 4)));
  if (adjective.empty() || noun.empty() || kNotPlainAdjectives.find(" " + adjective + " ") != std::string_view::npos)
    return;
  if (noun.find('\'') != std::string::npos || !cp1252::HasWordCharacter(noun)) return;
  if (SI + 5 <= SourceTokenCount && Contains(S(SI + 5), "'").is_true()) return;
  if (word == "her" && SI > 2 && kGivingBeforeHer.find(" " + Plain(LCase(S(SI - 2))) + " ") != std::string_view::npos)
    return;
  if (!lexicon::FormHasClass(adjective, '5') || !EnglishNoun(noun)) return;
  // (A noun that is an adjective too is the noun unless a noun follows it:
  // "my old key." is read, "my old red car" is left.)
  if (lexicon::FormHasClass(noun, '5') && SI + 6 <= SourceTokenCount && S(SI + 5) == " " &&
      EnglishNoun(Plain(LCase(S(SI + 6)))))
    return;
  OwnedDeterminer = Text(word);
  OwnedSentence = SentenceIndex;
  OwnedAdjectiveSource = SI + 2;
  OwnedNounSource = SI + 4;
  OwnedAdjective = "";
  OwnedNoun = "";
  S(SI) = BeginsWithCapital(S(SI)).is_true() ? "The" : "the";
  CurrentWord = "the";
}

// English source: "a to Z" and the articles.
void HandleEnglishArticles() {
  ReadOwnerBeforeAdjectiveAsArticle();
  // (Each test is made whole only for its own words, or where a part of it
  // can fail: for any other word it is false.)
  const auto unreadable = [] {
    return CurrentWord.bad() || core::SourceMisses(1) || core::SourceMisses(2) || core::SourceMisses(4) ||
           SourceTokenCount.bad();
  };
  const auto current_is = [](std::string_view w) { return !CurrentWord.bad() && std::string_view(CurrentWord.str()) == w; };
  if ((unreadable() || current_is("a")) && static_cast<bool>(CurrentWord == "a" && S(SI + 2) == "to" && S(SI + 4) == "Z")) {
    SI = SI + 4;
    S(SI) = "A-Z";
    CurrentWord = LCase(S(SI));
  }
  // A letter with a mark after it is no article: "See a) and b)." keeps "a)".
  // Nor is the sentence's last word: the slot after it still holds a word of
  // an earlier sentence ("The big cat sat.\na" wrote "Iso" for the "a").
  // Nor a word before a tab, which ends a table's cell: "A\tL" lost its "A".
  if ((unreadable() || current_is("a") || current_is("an") || current_is("the")) &&
      static_cast<bool>(InList(CurrentWord, " a an the ") && Trim(S(SI + 1)) == "" && SI + 2 <= SourceTokenCount &&
                        !TabsOnly(S(SI + 2).get()))) {
    // An article after a noun and a comma: a spacer slot keeps the codes in step.
    if (Right(ClassHistory, 2) == "01" && Trim(S(SI - 1)) != "") {
      TI = TI + 1;
      T(TI) = " ";
      TI = TI + 1;
      T(TI) = "";
      AppendCode("09");
    }
    CurrentWord = CurrentWord + " " + LCase(S(SI + 2));
    LookUpAsIs();
    if (WordHandled > 0) {
      // The dictionary holds "the same": the article goes on to the per-word step.
      WordHandled = 0;
      TI = TI - 1;
    } else {
      SI = SI + 2;
    }
    CurrentWord = LCase(S(SI));
  }
}

// The driver's fall-backs right after the per-word step.
void FirstFallBacks() {
  Num p;
  p = InStr(T(TI), " ");
  // "New york" -- capitals in a phrase follow the source word.
  // (Not a Finnish phrase that ends in a weekday or a month, which Finnish
  // writes in small letters: "until Friday" is "perjantaihin asti", was
  // "perjantaihin Asti".)
  if (BeginsWithCapital(S(SI)) && p > 0 && TI > 2 &&
      !(EnglishToFinnish() && InList(LCase(S(SI)), CalendarWords).is_true())) {
    T(TI) = UCase(Left(T(TI), 1)) + Mid(T(TI), 2, p - 1) + UCase(Mid(T(TI), p + 1, 1)) + Mid(T(TI), p + 2);
  }
  // "EU JA NATO" -- in a run of capitals only the first word stays in capitals.
  if (AllCapitals(S(SI)) && SI > 2 && WordHandled == 0) {
    if (AllCapitals(S(SI - 2)) && Val(S(SI - 2)) == 0) {
      S(SI) = LCase(S(SI));
      CurrentWord = LCase(CurrentWord);
    }
  }
  // From Finnish the test holds only where one of its parts fails: it is
  // evaluated (the preposition list searched) only where one may.
  const SlotRef<Text> two_on = S(SI + 2);
  if (EnglishToFinnish() || !two_on.ok() || two_on.get().bad() || CurrentWord.bad() || WordHandled.bad() ||
      PrepositionList.bad()) {
    // (Made whole only for a word in -ing not yet found, or where a part
    // can fail: for any other word it is false.)
    const bool may_hold = CurrentWord.bad() || WordHandled.bad() || !two_on.ok() || two_on.get().bad() ||
                          PrepositionList.bad() ||
                          (std::string_view(CurrentWord.str()).ends_with("ing") && (WordHandled == 0).is_true());
    if (may_hold && static_cast<bool>(EnglishToFinnish() && EndsWith(CurrentWord, "ing") && WordHandled == 0 &&
                                      (S(SI + 2) == "of" || InList(S(SI + 2), PrepositionList)))) {
      PreferNounSense = 1;
      LookUpAsIs();
    }
  }
  if (AllCapitals(S(SI)) && WordHandled == 0) {
    WordHandled = 1;
    WordClass = EnglishToFinnish() ? 1 : 2;
    TI = TI + 1;
    T(TI) = S(SI);
  }
  if (EnglishToFinnish() && WordHandled == 0 && TI > 1 && BeginsWithCapital(S(SI))) {
    S(SI) = S(SI) + ":";
    WordHandled = 1;
    WordClass = 1;
    TI = TI + 1;
    T(TI) = S(SI);
  }
}

// The handler of unrecognised words, with the driver's repairs of its result.
void HandleUnknownWord() {
  CurrentWord = LCase(S(SI));
  if (FinnishToEnglish()) {
    Text saved;
    saved = S(SI);
    TranslateUnknownWord();
    S(SI) = saved;
    if (WordHandled > 0) LookedUpForm = T(TI);
    if (BeginsWithCapital(S(SI)) && TI > 1 && WordHandled == 0) {
      // "Virtasen" -- a name in the genitive.
      if (EndsWith(CurrentWord, "in")) {
        TI = TI + 1;
        T(TI) = Left(S(SI), Len(S(SI)) - 2);
        WordClass = 2;
        gen(TI) = 1;
        WordHandled = 1;
      }
      // "Virtasilla" -- a plural case ending gives the name its preposition.
      if (WordHandled == 0 && Mid(CurrentWord, Len(CurrentWord) - 3, 1) == "i") {
        Num p, q;
        p = InStr(CaseEndingList, " " + Right(CurrentWord, 3) + " ");
        if (p > 0) {
          q = InStr(p + 1, PrepositionList, " ");
          PendingWord = Trim(Mid(PrepositionList, p + 1, q - p));
          WordHandled = 1;
          TI = TI + 1;
          T(TI) = Left(S(SI), Len(S(SI)) - 4);
          WordClass = 2;
        }
      }
    }
    if (WordHandled > 0) {
      if (EndsWith(T(TI), " I don't")) T(TI) = Left(T(TI), Len(T(TI)) - 8);
      if (EndsWith(T(TI), " they")) T(TI) = Left(T(TI), Len(T(TI)) - 5);
      // "Matti Virtasen" -- two names that went through join in one slot.
      if (EqualsIgnoringCase(T(TI), S(SI)) && EndsWith(S(SI), "in") && BeginsWithCapital(S(SI))) {
        T(TI) = Left(T(TI), Len(T(TI)) - 2);
        gen(TI) = 1;
        if (TI > 2) {
          T(TI - 2) = Trim(T(TI - 2));
          if (S(SI - 2) == T(TI - 2)) {
            T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
            gen(TI) = 0;
            TI = TI - 2;
            gen(TI) = 1;
            DropCodes(1);
          }
        }
      }
    }
    UnknownWordPrefixSplit = 0;
  } else {
    TranslateUnknownWord();
    if (WordHandled > 0) LookedUpForm = T(TI);
  }
}

void LastFallBacks() {
  if (WordHandled == 0 && TI > 1 && BeginsWithCapital(S(SI))) {
    WordHandled = 1;
    TI = TI + 1;
    T(TI) = S(SI);
    WordClass = 2;
  }
  if (WordHandled == 0 && S(SI) == "in") {
    TI = TI + 1;
    T(TI) = "in";
    WordClass = 90;
    WordHandled = 1;
  }
  if (WordHandled == 0 && Val(S(SI)) == 0 && BeginsWithCapital(S(SI))) {
    TI = TI + 1;
    T(TI) = S(SI);
    WordHandled = 1;
    WordClass = 2;
  }
}

// A word nothing recognised is listed once per translation and goes on as a name.
void ListAndCopyUnknownWord() {
  Text lower;
  lower = LCase(S(SI));
  if (Val(S(SI)) == 0 && !Contains(UnknownWordsListed, "*" + lower)) {
    UnknownWordsListed = UnknownWordsListed + lower + "*";
    // A word of marks only (a held tab, "*") is copied but not listed.
    if (Trim(lower) != "" && cp1252::HasWordCharacter(lower.str())) Window().AddUnknownWord(lower.str());
  }
  TI = TI + 1;
  T(TI) = S(SI);
  WordHandled = 1;
  WordClass = 2;
}

void RunRuleChain() {
  WindowPort& window = Window();
  Num saved_ti, saved_codes;
  saved_ti = TI;
  saved_codes = Len(ClassHistory);
  if (FinnishToEnglish()) {
    window.Yield();
    ApplyFiEnRulesStage01();
    if (WordClass < 3 && PluralFlag > 0) PluralNounIndex = TI;
    PreviousLookedUpForm = LookedUpForm;
    window.Yield();
  }
  window.Yield();
  if (EnglishToFinnish()) {
    // A plural noun right after an adjective: the adjective agrees with it.
    const bool after_adjective = (WordClass < 3 && AdjectiveBaseIndex > 0 && AdjectiveBaseIndex + 2 == SI).is_true();
    const bool plural = (PluralFlag > 0).is_true();
    if (WordClass == 5) {
      AdjectiveBaseIndex = SI;
      AdjectiveBaseForm = T(TI);
    }
    // (The words of "my old car" as looked up, for the owner's suffix.)
    if (OwnedSentence == SentenceIndex && OwnedNounSource > 0) {
      if (SI == OwnedAdjectiveSource && WordClass == 5) OwnedAdjective = T(TI);
      if (SI == OwnedNounSource && WordClass < 3) OwnedNoun = T(TI);
    }
    const Num noun_slot = TI;
    const Num noun_si = SI;
    const Text noun_base = after_adjective ? T(TI).get() : Text();
    ApplyEnFiRulesStage01();
    if (after_adjective) AgreeAdjectiveWithNoun(noun_slot, noun_base, noun_si, plural);
    PreviousLookedUpForm = LookedUpForm;
    if (DeferredWord != "") {
      T(TI) = T(TI) + " " + DeferredWord;
      DeferredWord = "";
    }
    if (T(1) == "Our") T(1) = "Meid\344n";
    // The chain left the word as it was: the driver appends its code and
    // tags. So too where a rule joined the word into the slot before and
    // dropped that slot's codes, and no rule after it wrote the word's own
    // ("4's \x80" in "at 4's \x80, x"): without them the next word's slot is
    // counted from the codes and written over the joined words.
    const bool joined_without_codes = (TI != saved_ti).is_true() && (Len(ClassHistory) == TI - 1).is_true();
    if (PendingWord == "" && ((TI == saved_ti && Len(ClassHistory) == saved_codes) || joined_without_codes)) {
      AppendCode(WordClass);
      if (PluralFlag > 0) SetTag(TI, "22");
      if (Tense == 1) SetTag(TI, "31");
      if (Tense == 2) SetTag(TI, "32");
      if (Tense == 3) SetTag(TI, "03");
      if (IngFormFlag > 0) SetTag(TI, "44");
    }
  }
}

// A rule that reads past the next word and takes the words it read
// ("Minulla myös on": "I have", the word between skipped) steps over source
// words. A word it stepped over that holds a character the engine holds
// aside (a control character, another script) is the user's and cannot be
// translated: it follows the word, unless a slot of the sentence already
// holds it ("Minulla\x0E on" lost the control character).
[[gnu::cold, gnu::noinline]] void KeepSkippedHeldWords(const Num& first_si) {
  for (Num k = first_si + 1; (k <= SI).is_true(); k = k + 1) {
    const Text& skipped = S(k).get();
    if (skipped.bad() || skipped.str().find(cp1252::kHeldOpen) == std::string::npos) continue;
    const std::string word = Trim(skipped).str();
    // Its runs of held characters, each looked for in the sentence's slots.
    bool kept = true;
    for (std::size_t i = 0; i < word.size() && kept;) {
      char32_t cp = 0;
      std::size_t end = i;
      while (end < word.size()) {
        const std::size_t len = cp1252::HeldAt(word, end, cp);
        if (len == 0) break;
        end += len;
      }
      if (end == i) {
        ++i;
        continue;
      }
      const std::string_view run(word.data() + i, end - i);
      bool found = false;
      for (Num j = 1; (j <= TI).is_true() && !found; j = j + 1) found = T(j).get().str().find(run) != std::string::npos;
      kept = found;
      i = end;
    }
    if (!kept) T(TI) = T(TI) + " " + Text(word);
  }
}

// One pass of the loop, for the word at SI.
WordLoopEnd TranslateWordAt() {
  if (S(SI + 1) == "- ") DashTokenIndex = SI + 1;
  const bool noting = static_cast<bool>(Observer());
  if (noting) Analysis() = WordAnalysis{};
  ResetWordValues();
  CleanCurrentToken();

  // Empty tokens are passed over; "æå" produces nothing. A word the token
  // rules emptied at its own (odd) slot before a separator that holds marks
  // ("O ' \x93x" leaves "" and "' \x93") stays the current token: the
  // pre-pass copies it with its separator (its rule 6a) and goes on at the
  // next word. (Stepping onto the separator read it as the word, and the
  // word after it was lost.)
  AssignLowered(CurrentWord, S(SI));
  if (CurrentWord == "" && !AtWordBeforeMarks()) {
    SI = SI + 1;
    AssignLowered(CurrentWord, S(SI));
    if (Trim(CurrentWord) == "") {
      SI = SI + 1;
      AssignLowered(CurrentWord, S(SI));
    }
  }
  if (CurrentWord == "\346\345") {
    SI = SI + 2;
    AssignLowered(CurrentWord, S(SI));
  }
  const Num separator_before = TI;
  PreprocessSpecialTokens();
  // The prepass copied the sentence's last tokens (an emptied word and its
  // "?": "Mitä kello on?"); the slots past them still hold the words of an
  // earlier sentence, which must not come out after the "?". The blank
  // before the copied mark goes ("What is at?"); the blank before a copied
  // word stays ("at 5 p.m." at the end).
  if ((SI > SourceTokenCount).is_true()) {
    const std::string& copied = T(separator_before + 1).get().str();
    const bool copied_word = std::any_of(copied.begin(), copied.end(),
                                         [](char c) { return cp1252::IsWordByte(static_cast<unsigned char>(c)); });
    if ((TI > separator_before).is_true() && (T(separator_before) == " ").is_true() && !copied_word) {
      T(separator_before) = "";
    }
    return WordLoopEnd::kEndOfSentence;
  }
  if (Left(S(SI), 1) == "\"" && Len(S(SI)) > 4) {
    if (TI > 0) T(TI) = T(TI) + "\"";
    S(SI) = Mid(S(SI), 2);
  }
  if (EnglishToFinnish()) HandleEnglishArticles();
  // "and\or": a backslash inside a word splits it from the rest.
  Num p;
  p = InStr(CurrentWord, "\\");
  if (S(SI + 1) == " " && p > 3 && !Contains(CurrentWord, "\\'")) {
    Text rest;
    rest = Mid(CurrentWord, p) + S(SI + 1);
    S(SI) = Left(S(SI), p - 1);
    S(SI + 1) = rest;
    AssignLowered(CurrentWord, S(SI));
  }
  if (SingleWordLookup == 9) {
    SI = 1;
    S(1) = InputText;
    CurrentWord = LCase(InputText);
  }

  if (Trim(CurrentWord) == "" || Contains(CurrentWord, "\\")) {
    // Pass-through: blanks, line breaks and backslash tokens go to the target as they are.
    if (WindowLookupMode > 0) return WordLoopEnd::kEndOfRun;
    // A word with a backslash inside ("ab\x") takes a word's slot, so it
    // writes a code as a backslash token does in the prepass: without it the
    // code history falls out of step, and the next word's rules read the
    // copied word as one they may empty ("ab\x y" gave "Y").
    // (A word's slot before it that a blank took without a code, a word
    // the token rules emptied, "' \" 9\\ x", takes one first: with the
    // codes a word short, the next word's slot was counted back onto this
    // one and written over it.)
    if (Contains(CurrentWord, "\\").is_true() && !(Trim(CurrentWord) == "").is_true()) {
      while ((Len(ClassHistory) + 2 < TI + 1).is_true()) AppendCode("09");
      AppendCode("09");
    }
    TI = TI + 1;
    T(TI) = S(SI);
    Num y;
    y = InStr(T(TI), "\377");
    if (y > 0) {
      Text slot;
      slot = T(TI);
      MidSet(slot, y, 1, ".");
      T(TI) = slot;
    }
  } else {
    TypedSourceWord = S(SI);
    SavedTargetIndex = TI;
    WordHandled = 0;
    AssignLowered(CurrentWord, S(SI));
    if (EndsWith(CurrentWord, "'") && Len(CurrentWord) > 2) {
      S(SI) = Left(S(SI), Len(S(SI)) - 1);
      S(SI + 1) = "'" + S(SI + 1);
      AssignLowered(CurrentWord, S(SI));
    }
    if (Len(CurrentWord) > 2 && EndsWith(CurrentWord, ",")) {
      S(SI) = Left(S(SI), Len(S(SI)) - 1);
      S(SI + 1) = "," + S(SI + 1);
      AssignLowered(CurrentWord, S(SI));
    }
    const Num first_si = SI;
    const Num slots_before = TI;
    const std::size_t codes_before = noting ? Plain(ClassHistory).size() : 0;
    const Num hand_overs_before = noting ? HandOvers() : Num(0);
    TranslateSourceWord();
    g_handler_called = noting && (HandOvers() != hand_overs_before).is_true();
    Window().Yield();
    FirstFallBacks();
    if (noting) NoteHeadword(slots_before);
    if (WordHandled == 0) HandleUnknownWord();
    Window().Yield();
    LastFallBacks();
    if (WindowLookupMode > 0) return WordLoopEnd::kEndOfRun;
    if (WordHandled == 0) ListAndCopyUnknownWord();
    // The government of the word before it chooses the word's preposition;
    // the word itself may govern the words after it.
    Text gloss;
    Num gloss_class;
    if (FinnishToEnglish()) {
      fixed::ApplyGovernment();
      gloss = T(TI);
      gloss_class = WordClass;
    }
    RunRuleChain();
    if (FinnishToEnglish()) fixed::NoteGoverningWord(gloss, first_si, gloss_class);
    if ((SI > first_si).is_true()) KeepSkippedHeldWords(first_si);
    if (noting) NoteForm(codes_before);
  }
  if (SingleWordLookup > 0) return WordLoopEnd::kEndOfRun;

  // The word end: the separator is copied, the word's state handed on.
  SI = SI + 1;
  TI = TI + 1;
  T(TI) = S(SI);
  PreviousPendingWord = PendingWord;
  PreviousWordClass = WordClass;
  PreviousTense = Tense;
  PluralSubject = PluralFlag;
  if (SI >= SourceTokenCount) return WordLoopEnd::kEndOfSentence;
  return WordLoopEnd::kNextWord;
}

}  // namespace

void SetWordObserver(std::function<void(bool)> observer) { Observer() = std::move(observer); }

const WordAnalysis& LastWordAnalysis() { return Analysis(); }

WordLoopEnd RunWordLoop() {
  const double last = SourceTokenCount.value();
  SI = 1;
  (void)TakeLeadingMark();  // one a run left that ended before its sentence did
  while (SI.value() <= last) {
    if (Observer()) Observer()(true);
    core::OpenActs();
    WordLoopEnd end = TranslateWordAt();
    core::CloseActs();
    if (Observer()) Observer()(false);
    if (end != WordLoopEnd::kNextWord) return end;
    SI = SI + 1;
  }
  return WordLoopEnd::kEndOfSentence;
}

}  // namespace parlento
