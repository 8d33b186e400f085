// Second stage: capitalised name phrases, numbers in digits and number
// words (hundred, million), a pending preposition that joins a genitive
// and its noun, "is" after a plural noun, participles in -va/-vä, degree
// words merged with their noun, and complete phrases (class 9) that begin
// with a preposition.
#include "rules_fi_en/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "fi-en.stage02.phrases"

namespace parlento::stage02 {

PARLENTO_BLOCK_TWICE
bool RunCompletePhrasesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num b;
  Text first;

  // 1: "Helsinki Oy" after a verb: one name phrase.
  if (GATED(slots.SourceMisses(2) || ClassBelow(3), "1", !CodesEndWith("01") && CasedSourceWord == LookedUpForm && BeginsWithCapital(Sr(2)) && WordClass < 3)) {
    AssembleProperNamePhrase();
  }
  // 2: "noin 5": the number joins the modifier, tagged "Nu".
  if (GATED(CodesEnd("05"), "2", CodesEndWith("05") && EndsInDigit(CasedSourceWord))) {
    MergeIntoPrevious();
    SetTagR(0, "Nu");
    return kLeave;
  }
  // 3: "to have been" after a verb and a genitive: a comma before it.
  GATE(slots.Misses(0) || (CodesEnd("0301") && slots.WordIs("to have been")))
  if (Holds(CodesEndWith("0301") && Tr(0) == "to have been") && RULE("3", tagR(-2) == "g1")) {
    AppendCode("88");
    Tr(-1) = ", ";
    return kLeave;
  }
  // 4: "will be" before a perfect participle: "will have".
  GATE(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2)))
  if (Holds(!BeginsWith(Tr(0), "be ") && TI > 2 && WordClass == 3 && Tense == 2) && RULE("4", Right(Tr(-2), 3) == " be")) {
    Tr(-2) = Replace(Tr(-2), " be", " have");
  }
  // 5: "sata" as a modifier: a numeral; "about" before it a modifier too.
  GATE(NumIs(SavedWordClass, 4))
  if (Holds(TI > 2 && SavedWordClass == 4) && RULE("5", InList(Tr(0), " hundred thousand million billion trillion "))) {
    WordClass = 5;
    G(0) = 1;
    if (Tr(-2) == "about") SetCodeR(-2, "05");
  }
  // 6: "talon isossa" with "in" pending: "in the house big".
  if (CodesEnd("01") && ClassIs(5) && !PendingIs("") &&
      Holds(CodesEndWith("01") && WordClass == 5 && PendingWord != "" &&
            InSharedList(preposition_list, PendingWord, PrepositionList)) &&
      RULE("6", Tr(-1) == " " && tagR(-2) == "g1")) {
    Tr(-2) = PendingWord + " the " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetTagR(0, "pr");
    return kLeave;
  }
  // 7: "is" pending after a plural noun: "are".
  if (GATED(ClassIs(3) && PendingIs("is") && CodesEnd("01"), "7", CodesEndWith("01") && PendingWord == "is" && WordClass == 3 && PluralNounIndex == TI - 2)) {
    PendingWord = "are";
  }
  // 8: a noun after a modifier and a comma: the modifier is absorbed.
  GATE(ClassBelow(3) && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && WordClass < 3) && RULE("8", Tr(-1) != " ")) SetCodeR(-2, "88");
  // 9: "with" before a phrase with "at": "at".
  b = slots.WordBlank();
  if (Holds(b > 0 && TI > 2) && RULE("9", BeginsWith(Tr(0), "at ") && BeginsWith(Tr(-2), "with "))) {
    Tr(-2) = Replace(Tr(-2), "with ", "at ");
  }
  // 10: "kasvava" before a blank: a participle, tagged "va".
  if (GATED(slots.Misses(0) || slots.SourceMisses(1) || (ClassIs(5) && PendingIs("")), "10", Sr(1) == " " && EndsInOneOf(LookedUpForm, " ava ävä "_cp, 3) && PendingWord == "" &&
                     WordClass == 5 && G(0) == 0)) {
    SetTagR(0, "va");
  }
  // 11: "Iso talo": the modifier opening the sentence.
  if (GATED(slots.Misses(0) || (ClassIs(5) && PendingIs("")), "11", TI == 1 && WordClass == 5 && PendingWord == "" && G(0) == 0)) {
    ClassHistory = "05";
    return kLeave;
  }
  // 12: "lähes kaikki": the degree word and the word in one slot.
  GATE(ClassBelow(3))
  if (Holds(TI > 2 && WordClass < 3) &&
      RULE("12", LCaseIn(Tr(-2), " next almost over under nearly too different "))) {
    Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    DropCodes();
    G(0) = G(2);
  }
  // 13: "sen johdosta": "as a result of".
  GATE(slots.Misses(0) || slots.SourceMisses(0) || (CodesEnd("01") && slots.WordIs("from the leadership")))
  if (Holds(CodesEndWith("01") && Tr(0) == "from the leadership" && Sr(0) == "johdosta") && RULE("13", G(-2) > 0)) {
    Tr(0) = "as a result of";
    WordClass = 81;
  }
  // 14: an adjective after a verb and a noun: the noun is absorbed.
  if (GATED(ClassIs(5) && CodesEnd("0301"), "14", CodesEndWith("0301") && WordClass == 5)) SetCodeR(-2, "88");
  // 15: "is being" after a plural subject: "are being".
  if (GATED(PendingIs("is being") && CodesEnd("01"), "15", CodesEndWith("01") && PendingWord == "is being" && PluralSubject > 0)) {
    PendingWord = Replace(PendingWord, "is ", "are ");
  }
  // 16: "to ..." after "to be ...": a prepositional noun.
  GATE(slots.Misses(0) || (ClassIs(9) && CodesEnd("01") && slots.WordBegins("to ")))
  if (Holds(CodesEndWith("01") && BeginsWith(Tr(0), "to ") && WordClass == 9) && RULE("16", BeginsWith(Tr(-2), "to be "))) {
    SetTagR(0, "pr");
    return Finish("01");
  }
  // 17: "tuli": "came", a simple past.
  if (GATED(slots.Misses(0) || (PendingIs("") && slots.WordIs("came")), "17", Tr(0) == "came" && PendingWord == "")) {
    SetTagR(0, "pt");
    return Finish("03");
  }
  // 18: "lippu" after a modifier or a capitalised word: "flag". Not after a
  // verb, capitalised as the sentence's first word: "Ostin liput." is "I
  // bought the tickets".
  // (A number is no modifier of it: "Yksi lippu Helsinkiin" is "One ticket
  // to Helsinki"; the capital is a country's genitive, "Suomen lippu", not a
  // question word or a place: "Paljonko lippu maksaa?".)
  if (GATED(slots.WordIs("ticket"), "18", Tr(0) == "ticket" && TI > 2)) {
    if (PreviousWordClass == 5 && !InList(Tr(-2), NumberWords) && Tr(-2) != "one") Tr(0) = "flag";
    if (BeginsWithCapital(Sr(-2)) && PreviousWordClass != 3 && EndsWith(Sr(-2), "n")) Tr(0) = "flag";
  }
  // 19: "is going" as the second word after a prepositional noun.
  if (slots.WordBegins("is ") && Holds(BeginsWith(Tr(0), "is ") && Right(Tr(0), 3) == "ing" && TI == 3 && WordClass == 8) &&
      RULE("19", tag(1) == "pr")) {
    SetTag(3, "pp");
    return Finish("03");
  }
  // 20: a complete phrase beginning with a preposition.
  b = slots.WordBlank();
  if (GATED(ClassIs(9), "20", b > 0 && WordClass == 9 && TI > 2)) {
    first = FirstWordOf(Tr(0));
    if (InList(first, PrepositionList) && CodesEndWith("01") && BeginsWithCapital(CasedSourceWord)) {
      if (BeginsWithCapital(Sr(-2)) && tagR(-2) == "g1") SetCodeR(-2, "88");
    }
    if (InList(first, PrepositionList) && Sr(-1) == " -") SetTagR(-2, "g1");
    if (InList(first, PrepositionList) &&
        LCaseIn(Tr(-2), " under below over almost different whole all last next still yet much many ")) {
      SetCodeR(-2, "05");
      SetTagR(-2, "g1");
    }
  }
  return kGoOn;
}
bool RunCompletePhrases() { return PARLENTO_RUN_BLOCK(RunCompletePhrasesBody); }

}  // namespace parlento::stage02
