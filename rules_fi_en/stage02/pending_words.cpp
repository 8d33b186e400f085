// Second stage: pending prepositions placed with their article, genitive
// chains of names joined as they stand or with "'s", a number in the
// genitive with its noun, adverbs in -ly and -sesti moved into the phrase
// they modify, and a few words finished at once.
#include "rules_fi_en/stage02/stage02.h"

#include "engine/fixed_countries.h"
#include "english/genitive_phrases.h"

#define PARLENTO_RULE_GROUP "fi-en.stage02.pending"

namespace parlento::stage02 {

PARLENTO_BLOCK_TWICE
bool RunPendingWordsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Text article;
  Num p;

  // 1: "5 talossa": the number before a noun with a preposition is tagged.
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && PendingWord != "" && WordClass < 3) && RULE("1", EndsInDigit(Tr(-2)))) {
    SetTagR(-2, "Nu");
  }
  // 2: "olla Matin talossa": "to be ..." then "in the house".
  if (ClassBelow(3) && !PendingIs("") && Holds(PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList) && WordClass < 3 && TI > 2) &&
      RULE("2", BeginsWith(Tr(-2), "to be ") && Right(Sr(-2), 1) == "n")) {
    ChooseArticleForSlot(TargetIndex, article);
    ApplySourceCapitalisation();
    Tr(0) = PendingWord + " " + article + " " + Tr(0);
    AppendCode("01");
    SetTagR(0, "pr");
    return kLeave;
  }
  // 3: a word of class 62 inside the sentence is complete.
  if (GATED(ClassIs(62), "3", TI > 2 && WordClass == 62)) return Finish("08");
  // 4: "tuntuu pahalta": "from" after "feel" is absorbed.
  // (Searched only where the rule can be reached.)
  if (ClassIs(5) && PendingIs("from")) p = FirstCodePosition("03");
  GATE(ClassIs(5) && PendingIs("from"))
  if (Holds(PendingWord == "from" && p > 0 && WordClass == 5) &&
      RULE("4", LCaseIn(T(p), " feel felt feeling feels "))) {
    return Finish("88");
  }
  // 5: "in the house" already written: the noun joins it, "in" once.
  GATE(ClassBelow(3) && TextBegins(PendingWord, "in ") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && BeginsWith(PendingWord, "in ") && WordClass < 3) &&
      RULE("5", BeginsWith(Tr(-2), "in "))) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    return kLeave;
  }
  // 6: "talon Matin": a lower-case genitive before a name is absorbed.
  GATE(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0 && BeginsWithCapital(Sr(0))) &&
      RULE("6", tagR(-2) == "g1" && BeginsWithSmall(Tr(-2)))) {
    SetCodeR(-2, "88");
  }
  // 7: the same preposition twice before a name: the first is absorbed.
  GATE(slots.SourceMisses(0) || (ClassBelow(3) && !PendingIs("") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && PendingWord != "" && BeginsWithCapital(Sr(0)) && WordClass < 3) &&
      RULE("7", PreviousPendingWord != "" && PendingWord == PreviousPendingWord && BeginsWithSmall(Tr(-2)))) {
    SetCodeR(-2, "88");
  }
  // 8: "Suomen Pankin": "Suomen Pankin" joined as one name.
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && TI > 3 && WordClass < 3 && G(0) > 0) &&
      RULE("8", tagR(-2) == "g1" && BeginsWithCapital(Tr(-2)))) {
    ApplySourceCapitalisation();
    // 8a: a given name in the genitive owns the noun after it: "Näin
    //     Matin auton." gives "I saw Matti's car.", "Matin isän auton"
    //     "Matti's father's car" (8 joined "Matti car"); a country keeps 8
    //     ("Suomen Pankin").
    const Text owner = Tr(-2).get();
    const Text head = Tr(0).get();
    const bool chain = !owner.bad() && owner.str().find("'s ") != std::string::npos && OwnerTakesS(owner.str());
    const bool given = !owner.bad() && (NameGenitiveSlot == TI - 2).is_true() && !fixed::IsCountryWord(owner);
    const std::string phrase =
        !head.bad() && (chain || given) ? GenitivePhraseFor(owner.str(), true, false, head.str()) : std::string();
    if (RULE("8a", Tri(!phrase.empty()))) {
      Tr(-2) = Text(phrase);
      TI = TI - 2;
      return kLeave;
    }
    Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    return kLeave;
  }
  // 9: "to" pending before a verb: "to go".
  if (GATED(ClassIs(3) && PendingIs("to"), "9", PendingWord == "to" && HistoryLacksNegation() && DeferredVerb == "" && DeferredWord == "" &&
                    WordClass == 3)) {
    Tr(0) = "to " + Tr(0);
    return Finish("03");
  }
  // 10: "5 talon" then a noun: "5 houses" in one slot.
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && G(0) == 0 && PendingWord == "" && WordClass < 3) &&
      RULE("10", Val(Left(Tr(-2), 1)) > 0 && tagR(-2) == "g1")) {
    PluralFlag = 1;
    MergeIntoPrevious();
    ApplySourceCapitalisation();
    SetTagR(0, "  ");
    return kLeave;
  }
  // 11: "erittäin olla hyvä": "to be really good".
  GATE(slots.Misses(0) || (ClassIs(9) && CodesEnd("05") && slots.WordBegins("to be ")))
  if (Holds(CodesEndWith("05") && BeginsWith(Tr(0), "to be ") && WordClass == 9) &&
      RULE("11", Right(Tr(-2), 2) == "ly")) {
    Tr(0) = Replace(Tr(0), "to be ", "");
    Tr(-2) = "to be " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    return kLeave;
  }
  // 12: "support" after a modifier is a noun.
  if (GATED(slots.Misses(0) || (ClassIs(3) && CodesEnd("05") && slots.WordIs("support")), "12", CodesEndWith("05") && Tr(0) == "support" && WordClass == 3)) WordClass = 2;
  // 13: "sitten": "then", complete.
  if (GATED(slots.WordIs("then"), "13", Tr(0) == "then")) return Finish("88");
  // 14: "isosta talosta": "from the big house".
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && PendingWord != "" && WordClass < 3) &&
      RULE("14", InList(Right(Sr(-2), 3), " sta stä "_cp))) {
    if (InList(PendingWord, PrepositionList)) {
      article = " the ";
    } else {
      article = " ";
    }
    ApplySourceCapitalisation();
    Tr(-2) = PendingWord + article + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 15: "osti Matin talon": "Matti's house".
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0301")))
  if (Holds(CodesEndWith("0301") && WordClass < 3 && G(0) > 0 && BeginsWithSmall(CasedSourceWord)) &&
      RULE("15", tagR(-2) == "g1" && BeginsWithCapital(Tr(-2)))) {
    ApplySourceCapitalisation();
    Tr(-2) = Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    return kLeave;
  }
  // 16: "viisi kertaa": "around five", the gloss "to times" dropped.
  GATE(slots.Misses(0) || (CodesEnd("05") && slots.WordIs("to times")))
  if (Holds(CodesEndWith("05") && Tr(0) == "to times") && RULE("16", InList(Tr(-2), NumberWords))) {
    Tr(-2) = "around " + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 17: "taloudellisesti vahva": the adverb and the adjective in one slot.
  GATE(ClassIs(5) && !PendingIs("") && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && PendingWord != "" && WordClass == 5) &&
      RULE("17", Right(Sr(-2), 5) == "sesti")) {
    Tr(-2) = Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    DropCodes();
    TI = TI - 2;
  }
  return kGoOn;
}
bool RunPendingWords() { return PARLENTO_RUN_BLOCK(RunPendingWordsBody); }

}  // namespace parlento::stage02
