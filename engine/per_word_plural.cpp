// The per-word step: Finnish third-person plural verbs in -vat/-vät, read as
// part of a two-word entry, as a plural participle, or, after a plural
// subject, through their infinitive; questions opening with a copula; and
// an English verb after "to" before a determiner.
#include "engine/per_word_rules.h"

#define PARLENTO_RULE_GROUP "perword.plural"

namespace parlento::perword {
namespace {

Tri PluralVerb(const Text& word) { return InList(Right(word, 3), " vat vät "_cp); }

}  // namespace

Then RunPluralVerbs() {
  auto& call = PerWordCalls;
  // 1: "menevät ohi" -- one entry with the next word.
  if (RULE("1", PluralVerb(CurrentWord) && S(SI + 1) == " ")) {
    CurrentWord = CurrentWord + " " + LCase(S(SI + 2));
    LookUp(0, "");
    if (Found()) {
      SI = SI + 2;
      return Then::kEnd;
    }
    CurrentWord = KeptWord;
  }
  // 2: "Tulevat vaalit", "heidän tulevat" -- the plural participle
  //    ("tuleva").
  if (RULE("2", PluralVerb(CurrentWord) && (CodesEndWith("98") || TI == 0))) {
    LookUp(1, "");
    if (Found()) {
      PluralFlag = 1;
      return Then::kEnd;
    }
  }
  // 3: a -vat verb inside the sentence: as it stands, then by analysis
  //    after a plural noun; then the signs of a plural subject.
  Num plural_context;
  plural_context = 0;
  if (RULE("3", FiEn() && PluralVerb(CurrentWord) && Len(CurrentWord) > 6 && TI > 1)) {
    LookUp(0, "");
    if (Found()) return Then::kEnd;
    if (RULE("3.2", PreviousWordClass < 3 && PluralSubject > 0)) {
      call.AnalyseInflectedFinnishWord();
      if (Found() && WordClass == 3) {
        CurrentWord = LookedUpForm;
        S(SI) = CurrentWord;
        return Then::kTail;
      }
      if (Found()) return Then::kEnd;
    }
    // 3.3: "lapset", "jotka", "they", "he", "ne" before the verb.
    if (RULE("3.3.1", Right(S(SI - 2), 1) == "t")) plural_context = 1;
    if (RULE("3.3.2", LCaseIs(S(SI - 2), "jotka"))) plural_context = 1;
    if (RULE("3.3.3", LCaseIs(T(TI - 1), "they"))) plural_context = 1;
    if (RULE("3.3.4", LCaseIn(S(SI - 2), " he ne "))) plural_context = 1;
  }
  // 4: "ne tulevat ja menevät" -- coordinated after a plural verb or "ja".
  if (SI > 4) {
    if (RULE("4", PluralVerb(CurrentWord) && Len(CurrentWord) > 6)) {
      if (RULE("4.1", PluralVerb(S(SI - 4)) && S(SI - 2) == "ja")) plural_context = 1;
      if (RULE("4.2", S(SI - 4) == "ja")) plural_context = 1;
    }
  }
  // 5: a plural subject: the verb through its infinitive.
  if (RULE("5", plural_context > 0)) {
    KeptWord = CurrentWord;
    // 5.2: with the next word as one entry.
    if (RULE("5.2", S(SI + 1) == " ")) {
      CurrentWord = CurrentWord + " " + LCase(S(SI + 2));
      LookUp(0, "");
      if (Found()) {
        SI = SI + 2;
        return Then::kEnd;
      }
    }
    CurrentWord = KeptWord;
    // 5.4: "he puhuivat" -- "puhua", simple past.
    if (RULE("5.4", TailIn(CurrentWord, 4, " ivat ivät "_cp))) {
      LookUp(4, "a");
      if (Found() && WordClass == 3) {
        Tense = 1;
        return Then::kTail;
      }
    }
    if (Found()) TakeBack();
    // 5.6: "he menevät" -- "mennä" through "mene" + "a".
    LookUp(3, "a");
    if (RULE("5.6", Found() && WordClass == 3)) return Then::kTail;
    if (Found()) TakeBack();
    // 5.7: the participle: "are" + "menevä".
    LookUp(1, "");
    if (RULE("5.7", Found())) {
      T(TI) = "are " + T(TI);
      WordClass = 8;
      return Then::kEnd;
    }
    // 5.8: the stem by analysis; a verb lands on the first slot written.
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 3);
    Num saved_index;
    saved_index = TI;
    if (WordHandled == 0) call.AnalyseInflectedFinnishWord();
    if (RULE("5.8", Found() && WordClass == 3)) {
      TI = saved_index + 1;
      return Then::kTail;
    }
    if (Found()) {
      TakeBack();
      TakeLoweredSourceWord();
      KeptWord = CurrentWord;
    }
  }
  // 6: "Is ... tehtävä ?" -- the first word's code becomes "08".
  CurrentWord = KeptWord;
  if (TI > 1) {
    if (RULE("6", TailIn(CurrentWord, 3, " ava ävä "_cp) && LCaseIn(T(1), " is are was were ") &&
                      S(SourceTokenCount) == "?")) {
      SetCode(1, "08");
    }
  }
  // 7: "to read the book" -- the verb sense after "to".
  if (RULE("7", EnFi() && WordHandled == 0)) {
    Text next_word;
    next_word = FirstWordOrAll(S(SI + 2));
    if (TI > 2) {
      if (RULE("7.2", S(SI + 1) == " " && InList(next_word, " a an the my your our their his her its ") &&
                          PreviousWordClass == 90 && T(TI - 1) == "to")) {
        VerbHint();
        LookUp(0, "");
        if (Found() && WordClass != 3) TakeBack();
        if (Found()) return Then::kTail;
      }
    }
  }
  return Then::kGoOn;
}

}  // namespace parlento::perword
