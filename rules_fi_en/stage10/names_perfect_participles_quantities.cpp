// Tenth stage, seventh block, the first after the sub-stage: postpositions
// marked, names completed ("presidentti Tarja Halonen"), a pending subject
// pronoun put before its verb, "there are no" for a closing "is not", "and"
// and "or" absorbed, past participles with "has been" and "been", "to"
// before a verb after a noun with a pending word, "of" after quantity words
// ("ryhmä ihmisiä": "group of people"), the perfect of earlier auxiliaries,
// the possessive merge, and a numeral joined with its genitive noun.
#include "rules_fi_en/stage10/stage10.h"

#include "core/window.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.names-quantities"

namespace parlento::stage10 {
namespace {

// 16: quantity words that take " of" before their noun.
constexpr const char* kQuantities =
    " heap plenty portion group groups amount amounts dozen dozens tens hundreds thousands millions billions ";

// 12, 13: a bare past participle put after its auxiliary.
bool FinishParticiple(const Text& auxiliary) {
  MakePastForm();
  T(TI) = auxiliary + T(TI);
  AppendCode("03");
  TagAt(TI, "pp");
  WordDoneFlag = 1;
  return kLeave;
}

// 14, 15: a verb after a noun with a pending word, finished.
bool FinishVerbDone() {
  AppendCode("03");
  WordDoneFlag = 1;
  return kLeave;
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool NamesPerfectParticiplesQuantitiesBody() {
  const SlotBounds slots;
  // 1: "jälkeen" typed as a postposition is a prepositional phrase.
  if (GATED(!ClassIs(3), "1", WHEN(InSharedList(postpositions_list, TypedSourceWord, PostpositionList), WordClass != 3)) && !IlmanOpensClause()) WordClass = 81;
  // 2: "Tarja Halonen": the name completed.
  if (GATED(slots.SourceMisses(2) || (PendingIs("") && ClassBelow(3)), "2",
            WHEN(PendingWord == "", WordClass < 3, BeginsWithCapital(S(SI + 2)), LCase(T(TI)) == LCase(S(SI))))) {
    ApplySourceCapitalisation();
    AssembleProperNamePhrase();
  }
  // 3: a verb gloss with a capital is a name.
  if (GATED(ClassIs(3), "3", WHEN(BeginsWithCapital(T(TI)), WordClass == 3))) {
    WordClass = 2;
    IngFormFlag = 0;
  }
  Window().Yield();
  // 4: a pending subject pronoun goes before its verb: "he goes".
  if (GATED(!PendingIs("") && ClassIs(3) && NumIs(Tense, 0), "4",
            WHEN(PendingWord != "", WordClass == 3, Tense == 0, IngFormFlag == 0,
                 InList(PendingWord, " i you we they he she it ")))) {
    ApplySourceCapitalisation();
    T(TI) = PendingWord + " " + T(TI);
    return Finish("03");
  }
  // 5: "Suomen Pankin": a capitalised genitive after a capitalised name of
  // several words is a genitive noun of its own.
  if (GATED(CodesEnd("01"), "5",
            WHEN(CodesEndWith("01"), gen(TI) > 0, BeginsWithCapital(TypedSourceWord), Contains(T(TI - 2), " "),
                 BeginsWithCapital(T(TI - 2)), gen(TI - 2) == 0))) {
    ApplySourceCapitalisation();
    TagAt(TI, "g1");
    return Finish("01");
  }
  // 6: "Kirjoja ei ole.": "There are no books."
  if (GATED(CodesEnd("01") && slots.WordIs("is not"), "6",
            WHEN(CodesEndWith("01"), T(TI) == "is not", PreviousPendingWord == "", SI + 2 >= SourceTokenCount))) {
    if (Holds(TI == 3)) T(TI - 2) = LCase(T(TI - 2));
    T(TI - 2) = "there are no " + T(TI - 2);
    TI = TI - 2;
    return kLeave;
  }
  // 7: "and", "or" are absorbed.
  if (RULE("7", WHEN(InList(T(TI), " and or ")))) return Finish("88");
  // 8: a ready word after "and" is absorbed.
  if (GATED(CodesEnd("0188") && ClassIs(8), "8", WHEN(CodesEndWith("0188"), WordClass == 8, T(TI - 2) == "and"))) {
    return Finish("88");
  }
  // 9: "tehty ... by": the past participle.
  if (GATED(slots.WordEnds(" by") && ClassIs(3) && NumIs(Tense, 2), "9",
            WHEN(Right(T(TI), 3) == " by", WordClass == 3, Tense == 2))) {
    MakePastForm();
    return FinishWithTag("03", "pp");
  }
  // 10: a pending word before a perfect with no negation: "he has gone".
  if (GATED(!PendingIs("") && ClassIs(3) && Above(Tense, 1), "10",
            WHEN(PendingWord != "", NegationSlot() == 0, WordClass == 3, Tense > 1))) {
    MakePastForm();
    GATE(PendingIs("his"))
    if (Holds(PendingWord == "his")) PendingWord = "he";
    T(TI) = PendingWord + " " + T(TI);
    return FinishWithTag("03", "pp");
  }
  // 11: "yksi taloista", "kolme taloa": "one of the", "three of the".
  if (GATED(PendingIs("") && Above(TI, 2) && ClassBelow(3) && NumIs(PluralFlag, 1), "11",
            WHEN(PendingWord == "", TI > 2, WordClass < 3, gen(TI) == 0, PluralFlag == 1))) {
    if (RULE("11a", LowerIs(T(TI - 2), "one"))) {
      T(TI - 2) = T(TI - 2) + " of the";
      PendingWord = "";
    }
    if (RULE("11b", InSharedList(number_words_list, LCase(T(TI - 2)), NumberWords))) {
      T(TI - 2) = T(TI - 2) + " of the";
      PendingWord = "";
    }
  }
  // 12: a bare participle after a noun: "has been built".
  if (GATED(CodesEnd("01") && ClassIs(3) && NumIs(Tense, 3), "12",
            WHEN(CodesEndWith("01"), WordClass == 3, Tense == 3, !Contains(T(TI), " "), PendingWord == "",
                 gen(TI) == 0))) {
    GATE(NumIs(PluralSubject, 0))
    if (Holds(PluralSubject == 0)) return FinishParticiple("has been ");
    return FinishParticiple("have been ");
  }
  // 13: ... and after an absorbed slot: "been built".
  if (GATED(CodesEnd("88") && ClassIs(3) && NumIs(Tense, 3), "13",
            WHEN(CodesEndWith("88"), WordClass == 3, Tense == 3, !Contains(T(TI), " "), PendingWord == "",
                 gen(TI) == 0))) {
    return FinishParticiple("been ");
  }
  GATE(PreviousPendingWord.str() != "" && ClassIs(3) && NumIs(PluralFlag, 0) && NumIs(Tense, 0)) {
    // 14: an inflected verb after a noun with a pending word is finished.
    if (RULE("14", WHEN(PreviousPendingWord != "", S(SI) != TypedSourceWord, TI > 2, PluralFlag == 0, Tense == 0,
                        PreviousWordClass < 3, WordClass == 3))) {
      return FinishVerbDone();
    }
    // 15: ... and in its own form takes "to".
    if (RULE("15", WHEN(PreviousPendingWord != "", S(SI) == TypedSourceWord, TI > 2, PluralFlag == 0, Tense == 0,
                        PreviousWordClass < 3, WordClass == 3))) {
      T(TI) = "to " + T(TI);
      return FinishVerbDone();
    }
  }
  // 16: "ryhmä ihmisiä": "group of people"; " of" before a verb goes.
  if (GATED(Above(TI, 2), "16", WHEN(TI > 2, gen(TI) == 0))) {
    if (RULE("16a", WHEN(Right(T(TI - 2), 3) == " of", WordClass == 3))) T(TI - 2) = ReplaceTrailing(T(TI - 2), " of", "");
    if (Holds(WordClass < 3 || WordClass == 5)) {
      if (RULE("16b", Right(T(TI - 2), 6) == " group")) T(TI - 2) = T(TI - 2) + " of";
      if (RULE("16c", Right(T(TI - 2), 8) == " portion")) T(TI - 2) = T(TI - 2) + " of";
      if (RULE("16d", LCaseIn(T(TI - 2), kQuantities))) T(TI - 2) = T(TI - 2) + " of";
    }
  }
  // 17: the auxiliaries before a perfect put into the perfect.
  if (GATED(ClassIs(3) && NumIs(Tense, 2), "17", WHEN(TI > 2, WordClass == 3, Tense == 2))) {
    RewriteAuxiliariesToPerfect();
  }
  // 18: a plural noun opening the sentence is finished.
  if (GATED(PendingIs("") && NumIs(TI, 1) && ClassIs(1), "18",
            WHEN(PendingWord == "", TI == 1, WordClass == 1, PluralFlag > 0, gen(TI) == 0))) {
    ApplySourceCapitalisation();
    AppendCode("01");
    WordDoneFlag = 1;
    return kLeave;
  }
  // 19: "it is not" before a perfect: "it has not".
  if (GATED(PendingIs("") && ClassIs(3) && NumIs(Tense, 2), "19",
            WHEN(PendingWord == "", TI > 2, WordClass == 3, Tense == 2, gen(TI) == 0, T(TI - 2) == "it is not"))) {
    T(TI - 2) = "it has not";
    return FinishParticiple("");
  }
  // 20: "ystävien kanssa heidän": the possessive phrase merged.
  if (GATED(CodesEnd("01") && !PendingIs("") && PreviousPendingWord.str() != "", "20",
            WHEN(CodesEndWith("01"), PendingWord != "", PreviousPendingWord != ""))) {
    MergePossessivePhrase(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  // 21: a past verb after a noun with a pending word goes before it.
  if (GATED(CodesEnd("01") && ClassIs(3) && !PendingIs(""), "21",
            WHEN(CodesEndWith("01"), TI > 3, S(SI + 1) != " ", WordClass == 3, PreviousPendingWord != "", Tense > 0,
                 PendingWord != ""))) {
    T(TI - 2) = T(TI) + JoiningBlank(T(TI - 1)) + T(TI - 2);
    DropCodes(1);
    TI = TI - 2;
  }
  // 22: a small genitive before a capitalised noun with a preposition: absorbed.
  if (GATED(!PendingIs("") && Above(TI, 2) && ClassBelow(3), "22",
            WHEN(PendingWord != "", TI > 2, WordClass < 3, BeginsWithCapital(S(SI)), tag(TI - 2) == "g1",
                 BeginsWithSmall(S(SI - 2))))) {
    CodeAt(TI - 2, "88");
  }
  // 23: "kolmen talon": the numeral and its genitive noun in one slot.
  if (GATED(CodesEnd("05") && ClassBelow(3), "23",
            WHEN(CodesEndWith("05"), WordClass < 3, gen(TI) > 0, tag(TI - 2) == "Nu"))) {
    TagAt(TI - 2, "g1");
    T(TI - 2) = T(TI - 2) + T(TI - 1) + T(TI);
    TI = TI - 2;
    CodeAt(TI, "01");
    return kLeave;
  }
  return kGoOn;
}
bool NamesPerfectParticiplesQuantities() { return PARLENTO_RUN_BLOCK(NamesPerfectParticiplesQuantitiesBody); }

}  // namespace parlento::stage10
