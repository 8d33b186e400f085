// Word transfer, modals, determiners, prepositions and -ed words: the verb
// after "can" or "to", the noun after "one", "no", a genitive or a number,
// participles in "ed" ("the painted door": "maalata", a participle), and
// the first plain look-ups with the noun sense preferred after an article
// or a genitive ("the apples": "omena", plural).
#include "rules_en_fi/transfer/transfer.h"

#include "rules_en_fi/government.h"

#define PARLENTO_RULE_GROUP "en-fi.transfer.modal"

namespace parlento::transfer {
namespace {

// The lemma look-up as a noun that takes back a find of class 8 or 9.
void NounLookUp() {
  LE(":1");
  if ((WordHandled > 0 && WordClass > 2).is_true()) Undo();
}

}  // namespace

bool RunModalsAndDeterminers(WordCall& c) {
  // 1: after a noun of a singular subject, a noun.
  if (RULE("1", Last("01") && PluralSubject == 0)) {
    LE(":1");
    if (FoundBelow3().is_true()) return Done(c, 2);
  }
  // 2: "can swim": after a modal or "to", a verb. (Read only after a first
  //    word: else every first word was a verb.)
  if ((SI > 2).is_true() && RULE("2", InList(S(SI - 2), " to can will must could would should might "))) {
    // 2a: "would like": the sense of "want" (haluaisin), not "pitää".
    if (LCaseIs(S(SI - 2), "would")) {
      const char* sense = enfi::SenseAfterWould(CurrentWord);
      if (RULE("2a", sense != nullptr)) CurrentWord = sense;
    }
    LE(":3");
    if (FoundAs(3).is_true()) return Done(c, 2);
  }
  // 3: "to sports": after a preposition, a verb before an article after
  //    "to", else a noun; a ready phrase found as a noun stands, plural.
  if (RULE("3", Last("90") && WordEnds("s"))) {
    if (RULE("3a", InList(S(SI + 2), " a an the ") && T(TI - 1) == "to")) {
      LE(":3");
      if (FoundAs(3).is_true()) return Done(c, 2);
    }
    LE(":1");
    if (FoundBelow3().is_true()) return Done(c, 2);
    CurrentWord = c.saved;
    if (RULE("3c", Found())) {
      PluralFlag = 1;
      return Done(c, 2);
    }
  }
  // 4: "was written by": the verb, in the present.
  if (RULE("4", Last("95") && S(SI + 2) == "by")) {
    LE(":3");
    UndoUnless(3);
    if (WordHandled > 0) {
      Tense = 0;
      return Done(c, 2);
    }
  }
  // 5: "painted": through "paint", a participle.
  if (RULE("5", WordEnds("ed"))) {
    LW(2);
    UndoUnless(3);
    if (WordHandled > 0) {
      Tense = 3;
      return Done(c, 2);
    }
  }
  // 6: "Smith" inside a sentence: a noun.
  if (RULE("6", SI > 2 && Capitalised(CasedSourceWord))) {
    LE(":1");
    if (FoundBelow3().is_true()) return Done(c, 2);
  }
  // 7: "decided to ... to go": after a verb, a noun and "to", a verb.
  if (RULE("7", THEN(Last("030190"), T(TI - 1) == "to"))) {
    LE(":3");
    if (FoundAs(3).is_true()) return Done(c, 2);
  }
  // 8: "of ... old": after a noun and "of", an adjective.
  if (RULE("8", Last("0191"))) {
    LE(":5");
    UndoUnless(5);
    if (WordHandled > 0) return Done(c, 2);
  }
  // 9b: "She has no warm coat." gives "H\xE4nell\xE4 ei ole l\xE4mmint\xE4 takkia.":
  //     after "no" a word with an adjective sense before a word of the noun
  //     phrase is that adjective (was the verb "l\xE4mmitt\xE4\xE4").
  if (RULE("9b", SI > 2 && LCaseIs(S(SI - 2), "no") && AdjectiveBeforeItsNoun())) {
    LE(":5");
    if (FoundAs(5).is_true()) return Done(c, 2);
  }
  // 9: "no money": a noun.
  if (RULE("9", SI > 2 && (InList(S(SI - 2), " one no ") || EndsWith(S(SI - 2), " no")))) {
    NounLookUp();
    if (WordHandled > 0) return Done(c, 2);
  }
  // 9a: "There is milk in the fridge.": after "there is" a word that is a
  //     noun and a verb is the noun ("maitoa", was the verb "lyps\xE4\xE4").
  if (SI > 4 && (InList(S(SI - 2), " is are was were ") && LCaseIs(S(SI - 4), "there")).is_true()) {
    if (RULE("9a", Last("88"))) {
      NounLookUp();
      if (WordHandled > 0) return Done(c, 2);
    }
  }
  // 10: "two cats", "the man's cats": a plural noun.
  if (RULE("10", WordEnds("s") && SI > 2 &&
                     (tag(TI - 1) == "g1" || SavedWordClass == 5 || InList(S(SI - 2), NumberWords)))) {
    NounLookUp();
    if (WordHandled > 0) {
      PluralFlag = 1;
      return Done(c, 2);
    }
  }
  // 11: "the painted": a participle after a determiner.
  if (RULE("11", WordEnds("ed") && SI > 2 && InList(S(SI - 2), " a an the some many much few "))) {
    LE(":3");
    UndoUnless(3);
    if (WordHandled > 0) {
      Tense = 3;
      return Done(c, 2);
    }
  }
  // 12: "the work": the noun sense of the plain look-up.
  STEP("12");
  WordClass = 0;
  if (RULE("12a", SI > 2 && InList(S(SI - 2), " that a an the "))) {
    NounHint();
    LW(0);
    if (FoundBelow3().is_true()) return Done(c, 2);
  }
  // 13: "the man's cars": after a genitive, without the last letter. (Read
  //     only after a first word: else "Tom" became "to".)
  if ((SI > 2).is_true() && RULE("13", EndsWith(S(SI - 2), "'s"))) {
    NounHint();
    LW(1);
    if (FoundBelow3().is_true()) return Done(c, 2);
  }
  // 14: "the apples": without the "s", a plural noun.
  if (RULE("14", WordEnds("s") && SI > 2 && InList(S(SI - 2), " A An The a an the some many much "))) {
    NounHint();
    LW(1);
    if (FoundBelow3().is_true()) {
      PluralFlag = 1;
      return Done(c, 2);
    }
    if (Found().is_true()) Undo();
  }
  return kGoOn;
}

}  // namespace parlento::transfer
