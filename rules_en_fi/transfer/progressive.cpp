// Word transfer, progressive forms, determiners and clause openers: "is
// sleeping" gives "nukkua" in the slot after the emptied "is"; an adjective
// after an auxiliary; nouns after an article, before "of" or after an
// adjective; verbs after "as", "when", "while" and "olevan"; and "when the
// man was sleeping" becomes "miehen nukkuessa".
#include "rules_en_fi/transfer/transfer.h"

#define PARLENTO_RULE_GROUP "en-fi.transfer.progressive"

namespace parlento::transfer {
namespace {

void UndoFound() {
  if (Found().is_true()) Undo();
}

// 13: "when the man was sleeping": the verb's inessive "nukkuessa" after the
//     subject in the genitive; "when" and "was" are emptied.
bool RunGenitiveSubjectClause(WordCall& c) {
  Num p;
  p = InStr(TargetTags, "ww    ");
  if (!RULE("13", p > 0 && Mid(ClassHistory, p + 2, 4) == "0195" && WordEnds("ing"))) return kGoOn;
  VerbHint();
  LW(3);
  UndoUnless(3);
  if (WordHandled == 0) return kGoOn;
  Text* verb = T(TI).ptr();
  Num mode = 2;
  if (verb != nullptr) BuildFinnishParadigm(mode, *verb);
  if (RULE("13a", CharIn(Mid(T(TI), Len(T(TI)) - 1, 1), "aeiouyäö"_cp))) T(TI) = Left(T(TI), Len(T(TI)) - 1);
  Text ending;
  ending = "essä"_cp;
  if (RULE("13b", Right(FormTable(3), 1) == "u")) ending = "essa";
  T(TI) = T(TI) + ending;
  T(p) = "";
  T(p + 4) = "";
  SetTag(p + 2, "g1");
  WordClass = 8;
  return Done(c, 2);
}

}  // namespace

// P1: "she is sleeping": the subject and its copula found as one phrase
//     ("hän on") give way to the verb, which takes the subject's person:
//     the slot holds the English pronoun with the subject code for the
//     chain's person rules, and "she is sleeping" gives "hän nukkuu", "they
//     were writing" "he kirjoittivat". ("it is raining" is weather: no
//     subject in Finnish, left to the weather words.)
bool RunProgressiveAfterCopulaPhrase(WordCall& c) {
  // ("is being" is the passive.)
  if (!(WordEnds("ing") && SI > 4 && CurrentWord != "being").is_true()) return kGoOn;
  // P2: "it is raining": the weather verb as it stands ("raining"), for the
  //     chain's weather rule; the phrase "se on" goes.
  if (RULE("P2", InList(CurrentWord, " raining snowing ") && InList(S(SI - 2), " is was ") &&
                     LCaseIs(S(SI - 4), "it") && InStr(T(TI - 1), " ") > 0)) {
    Write(CurrentWord, 3);
    T(TI - 2) = "";
    CodeAt(TI - 2, "88");
    return Done(c, 1);
  }
  if (!RULE("P1", InList(S(SI - 2), " am is are was were ") &&
                      LCaseIn(S(SI - 4), " i you we they he she ") && InStr(T(TI - 1), " ") > 0)) {
    return kGoOn;
  }
  VerbHint();
  LookUpIngVerb();
  if (WordHandled == 0) return kGoOn;
  T(TI - 2) = LCase(S(SI - 4));
  CodeAt(TI - 2, "29");
  Tense = 0;
  if (InList(S(SI - 2), " was were ").is_true()) Tense = 1;
  return Done(c, 1);
}

bool RunProgressivesAndOpeners(WordCall& c) {
  // 1: "is sleeping": the verb; the slot of "is" is emptied.
  if (RULE("1", THEN(Last("95"), WordEnds("ing") && InList(S(SI - 2), " am is are was were ")))) {
    VerbHint();
    LookUpIngVerb();
    if (RULE("1a", InList(S(SI - 2), " am is are ") && WordHandled > 0)) {
      PluralFlag = 1;
    } else {
      Tense = 1;
    }
    if (WordHandled > 0) {
      T(TI - 2) = "";
      CodeAt(TI - 2, "88");
      return Done(c, 1);
    }
  }
  // 2: "is happy": after an auxiliary, an adjective.
  if (RULE("2", Last("95"))) {
    NounHint();
    LW(0);
    if (FoundAs(5).is_true()) return Done(c, 2);
    UndoFound();
  }
  // 3: "to buy a car": after "to", before an article, a verb.
  if (RULE("3", THEN(Last("90"), InList(S(SI + 2), " a an the ") && T(TI - 1) == "to"))) {
    VerbHint();
    LW(0);
    if (FoundAs(3).is_true()) return Done(c, 1);
    UndoFound();
  }
  // 4: "part from": "osa".
  if (RULE("4", CurrentWord == "part" && S(SI + 2) == "from")) {
    Write("osa", 1);
    return Done(c, 2);
  }
  // 5: "The work": after an article, anything but a verb.
  if (RULE("5", SI > 2 && LCaseIn(S(SI - 2), " a an the "))) {
    NounHint();
    LW(0);
    if ((WordHandled > 0 && WordClass != 3).is_true()) return Done(c, 2);
    UndoFound();
  }
  // 6: "the top of": a noun before "of".
  if (RULE("6", S(SI + 2) == "of")) {
    LE(":1");
    if (FoundBelow3().is_true()) return Done(c, 2);
  }
  // 7: after an adjective, a noun.
  if (RULE("7", TI > 1 && PreviousEnFiClass == 5)) {
    NounHint();
    LW(0);
    if ((WordHandled > 0 && WordClass > 2).is_true()) Undo();
    if (FoundBelow3().is_true()) return Done(c, 2);
  }
  // 8: "while sleeping": the verb; the subordinator's code becomes "ww".
  if (RULE("8", WordEnds("ing") && TI > 1 && InList(S(SI - 2), " as when while "))) {
    VerbHint();
    LookUpIngVerb();
    if (WordHandled > 0) {
      CodeAt(TI - 2, "ww");
      return Done(c, 2);
    }
  }
  // 9: "the work" after a lower-case article: anything but a verb.
  if (RULE("9", SI > 2 && InList(S(SI - 2), " a an the "))) {
    NounHint();
    LW(0);
    if ((WordHandled > 0 && WordClass != 3).is_true()) return kEnd;
    UndoFound();
  }
  // 10: "olevan sleeping": the verb; "olevan" goes, "van" waits.
  if (RULE("10", WordEnds("ing") && TI > 2 && InList(T(TI - 1), " olevan "))) {
    VerbHint();
    LookUpIngVerb();
    if (WordHandled > 0) {
      T(TI - 2) = "";
      CodeAt(TI - 2, "88");
      PendingWord = "van";
      return Done(c, 1);
    }
  }
  // 11: "the dog will bark": after a noun and an auxiliary, a verb.
  if (RULE("11", Last("0195"))) {
    VerbHint();
    LW(0);
    if (FoundAs(3).is_true()) return Done(c, 1);
    UndoFound();
  }
  // 12: "the dogs bark": after a plural-tagged noun, a verb.
  if (RULE("12", THEN(Last("01"), tag(TI - 1) == "pl"))) {
    LE(":3");
    if (FoundAs(3).is_true()) return Done(c, 1);
  }
  if (RunGenitiveSubjectClause(c)) return kEnd;
  // 14: "has already gone": two words after have, a verb.
  if (RULE("14", SI > 4 && InList(S(SI - 4), " has have had "))) {
    VerbHint();
    LW(0);
    if (FoundAs(3).is_true()) return Done(c, 2);
    UndoFound();
  }
  return kGoOn;
}

}  // namespace parlento::transfer
