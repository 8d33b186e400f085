// Second stage: homographs put right ("alusta", "threatens", "station"),
// -ing forms after -massa/-mässä, a genitive noun joined to its numeral,
// "to be" and a participle before a "to" phrase, dates ("toukokuun 5.
// päivänä" gives "on 5 may"), "'s" genitives, "the" before plural
// partitive objects, the first word of a sentence, "päällä" as "on the",
// "kimppuun" after "attack", and "in order to".
#include "rules_fi_en/stage02/stage02.h"
#include "rules_fi_en/partitive_amount.h"

#define PARLENTO_RULE_GROUP "fi-en.stage02.dates"

namespace parlento::stage02 {

PARLENTO_BLOCK_TWICE
bool RunDatesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "alusta" after a modifier: "vessel", not "from the beginning".
  if (GATED(slots.Misses(0) || (CodesEnd("05") && slots.WordIs("from the beginning") && SourceIs("alusta")), "1", CodesEndWith("05") && Tr(0) == "from the beginning" && CasedSourceWord == "alusta")) {
    Tr(0) = "vessel";
    WordClass = 1;
    PluralFlag = 1;
  }
  // 2: "lukemassa": "reading".
  if (GATED(slots.Misses(0) || (ClassIs(3) && PendingIs("")), "2", WordClass == 3 && IngFormFlag > 0 && PendingWord == "" && G(0) == 0 &&
                    EndsInOneOf(CasedSourceWord, " massa mässä "_cp, 5))) {
    MakeIngForm();
    return Finish("03");
  }
  // 3: "viiden talon": "five houses", a genitive noun.
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("05")))
  if (Holds(CodesEndWith("05") && WordClass < 3 && G(0) > 0) && RULE("3", tagR(-2) == "Nu")) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    SetCodeR(0, "01");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 4: "maan uhkaa": the noun "threat".
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("threatens")))
  if (Holds(CodesEndWith("01") && Tr(0) == "threatens") && RULE("4", tagR(-2) == "g1")) {
    Tr(0) = "threat";
    WordClass = 1;
    PluralFlag = 0;
  }
  // 5: "to ..." then a participle with "to be" pending: "to be done to ...".
  GATE(slots.SourceMisses(1) || (ClassIs(3) && NumIs(Tense, 2) && PendingIs("to be") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && WordClass == 3 && Tense == 2 && PendingWord == "to be" && Sr(1) != " " &&
            Right(CasedSourceWord, 1) != "n") &&
      RULE("5", BeginsWith(Tr(-2), "to "))) {
    MakePastForm();
    Tr(-2) = "to be " + Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 6: "toukokuun 5 päivänä": "on 5 may".
  static core::ListGate calendar_words;
  if (GATED(slots.SourceMisses(2) || slots.SourceMisses(4) || slots.Misses(0) ||
                (enfi::SourceSlotIs(4, "p\xE4iv\xE4n\xE4") && calendar_words.MayHoldWord(LowerCalendarWords())),
            "6",
            InList(Tr(0), LowerCalendarWords()) && Val(Sr(2)) > 0 && Sr(4) == "päivänä"_cp)) {
    ApplySourceCapitalisation();
    Tr(0) = "on " + Sr(2) + " " + Tr(0);
    AppendCode("88");
    SI = SI + 4;
    return kLeave;
  }
  // 7: "Matti's" tagged as a genitive before a genitive: a modifier.
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && PendingWord == "" && WordClass < 3 && G(0) > 0) &&
      RULE("7", tagR(-2) == "g1" && Contains(Tr(-2), "'s"))) {
    SetCodeR(-2, "05");
  }
  // 8: "talon uuden": "house's new".
  GATE(slots.Misses(0) || (ClassIs(5) && NumIs(PluralFlag, 0) && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && WordClass == 5 && G(0) > 0 && PluralFlag == 0) && RULE("8", tagR(-2) == "g1")) {
    Tr(-2) = Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
    WordClass = 1;
    TI = TI - 2;
    return kLeave;
  }
  // 9: "Suomen asemasta": "situation", not "station".
  GATE(slots.Misses(0) || (PendingIs("from") && CodesEnd("01") && slots.WordIs("station")))
  if (Holds(CodesEndWith("01") && Tr(0) == "station" && PendingWord == "from" && TI > 3) &&
      RULE("9", tagR(-2) == "g1" && BeginsWithCapital(Sr(-2)))) {
    Tr(0) = "situation";
  }
  // 10: "Suomen Pankin": one name.
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && BeginsWithCapital(CasedSourceWord) && WordClass < 3 && G(0) > 0) &&
      RULE("10", tagR(-2) == "g1")) {
    ApplySourceCapitalisation();
    Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    return kLeave;
  }
  // 11: a plural partitive object in -tta/-ttä after a verb: "the ...".
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("03")), "11", CodesEndWith("03") && WordClass < 3 && PluralFlag > 0 && G(0) == 0 &&
                     EndsInOneOf(CasedSourceWord, " tta ttä "_cp, 3))) {
    Tr(0) = "the " + Tr(0);
    return Finish("01");
  }
  // 12: "söi omenia": "ate the apples".
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("03")), "12", Right(LookedUpForm, 1) != "s" && PendingWord == "" && CodesEndWith("03") && WordClass < 3 &&
                     PluralFlag > 0 && G(0) == 0 && EndsInOneOf(CasedSourceWord, " ta tä "_cp, 2))) {
    ApplySourceCapitalisation();
    // 12a: a partitive of an amount takes none: "Ostin omenoita torilta."
    //      gives "I bought apples at the market" (was "the apples"); under
    //      a negation it keeps "the": "En l\xF6yd\xE4 avaimia." -- "the keys".
    if (RULE("12a", Tri(fi_en::PartitiveAmountHere()))) return Finish("01");
    Tr(0) = "the " + Tr(0);
    return Finish("01");
  }
  // 13: "kertovat" as a ready phrase: a verb.
  if (GATED(ClassIs(8) && SourceIs("kertovat"), "13", CasedSourceWord == "kertovat" && WordClass == 8)) return Finish("03");
  // 14: "5 taloa" opening the sentence: the number a modifier.
  if (GATED(slots.Misses(0) || NumIs(TargetIndex, 1), "14", Val(Tr(0)) > 0 && TI == 1)) {
    ClassHistory = "05";
    return kLeave;
  }
  // 15: a genitive "to be" phrase opening the sentence: a modifier.
  if (GATED(slots.Misses(0) || (TextEnds(CasedSourceWord, "n") && slots.WordBegins("to be ")), "15", BeginsWith(Tr(0), "to be ") && Right(CasedSourceWord, 1) == "n" && TI == 1)) {
    Tr(0) = Replace(Tr(0), "to be ", "");
    WordClass = 5;
    G(0) = 1;
  }
  // 16: "Talon katto": the genitive opening the sentence, tagged "g1".
  if (GATED(slots.Misses(0) || ClassBelow(3), "16", TI == 1 && WordClass < 3 && G(0) > 0)) {
    ApplySourceCapitalisation();
    SetTagR(0, "g1");
    ClassHistory = "01";
    return kLeave;
  }
  // 17: "pöydän päällä": "on the table".
  if (GATED(slots.Misses(0) || slots.SourceMisses(2) || ClassBelow(3), "17", !CodesEndWith("01") && WordClass < 3 && G(0) > 0 && Sr(2) == "päällä"_cp)) {
    ApplySourceCapitalisation();
    Tr(0) = "on the " + Tr(0);
    AppendCode("88");
    SI = SI + 2;
    return kLeave;
  }
  // 18: "hyökätä ... kimppuun": "attack".
  if (GATED(slots.Misses(0) || slots.SourceMisses(4) || (ClassIs(3) && slots.WordIs("attack")), "18", Tr(0) == "attack" && WordClass == 3 && Sr(4) == "kimppuun")) Sr(4) = "";
  // 19: "hyökkäämästä ... kimppuun": "from attacking".
  if (GATED(slots.SourceMisses(4) || slots.WordIs("from attacking"), "19", Tr(0) == "from attacking" && Sr(4) == "kimppuun")) Sr(4) = "";
  // 20: "jotta" glossed "in order to ...": complete.
  if (GATED(slots.Misses(0) || slots.WordBegins("in order to "), "20", BeginsWith(Tr(0), "in order to "))) return Finish("88");
  return kGoOn;
}
bool RunDates() { return PARLENTO_RUN_BLOCK(RunDatesBody); }

}  // namespace parlento::stage02
