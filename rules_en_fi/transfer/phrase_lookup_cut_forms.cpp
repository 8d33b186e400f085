// Verb-phrase transfer, last rules: "by making" gives "tekeminen"; after a
// subject pronoun a verb without its -d or -s; irregular pasts through
// their base form ("went" gives "mennä", a past); an -ing verb in the slot
// of "olisi"; the plain look-up, which finishes every word the dictionary
// holds as met; then cut forms after articles, subjects and commas
// ("the cars": "auto", plural; "he walks": "kävellä"), plural nouns and
// -ing verbs, a regular form through its lemma, and the word left
// unrecognised.
#include "rules_en_fi/transfer/transfer.h"

#define PARLENTO_RULE_GROUP "en-fi.transfer.phrase2"

namespace parlento {

using namespace transfer;

void TranslateEnglishVerbPhrase() {
  core::Tolerant tolerant;
  Text saved;
  saved = CurrentWord;
  if (phrase::RunAfterDeterminers(saved)) return;
  if (phrase::RunLemmaReadings(saved)) return;
  if (phrase::RunAfterPronouns(saved)) return;
  if (phrase::RunVerbForms(saved)) return;
  if (phrase::RunCutForms(saved)) return;
  phrase::RunLastRules(saved);
}

namespace transfer::phrase {
namespace {

void UndoFound() {
  if (Found().is_true()) Undo();
}

// A word an earlier rule left in its slot, set aside while the verb-form
// rules look the word up again, so that one source word keeps one slot.
struct LeftWord {
  Num handled;
  Num word_class;
};

// Cuts the last letter as a verb: "walks" walk, plural.
bool VerbWithoutLastLetter(bool plain_first) {
  VerbHint();
  if (plain_first) LW(0);
  LW(1);
  if (FoundAs(3).is_true()) {
    PluralFlag = 1;
    return Done(1);
  }
  UndoFound();
  return kGoOn;
}

}  // namespace

bool RunVerbForms(Text& saved) {
  (void)saved;
  // A word left found by an earlier rule steps aside (its text stays in its
  // slot); it stands again at rule 8 when no rule finds the word anew.
  LeftWord left;
  if (WordHandled > 0) {
    left.handled = WordHandled;
    left.word_class = WordClass;
    Undo();
  }
  // 1: "by making": the verbal noun "tekeminen", class 61.
  if (RULE("1", THEN(Last("90"), WordEnds("ing") && T(TI - 1) == "by"))) {
    VerbHint();
    LookUpIngVerb();
    if (WordHandled > 0) {
      WordClass = 61;
      VerbStemWith("minen");
      return kEnd;
    }
  }
  // 2: "he walked", "he walks": after a subject pronoun, the word as met,
  //    else without its last letter as a verb.
  if (RULE("2", Last("29"))) {
    VerbHint();
    LW(0);
    if (Found().is_true()) return kEnd;
    LW(1);
    UndoUnless(3);
    if (RULE("2a", Found() && WordEnds("d"))) {
      Tense = 1;
      return kEnd;
    }
    if (RULE("2b", Found() && WordEnds("s"))) {
      PluralFlag = 1;
      return kEnd;
    }
    // A verb found without a last letter that is neither "d" nor "s" goes back.
    UndoFound();
  }
  // 3: "went": the base form "go" stands in the source from here on.
  STEP("3");
  Tense = 0;
  {
    Num found;
    ReadIrregularVerbForms(found);
  }
  if (RULE("3a", Tense > 0)) {
    S(SI) = CurrentWord;
    VerbHint();
    LW(0);
    if (FoundAs(3).is_true()) return Done(2);
    if (Found().is_true()) {
      Tense = 0;
      Undo();
    }
  }
  // 4: "olisi making": the verb in the slot of "olisi".
  if ((TI > 1).is_true() && RULE("4", WordEnds("ing") && T(TI - 1) == "olisi")) {
    VerbHint();
    LookUpIngVerb();
    if (WordHandled > 0) {
      T(TI - 2) = T(TI);
      TI = TI - 2;
      DropCodes();
      PluralFlag = 1;
      return Done(2);
    }
  }
  // 5: "old man saw a": a verb before an article.
  if (RULE("5", Last("0501") && InList(S(SI + 2), " a an the "))) {
    VerbHint();
    LW(0);
    if (Found().is_true()) return Done(1);
  }
  // 6: "the cities have": a plural noun before have.
  if (RULE("6", Last("01") && InList(S(SI + 2), " has have had ") && WordEnds("s"))) {
    NounHint();
    LookUpPluralNoun();
    if (Found().is_true()) {
      PluralFlag = 1;
      return Done(2);
    }
  }
  // 7: after a capitalised word that is no number, a verb.
  if (RULE("7", THEN(Last("01"), CapitalisedInSentence == 0 && Capitalised(T(TI - 1)) && Val(T(TI - 1)) == 0))) {
    VerbHint();
    LW(0);
    if (Found().is_true()) return Done(1);
  }
  // 8: the plain look-up; a word left found stands as it was.
  if (RULE("8", left.handled > 0)) {
    TI = TI + 1;
    WordHandled = left.handled;
    WordClass = left.word_class;
    return Done(1);
  }
  STEP("8b");
  LW(0);
  if (Found().is_true()) return Done(1);
  // 9: "seems to be": a verb without its last letter.
  if (RULE("9", S(SI + 2) == "to" && S(SI + 4) == "be")) {
    VerbHint();
    LW(0);
    LW(1);
    if (FoundAs(3).is_true()) return Done(2);
    UndoFound();
  }
  return kGoOn;
}

bool RunCutForms(Text& saved) {
  (void)saved;
  if (!(SI > 2).is_true()) return kGoOn;
  // 1: "the cars": without the "s", plural; "the closed": without the "d",
  //    a past.
  if (RULE("1", LCaseIn(S(SI - 2), " a an the "))) {
    NounHint();
    LW(0);
    if (RULE("1a", WordEnds("s"))) LW(1);
    if (Found().is_true()) {
      PluralFlag = 1;
      return Done(1);
    }
    VerbHint();
    LW(0);
    if (RULE("1b", WordEnds("d"))) LW(1);
    if (Found().is_true()) {
      Tense = 1;
      return Done(1);
    }
  }
  // 2: after a plural subject noun, a verb without its "s".
  if (RULE("2", WordEnds("s") && PluralSubject > 0 && PreviousWordClass < 3)) {
    if (VerbWithoutLastLetter(false)) return kEnd;
  }
  // 3: "he walks": a verb without its "s".
  if (RULE("3", THEN(Last("29"), WordEnds("s") && InList(S(SI - 2), " he she it ")))) {
    if (VerbWithoutLastLetter(false)) return kEnd;
  }
  // 4: "the dog barks": after a singular noun, a verb without its "s".
  if (RULE("4", Last("01") && WordEnds("s") && PluralSubject == 0)) {
    if (VerbWithoutLastLetter(false)) return kEnd;
  }
  // 5: "everyone knows": a verb without its last letter.
  if (RULE("5", InList(S(SI - 2), " anyone everyone "))) {
    if (VerbWithoutLastLetter(true)) return kEnd;
  }
  // 6-8: the hints for what follows.
  if (RULE("6", THEN(Last("01"), ((EndsWith(S(SI - 2), "s") && Len(S(SI - 2)) > 5) || PluralSubject > 0)))) {
    VerbHint();
    LW(0);
  }
  if (RULE("7", EndsWith(S(SI), "ing") && S(SI - 1) != " ")) {
    NounHint();
    LW(0);
  }
  if (RULE("8", LCaseIn(S(SI - 2), " a an the "))) {
    NounHint();
    LW(0);
    if (WordEnds("s").is_true()) LW(1);
  }
  // 9: ", running": after a comma, a verb.
  if (RULE("9", S(SI - 1) == ", " && WordEnds("ing"))) {
    VerbHint();
    LookUpIngVerb();
    if (Found().is_true()) return Done(2);
  }
  return kGoOn;
}

bool RunLastRules(Text& saved) {
  // 1: "big dogs": after an adjective, a noun, plural.
  if (RULE("1", Last("05"))) {
    NounHint();
    if (RULE("1a", WordEnds("s"))) {
      LW(1);
      if (Found().is_true()) PluralFlag = 1;
    }
    if (WordHandled == 0) LW(0);
    if (FoundBelow3().is_true()) return Done(2);
    UndoFound();
  }
  // 2: after a subject pronoun and a modifier, a verb.
  if (RULE("2", Last("2905"))) {
    VerbHint();
    LW(0);
    LW(1);
    if (FoundAs(3).is_true()) return Done(1);
    UndoFound();
  }
  // 3: after a noun of a plural subject, a plural noun.
  if (RULE("3", Last("01") && WordEnds("s") && PluralSubject > 0)) {
    NounHint();
    LW(1);
    if (FoundBelow3().is_true()) {
      PluralFlag = 1;
      Tense = 0;
      return Done(2);
    }
    UndoFound();
  }
  // 4, 5, 7, 8: the hints for what follows.
  if ((SI > 2).is_true() && RULE("4", LCaseIn(S(SI - 2), " a an the some any "))) {
    NounHint();
    LW(0);
  }
  if (RULE("5", S(SI + 2) == "of")) {
    NounHint();
    LW(0);
  }
  // 6: "trying to": a verb.
  if (RULE("6", WordEnds("ing") && S(SI + 2) == "to")) {
    VerbHint();
    LookUpIngVerb();
    if (Found().is_true()) return Done(2);
  }
  if ((SI > 2).is_true() && RULE("7", (EndsWith(S(SI - 2), "'s") || EndsWith(S(SI - 2), "s'")))) {
    NounHint();
    LW(0);
  }
  if ((TI > 1).is_true() && RULE("8", EndsWith(T(TI - 1), "pakko"))) {
    VerbHint();
    LW(0);
  }
  // 9: "will be making": after an auxiliary, a verb.
  if (RULE("9", Last("95") && WordEnds("ing"))) {
    VerbHint();
    CurrentWord = saved;
    LookUpIngVerb();
    if (Found().is_true()) return Done(2);
  }
  // 10: "Dogs" opening a sentence: without the "s".
  if (RULE("10", WordEnds("s") && SI == 1)) {
    NounHint();
    LW(1);
    if (FoundBelow3().is_true()) {
      gen(TI) = 1;
      return Done(2);
    }
    UndoFound();
  }
  // 10a: a regular -s, -d or -ing form that no rule has reached in its
  //      context ("the art of governing consists in" after a verb) is
  //      taken through its lemma, as a verb, else as a noun, else as an
  //      adjective, so that a word the dictionary holds in its base form is
  //      not left in English. A word typed with a capital inside the
  //      sentence is left to the name rules.
  if ((WordHandled == 0).is_true() && (CapitalisedInSentence == 0).is_true() &&
      RULE("10a", EndsWith(saved, "s") || EndsWith(saved, "d") || EndsWith(saved, "ing"))) {
    CurrentWord = saved;
    VerbHint();
    LE(":3");
    if (WordHandled == 0) LE(":1");
    if (WordHandled == 0) LE(":5");
    if (Found().is_true()) return Done(1);
  }
  return kGoOn;
}

}  // namespace transfer::phrase
}  // namespace parlento
