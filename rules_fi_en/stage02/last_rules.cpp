// Second stage, the last rules: "could not have" and "could have" with a
// past participle, homographs ("Ranskan", "is returning"), participle
// clauses ended by "by", "still" from "vielä", "edelleen" and "yhä",
// third-person plural verbs in -vat/-vät, number ranges with "ja",
// coordinated genitive adjectives, subject pronouns, "amount of", "to"
// before base-form verbs, -s forms after absorbed words, the progressive of
// verbs ending in a long vowel, and a possessive joined to its adjective
// and noun.
#include "rules_fi_en/stage02/stage02.h"
#include "rules_fi_en/held_negation.h"

#define PARLENTO_RULE_GROUP "fi-en.stage02.last"

namespace parlento::stage02 {
namespace {

PARLENTO_BLOCK_TWICE
bool RunModalsAndAspectBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "ei olisi voinut tehdä": "could not have done".
  GATE(slots.SourceMisses(0) || ClassIs(3))
  if (Holds(TI > 2 && WordClass == 3 && LCaseIs(Sr(0), LookedUpForm)) && RULE("1", Tr(-2) == "could not")) {
    Tr(-2) = "could not have";
    Tense = 2;
    SetCode(AuxiliaryPosition, "88");
    T(AuxiliaryPosition) = "";
    MakePastForm();
    return Finish("03");
  }
  // 2a: "emme voineet tulla": "could not come". The negation verb before
  // the participle keeps its meaning (rule 2 below gave "could have come",
  // the opposite).
  GATE(slots.SourceMisses(0) || ClassIs(3))
  // (Each read strictly: before the sentence's first words a read fails.)
  if ((TI > 2 && WordClass == 3 && LCaseIs(Sr(0), LookedUpForm)).is_true() && InList(Sr(-2), " voinut voineet ").is_true() &&
      LCaseIn(Sr(-4), " ei en et emme ette eiv\xE4t ").is_true() && RULE("2a", true)) {
    Tr(-2) = "could not";
    return Finish("03");
  }
  // 2: "olisi voinut tehdä": "could have done".
  // (Searched only for a verb: elsewhere the test below is false or
  // failed whatever the position.)
  if (Is(WordClass, 3)) NegationPosition = WholeNegationPosition();
  GATE(slots.SourceMisses(0) || ClassIs(3))
  if (Holds(NegationPosition == 0 && TI > 2 && WordClass == 3 && LCaseIs(Sr(0), LookedUpForm)) &&
      RULE("2", InList(Sr(-2), " voinut voineet "))) {
    Tr(-2) = "could have";
    Tense = 2;
    MakePastForm();
    return Finish("03");
  }
  // 3: "kaksi Ranskan ...": the adjective "ranskalainen" follows.
  if (GATED(slots.Misses(0) || slots.SourceMisses(2) || ClassIs(5), "3", InList(Tr(0), NumberWords) && WordClass == 5 && Sr(2) == "Ranskan")) Sr(2) = "ranskalainen";
  // 4: "palaa" before a noun: "is burning".
  GATE(slots.Misses(0) || ClassBelow(3))
  if (Holds(TI > 2 && WordClass < 3 && G(0) == 0) && RULE("4", Tr(-2) == "is returning")) {
    Tr(-2) = "is burning";
    SetCodeR(-2, "03");
  }
  // 5: "... by" as a ready phrase after a noun: a participle.
  if (GATED(slots.Misses(0) || (ClassIs(8) && CodesEnd("01")), "5", CodesEndWith("01") && WordClass == 8 && Right(Tr(0), 3) == " by")) return FinishTagged("03", "pp");
  // 6: a prepositional phrase after a participle construction: a clause.
  GATE(ClassIs(81) && CodesEnd("010301"))
  if (Holds(CodesEndWith("010301") && WordClass == 81) && RULE("6", TagsFrom(-6, "prppg1"))) {
    BuildParticipleClause(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  // 7: "... by" then a genitive noun: a clause.
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("030103")))
  if (Holds(CodesEndWith("030103") && WordClass < 3 && G(0) > 0) && RULE("7", Right(Tr(-2), 3) == " by")) {
    BuildParticipleClause(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  // 8: "asuvat vielä": "still live".
  GATE(slots.SourceMisses(1) || (ClassIs(3) && NumAbove(PluralFlag, 0) && PendingIs("")))
  if (Holds(WordClass == 3 && PluralFlag > 0 && PendingWord == "" && Sr(1) == " ") &&
      RULE("8", InList(Sr(2), " vielä edelleen yhä "_cp))) {
    MakeSForm();
    Tr(0) = "still " + Tr(0);
    SI = SI + 2;
    return Finish("03");
  }
  // 9: "asuvat": a plural verb.
  if (GATED(ClassIs(3), "9", DeferredWord == "" && HistoryLacksNegation() && WordClass == 3 &&
                    EndsInOneOf(TypedWordEarly, " vat vät "_cp, 3))) {
    return Finish("03");
  }
  // 10: "is reading" then "vielä": "is still reading".
  if (GATED(slots.Misses(0) || (slots.WordHolds(" ") || slots.WordIn({"still", "yet"})), "10", InList(Tr(0), " still yet ") && TI > 2)) {
    if (BeginsWith(Tr(-2), "is ") && Right(Tr(-2), 3) == "ing") {
      Tr(-2) = Replace(Tr(-2), "is ", "is still ");
      TI = TI - 2;
      return kLeave;
    }
    if (BeginsWith(Tr(-2), "are ") && Right(Tr(-2), 3) == "ing") {
      Tr(-2) = Replace(Tr(-2), "are ", "are still ");
      TI = TI - 2;
      return kLeave;
    }
  }
  // 11: "5 ja 10": "5 and 10", tagged "Nu".
  if (GATED(slots.SourceMisses(2) || slots.SourceMisses(4) || MayEndInDigit(CasedSourceWord), "11",
            EndsInDigitStrictly(CasedSourceWord) && Sr(2) == "ja" && EndsInDigitStrictly(Sr(4)))) {
    Tr(0) = Tr(0) + " and " + Sr(4);
    SI = SI + 4;
    WordClass = 5;
    SetTagR(0, "Nu");
  }
  // 12: an adjective after one in -llisen: that one loses its tag.
  GATE(ClassIs(5) && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && WordClass == 5 && LookedUpForm == CasedSourceWord) &&
      RULE("12", Right(Sr(-2), 6) == "llisen")) {
    SetTagR(-2, "  ");
  }
  // 13: a genitive "to be" phrase after "to": "to be" stripped.
  if (GATED(slots.Misses(0) || (ClassIs(9) && CodesEnd("01")), "13", CodesEndWith("01") && WordClass == 9 && PreviousPendingWord == "to" && BeginsWith(Tr(0), "to be ") &&
                     Right(CasedSourceWord, 1) == "n")) {
    StripArticleAndToBe();
    WordClass = 9;
    PendingWord = "";
    G(0) = 1;
  }
  return kGoOn;
}
bool RunModalsAndAspect() { return PARLENTO_RUN_BLOCK(RunModalsAndAspectBody); }

PARLENTO_BLOCK_TWICE
bool RunSubjectsAndVerbsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Text auxiliary;

  // 14: "suuren ja kauniin": one genitive modifier phrase.
  GATE(slots.Misses(0) || (ClassIs(5) && CodesEnd("0588")))
  if (Holds(CodesEndWith("0588") && WordClass == 5 && G(0) > 0) &&
      RULE("14", InList(Tr(-2), " and or ") && tagR(-4) == "g1")) {
    Tr(-4) = Tr(-4) + Tr(-3) + Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 4;
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4);
    if (InList(Sr(2), PostpositionList)) {
      AppendCode("01");
    } else {
      AppendCode("05");
    }
    return kLeave;
  }
  // 15: "he", "she", "they" ...: subject pronouns.
  if (GATED(slots.Misses(0) || (slots.WordHolds(" ") || slots.WordIn({"i", "you", "we", "they", "he", "she", "it"})), "15", InList(Tr(0), " i you we they he she it "))) return Finish("29");
  // 16: a participle opening the sentence before a noun: a modifier.
  GATE(slots.Misses(0) || (ClassBelow(3) && TextIs(ClassHistory, "03") && PendingIs("")))
  if (Holds(ClassHistory == "03" && WordClass < 3 && G(0) == 0 && PendingWord == "") && RULE("16", tagR(-2) == "pp")) {
    SetCodeR(-2, "05");
  }
  // 17: a genitive after a prepositional noun: a comma between them.
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) && RULE("17", tagR(-2) == "pr")) {
    Tr(-1) = ", ";
    SetCodeR(-2, "88");
  }
  // 18: "rahan määrä": "amount of".
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("amount")))
  if (Holds(CodesEndWith("01") && Tr(0) == "amount") && RULE("18", tagR(-2) == "g1")) Tr(0) = "amount of";
  // 19: "to be" then an adjective with "to": "to big".
  GATE(ClassIs(5) && PendingIs("to") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && WordClass == 5 && PendingWord == "to") && RULE("19", BeginsWith(Tr(-2), "to be "))) {
    Tr(0) = "to " + Tr(0);
    return FinishTagged("05", "pr");
  }
  // 20: a base-form verb after an absorbed word: "to go"; not after a word
  //     that opens a clause, whose verb is finite ("Sanoin, että en voi
  //     tulla." gave "that to cannot come"), nor a negated verb held as
  //     one word ("Eilen en ollut kotona." gives "Yesterday I was not at
  //     home", was "Yesterday to was not").
  if (GATED(ClassIs(3) && CodesEnd("88"), "20", CodesEndWith("88") && WordClass == 3 && LookedUpForm == CasedSourceWord &&
                                               Tri(!AfterClauseWord() && !HeldNegatedVerb()))) {
    Tr(0) = "to " + Tr(0);
    return Finish("03");
  }
  // 20a: so after the question word "mit\xE4", read as a noun: "En tied\xE4, mit\xE4
  //      tehd\xE4." -- "I do not know what to do" (was "what do"), "mit\xE4
  //      sanoa" "what to say" (not a modal, its form the same: "mit\xE4 saattaa
  //      tapahtua" -- "what might happen").
  //      (Read only where the slots before lie in the sentence.)
  if (GATED(ClassIs(3) && CodesEnd("01"), "20a",
            Tri((TI > 2 && SourceIndex > 2 && CodesEndWith("01") && WordClass == 3 && LookedUpForm == CasedSourceWord &&
                 LCaseIs(Sr(-2), "mit\xE4") && Sr(-1) == " " && !InList(Tr(0), " might may can must could should will would "))
                    .is_true()))) {
    Tr(0) = "to " + Tr(0);
    return Finish("03");
  }
  // 21: a plural verb after a prepositional phrase: its -s form.
  if (GATED(ClassIs(3) && NumIs(PreviousWordClass, 81) && CodesEnd("88"), "21", CodesEndWith("88") && WordClass == 3 && PluralFlag > 0 && PreviousWordClass == 81)) {
    MakeSForm();
    return Finish("03");
  }
  // 22: a base-form verb after a noun: plural.
  if (GATED(ClassIs(3) && CodesEnd("01"), "22", CodesEndWith("01") && WordClass == 3 && LookedUpForm == CasedSourceWord)) PluralFlag = 1;
  // 23: "talo kaatuu": "is falling"; "nopeasti" before it moves in.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(PluralFlag, 1) && NumIs(Tense, 0) && PendingIs(""), "23", PendingWord == "" &&
                                         EndsInOneOf(CasedSourceWord, " aa ee ii oo uu yy ää öö "_cp, 2) && TI > 2 &&
                                         WordClass == 3 && PluralFlag == 1 && Tense == 0)) {
    // 23a: "Hän asuu Oulussa." -- "He lives in Oulu.": the progressive only
    //      where English uses it (aspect.h), else the simple present.
    if (RULE("23a", Tri(SimplePresentWanted()))) {
      MakeSimplePresent();
      return Finish("03");
    }
    if (PluralSubject > 0) {
      auxiliary = "are ";
    } else {
      auxiliary = "is ";
    }
    if (Contains(Tr(-2), "year")) auxiliary = "is ";
    if (CodesEndWith("05") && Right(Tr(-2), 2) == "ly" && Tr(-1) == " ") {
      auxiliary = auxiliary + " " + Tr(-2) + " ";
      Tr(-2) = "";
    }
    IngFormFlag = 1;
    MakeIngForm();
    Tr(0) = auxiliary + Tr(0);
    return Finish("03");
  }
  // 24: a plural verb after an absorbed noun: its -s form.
  if (GATED(ClassIs(3) && CodesEnd("88"), "24", CodesEndWith("88") && WordClass == 3 && PluralFlag > 0 && PreviousWordClass < 3)) {
    MakeSForm();
    return Finish("03");
  }
  // 25: "hänen uusi talonsa": "his new house" in one slot.
  if (CodesEnd("05") && ClassBelow(3) &&
      Holds(CodesEndWith("05") && WordClass < 3 && InList(PendingWord, " my your our their his her its ")) &&
      RULE("25", Sr(-2) == PreviousLookedUpForm)) {
    ApplySourceCapitalisation();
    Tr(-2) = PendingWord + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  return kGoOn;
}
bool RunSubjectsAndVerbs() { return PARLENTO_RUN_BLOCK(RunSubjectsAndVerbsBody); }

}  // namespace

bool RunLastRules() {
  if (RunModalsAndAspect()) return kLeave;
  return RunSubjectsAndVerbs();
}

}  // namespace parlento::stage02
