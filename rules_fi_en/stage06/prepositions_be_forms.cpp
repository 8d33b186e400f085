// Sixth stage, first block: calendar names capitalised, a pending
// preposition put before a noun after a genitive or a verb, progressive and
// to-infinitive forms after a noun, numbers and modifiers joined to the
// word before, "be" made "is" or "are", and a few single words.
#include "english/genitive_phrases.h"
#include "rules_fi_en/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi-en.stage06.prepositions"

namespace parlento::stage06 {

PARLENTO_BLOCK_TWICE
bool PrepositionsBeFormsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Text aux;
  Num number;

  // 1: "maanantaina": "monday" becomes "Monday".
  if (GATED(PartsMayHoldWord(calendar_words_gate, CalendarWords), "1", InSharedList(calendar_words_list, Tr(0), CalendarWords))) {
    CapitaliseSlotAt(TI, 1);
  }
  if (Below(WordClass, 3) && PendingWord.size() > 0) {
    // 2: "talon, ikkunassa": the genitive apart, "in" before "window".
    GATE(ClassBelow(3) && !PendingIs(""))
    if (Holds(TI > 2 && WordClass < 3 && PendingWord != "") && RULE("2", tagR(-2) == "g1" && Tr(-1) != " ")) {
      Tr(0) = PendingWord + " " + Tr(0);
      return FinishTagged("01", "pr");
    }
    // 3: "meni kauppaan": "went" + "to shop".
    if (Given(LastCode() == "03") && RULE("3", LastCode() == "03" && WordClass < 3 && PendingWord != "")) {
      Capitalise();
      Tr(0) = PendingWord + " " + Tr(0);
      return FinishTagged("01", "pr");
    }
  }
  if (Is(WordClass, 3)) {
    // 4: "talossa asuu" after a prepositional noun: "is living".
    //    4t: not a perfect a phrase row gave ("Vanhempani ovat olleet":
    //    "have been" read "is having been").
    if (Given(CodesEndWith("01")) && RULE("4", CodesEndWith("01") && WordClass == 3 && Tense == 0 &&
                                                   TokenUninflected() && PreviousPendingWord != "") &&
        !RULE("4t", BeginsWith(Tr(0), "have "))) {
      aux = Choose(PluralSubject > 0, "are ", "is ");
      IngFormFlag = 1;
      MakeIngForm();
      Tr(0) = aux + Tr(0);
      return AppendAndLeave("03");
    }
    // 5: "vapaus valita": "freedom" + "to choose".
    GATE(slots.SourceMisses(0) || (ClassIs(3) && NumIs(PluralFlag, 0) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass == 3 && TokenUninflected() && PluralFlag == 0) &&
        Given(SourceIndex > 2) && RULE("5", EndsInOneOf(Sr(-2), " uus yys ", 3))) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 6: "kissat ja" + "koirat": "cats and dogs" in one slot.
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("01"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
      RULE("6", Right(Tr(-2), 4) == " and")) {
    Capitalise();
    MergeIntoPrevious();
    return kLeave;
  }
  // 7: "noin" + "5": "about 5" in one slot.
  if (Given(CodesEndWith("05")) &&
      GATED(Misses(0) || PendingIs(""), "7", CodesEndWith("05") && CharIn(Right(Tr(0), 1), "0123456789") && G(0) == 0 && PendingWord == "")) {
    MergeIntoPrevious();
    return kLeave;
  }
  // 8: "Suomen väestö" read as "point-of-view": "population".
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("point-of-view")))
  if (Holds(CodesEndWith("01") && Tr(0) == "point-of-view") && Given(SourceIndex > 2) &&
      RULE("8", BeginsWithCapital(Sr(-2)))) {
    Tr(0) = "population";
  }
  // 9: "iso talo." at a clause end: "big house" in one slot, a noun.
  GATE(ClassBelow(3) && (slots.Misses(0) || slots.SourceMisses(1) || (PendingIs("") && CodesEnd("05"))))
  if (Below(WordClass, 3) &&
      Holds(CodesEndWith("05") && WordClass < 3 && PendingWord == "" && G(0) == 0 && Sr(1) != " ") &&
      RULE("9", tagR(-2) != "va")) {
    Capitalise();
    MergeIntoPrevious();
    SetCodeR(0, "01");
    return kLeave;
  }
  // 10: "kone toimi": "the machine" + "acted".
  if (Given(CodesEndWith("01")) && GATED(SourceMisses(0) || WordIs("function"), "10", CodesEndWith("01") && Tr(0) == "function" && Sr(0) == "toimi" &&
                                                  PluralSubject == 0 && PreviousPendingWord == "")) {
    Tr(0) = "acted";
    WordClass = 8;
  }
  // 11: "talo on." : "there is house", the "is" given up.
  if (Given(CodesEndWith("01")) && GATED(SourceMisses(1) || WordIs("is"), "11", CodesEndWith("01") && Tr(0) == "is" && Sr(1) != " ")) {
    Tr(-2) = "there is " + Tr(-2);
    TI = TI - 2;
    return kLeave;
  }
  // 12: two plain words before a postposition: the first is absorbed.
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("0105"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0105") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
      RULE("12", TagsFrom(-4, "    ") && InSharedList(postpositions_list, Sr(2), PostpositionList))) {
    SetCodeR(-4, "88");
  }
  // 13: "varmasti tehty": "will be done".
  GATE(ClassIs(3) && NumIs(Tense, 2) && PendingIs("is") && CodesEnd("05"))
  if (Is(WordClass, 3) && Holds(CodesEndWith("05") && WordClass == 3 && Tense == 2 && PendingWord == "is") &&
      Given(SourceIndex > 2) && RULE("13", Right(Sr(-2), 3) == "sti")) {
    SetCodeR(-2, "88");
    PendingWord = "will be";
  }
  // 14: "talo" + "be big": "is big" ("are big" after a plural).
  if (Is(WordClass, 3) && Given(CodesEndWith("01")) &&
      GATED(slots.Misses(0) || (CodesEnd("01") && ClassIs(3) && PendingIs("")), "14", CodesEndWith("01") && HistoryLacksNegation() && WordClass == 3 && Tense == 0 &&
                     PendingWord == "" && Left(Tr(0), 3) == "be ")) {
    aux = Choose(PluralSubject > 0, "are ", "is ");
    Tr(0) = Replace(Tr(0), "be ", aux);
    return AppendAndLeave("03");
  }
  // 15: "Talon" + "edessä" as the first words: "in front of the house".
  GATE(ClassBelow(3) && TextIs(ClassHistory, "01") && !PendingIs(""))
  if (Holds(ClassHistory == "01" && WordClass < 3 && PendingWord != "") && RULE("15", tag(1) == "g1")) {
    Capitalise();
    // 15a: an owner who is a person or an animal takes "'s": "Opettajan
    //      pöydällä" -- "on the teacher's table" (15 as written gives "on
    //      the teacher table").
    const Text owner = Tr(-2).get();
    const Text head = Tr(0).get();
    const std::string phrase = owner.bad() || head.bad() || !OwnerTakesS(owner.str())
                                   ? std::string()
                                   : GenitivePhraseFor(owner.str(), false, false, head.str());
    if (RULE("15a", Tri(!phrase.empty() && phrase.find("'") != std::string::npos))) {
      Tr(-2) = PendingWord + " " + Text(phrase);
    } else {
      Tr(-2) = PendingWord + " the " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    }
    TI = TI - 2;
    SetTag(1, "pr");
    return kLeave;
  }
  // 16: "autolla" + "kadulla": "with the car" + "with the street", not "in".
  if (Holds(TI > 2 && PreviousPendingWord == "with" && Adessive(TypedSourceWord)) && Given(SourceIndex > 2) &&
      RULE("16", Left(Tr(0), 3) == "in " && Adessive(Sr(-2)))) {
    Tr(0) = Replace(Tr(0), "in ", "with ");
  }
  // 17: "yli" + "100": "over 100" in one slot, a numeral.
  number = 0;
  if (Holds(Val(Tr(0)) > 0 || InSharedList(number_words_list, Tr(0), NumberWords))) number = 1;
  if (number.value() > 0 && Holds(TI > 2 && G(0) == 0 && PendingWord == "") &&
      RULE("17", tagR(-2) == "Nu" || LCaseIn(Tr(-2), " almost over under almost nearly "))) {
    JoinBack();
    SetCodeR(0, "05");
    SetTagR(0, "Nu");
    return kLeave;
  }
  return kGoOn;
}
bool PrepositionsBeForms() { return PARLENTO_RUN_BLOCK(PrepositionsBeFormsBody); }

}  // namespace parlento::stage06
