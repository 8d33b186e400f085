// Fifth stage, second block: a second verb joined in -ing to "is ...ing
// and", the positions the later blocks read, targets that begin with a
// preposition, verbal nouns in -minen after a genitive, genitives around
// ja/tai/vai, number words and clock times after "kello" and "klo", names
// after an untranslated word, and "kannattaa" as "is worth".
#include "rules_fi_en/stage05/stage05.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage05.clock-times"

namespace parlento::stage05 {
namespace {

// 15, 16: a word followed by a capitalised word hands both to the name
// builder; `form` is the target (15) or the form it was found under (16).
bool NameAfterWord(core::RuleSite& site, const Text& form) {
  if (Below(WordClass, 3) && core::Fire(site, WordClass < 3 && EqualsIgnoringCase(form, TypedSourceWord) &&
                                                  Sr(1) == " " && BeginsWithCapital(Sr(2)))) {
    AssembleProperNamePhrase();
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  return kGoOn;
}

// The words a clock time in the ablative may stand before.
constexpr const char* kAfterAClockTime =
    " ja tai mutta vai aamulla illalla aamup\xE4iv\xE4ll\xE4 iltap\xE4iv\xE4ll\xE4 y\xF6ll\xE4 p\xE4iv\xE4ll\xE4 "
    "huomenna t\xE4n\xE4\xE4n eilen asti alkaen menness\xE4 aina joka kotiin kotona t\xF6ihin ";

PARLENTO_BLOCK_TWICE
bool RulesOneToElevenBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 1: "is reading and" then "kirjoittaa": "is reading and writing".
  GATE(ClassIs(3) && CodesEnd("0388"))
  if (Is(WordClass, 3) && Holds(CodesEndWith("0388") && WordClass == 3 && LookedUpForm == TypedSourceWord) &&
      GATED(Misses(-4) || enfi::SlotIs(-2, "and"), "1", Tr(-2) == "and" && BeginsWith(Tr(-4), "is ") && EndsWith(Tr(-4), "ing"))) {
    IngFormFlag = 1;
    MakeIngForm();
    Tr(-4) = Tr(-4) + " and " + Tr(0);
    TI = TI - 4;
    DropCodes(2);
    return Finish("88");
  }
  // 2: where the first blank of the word and the negation stand.
  STEP("2");
  SearchPosition = FirstBlank(Tr(0));
  FoundPosition = FirstNegationCode();
  // 3: "in the house": a complete word.
  if (Below(WordClass, 3) && Holds(SearchPosition > 0 && WordClass < 3) &&
      RULE("3", InSharedList(preposition_list, Left(Tr(0), SearchPosition - 1), PrepositionList))) {
    WordClass = 9;
  }
  // 4: a complete word that still waits for its pending word: a noun.
  if (Is(WordClass, 9) && GATED(ClassIs(9) && !PendingIs(""), "4", WordClass == 9 && PendingWord != "")) WordClass = 1;
  // 5: "kaupungin kehittämiseen": "to the developing city" as one phrase.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || (!PendingIs("") && TextEnds(LookedUpForm, "minen") && CodesEnd("01") && slots.WordEnds("ing"))), "5", CodesEndWith("01") && WordClass < 3 && PendingWord != "" &&
                                           EndsWith(LookedUpForm, "minen") && EndsWith(Tr(0), "ing"))) {
    JoinText = PendingWord == "for" ? Text(" ") : Text(" the ");
    if (RULE("5b", tagR(-2) == "g1")) {
      Tr(-2) = PendingWord + JoinText + Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      SetCodeR(0, "88");
      return kLeave;
    }
  }
  // 6: "in finland" after a genitive: that genitive is no genitive.
  if (Holds(CodesEndWith("01") && EqualsIgnoringCase(Tr(0), "in finland")) && RULE("6", tagR(-2) == "g1")) {
    SetTagR(-2, "  ");
  }
  // 7: "being" after a word with a pending word: that word absorbed.
  if (GATED(slots.Misses(0) || (TextIsNot(PreviousPendingWord, "") && CodesEnd("01") && slots.WordIs("being")), "7", CodesEndWith("01") && Tr(0) == "being" && PreviousPendingWord != "")) SetCodeR(-2, "88");
  // 8: "Matin ja Liisan": one genitive slot.
  GATE(slots.Misses(0) || CodesEnd("01"))
  if (Holds(CodesEndWith("01") && G(0) > 0) && RULE("8", tagR(-2) == "g1" && InList(Sr(-2), " ja tai vai "))) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    return kLeave;
  }
  // 9: "kaupungin Helsingin": the capitalised genitive keeps its tag.
  GATE(slots.Misses(0) || slots.SourceMisses(0) || CodesEnd("01"))
  if (Holds(CodesEndWith("01") && G(0) > 0 && BeginsWithCapital(Sr(0))) &&
      RULE("9", tagR(-2) == "g1" && BeginsWithSmall(Sr(-2)))) {
    return CapitaliseFinishTagged("01", "g1");
  }
  // 10: "kymmenen asemaa": "ten stations".
  GATE(slots.Misses(0) || slots.SourceMisses(0) || (CodesEnd("05") && slots.WordIs("situation")))
  if (Holds(CodesEndWith("05") && Tr(0) == "situation" && Sr(0) == "asemaa") && RULE("10", tagR(-2) == "Nu")) {
    Tr(-2) = Tr(-2) + " stations";
    PluralFlag = 1;
    TI = TI - 2;
    SetCodeR(0, "01");
    SetTagR(0, "  ");
    return kLeave;
  }
  // 11: "kello kolme": "at three"; before a postposition the bare number.
  if (Holds(SourceIndex > 2 && InSharedList(number_words_list, Tr(0), NumberWords)) && GATED(SourceMisses(1) || enfi::SourceSlotIs(-2, "kello"), "11", Sr(-2) == "kello" && Sr(1) == " ")) {
    if (RULE("11a", InSharedList(postpositions_list, Sr(2), PostpositionList))) {
      Tr(-2) = Tr(0);
      TI = TI - 2;
      SetTagR(0, "g1");
      SetCodeR(0, "01");
      return kLeave;
    }
    STEP("11b");
    Tr(-2) = "at " + Tr(0);
    TI = TI - 2;
    return kLeave;
  }
  // 11c: an hour alone in the ablative, ending its clause or before a word
  //      of time, is a clock time: "Työ alkaa kahdeksalta." -- "Work starts
  //      at eight"; "Herään seitsemältä aamulla." (Before a noun it counts
  //      people: "kolmelta ystävältä", "Sain kolmelta kirjeen." -- "from
  //      three"; after "kello" rule 11 has its "at".)
  if (Holds(PendingWord == "from" && InList(Tr(0), " one two three four five six seven eight nine ten eleven twelve ")) &&
      RULE("11c", (InList(Right(LCase(Sr(0)), 3), " lta lt\xE4 ") ||
                   InList(Right(LCase(Sr(0)), 9), " ltatoista lt\xE4toista ")) &&
                      !(SourceIndex > 2 && LCaseIn(Sr(-2), " kello klo ")) &&
                      (SourceIndex + 2 >= SourceTokenCount || Sr(1) != " " ||
                       LCaseIn(Sr(2), kAfterAClockTime)))) {
    PendingWord = "at";
  }
  return kGoOn;
}
bool RulesOneToEleven() { return PARLENTO_RUN_BLOCK(RulesOneToElevenBody); }

PARLENTO_BLOCK_TWICE
bool RulesTwelveToTwentyBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 12: the bare-verb flag starts at 0.
  STEP("12");
  RuleFlag = 0;
  // 13: "waiting for" before a full stop: "waiting".
  // (Not where the question asks for the thing: "Mit\xE4 etsit?".)
  if (GATED(slots.SourceMisses(1) || slots.WordEnds(" for"), "13",
            EndsWith(Tr(0), " for") && Sr(1) != " " && !AsksForTheThingHere())) {
    Tr(0) = Replace(Tr(0), " for", "");
  }
  // 14: "in the middle of" after a word that is no genitive.
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("in the middle of")))
  if (Holds(CodesEndWith("01") && Tr(0) == "in the middle of") && RULE("14", G(-2) == 0)) return Finish("88");
  // 15: an untranslated word before a capitalised one: a name.
  if (NameAfterWord(PARLENTO_SITE("15"), Tr(0))) return kLeave;
  // 16: a word found as typed before a capitalised one: a name.
  if (NameAfterWord(PARLENTO_SITE("16"), LookedUpForm)) return kLeave;
  if (Is(WordClass, 3)) {
    // 17: "the end of the road" before a bare verb: a noun again.
    if (Holds(CodesEndWith("88") && WordClass == 3 && EqualsIgnoringCase(LookedUpForm, TypedSourceWord) &&
              PluralFlag == 0 && Tense == 0) &&
        RULE("17", Contains(Tr(-2), " of the "))) {
      SetCodeR(-2, "01");
    }
    // 18: "kannattaa lukea": "is worth reading".
    GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))
    if (Holds(WordClass == 3 && TI > 2 && Tense == 0 && PendingWord == "") &&
        RULE("18", EqualsIgnoringCase(Sr(-2), "kannattaa"))) {
      JoinText = " to";
      if (LookedUpForm == TypedSourceWord) {
        IngFormFlag = 1;
        MakeIngForm();
        JoinText = "";
      }
      Tr(-2) = "is worth" + JoinText + " " + Tr(0);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 19: "kello 9": "at 09:00"; with "asti", "up to 09:00".
  if (Holds(TI > 2 && SI > 2 && Val(Tr(0)) > 0 && Len(Tr(0)) < 3) && RULE("19", InList(Sr(-2), " kello klo "))) {
    JoinText = "at";
    if (Len(Tr(0)) == 2) Tr(0) = Tr(0) + ":00";
    if (Len(Tr(0)) == 1) Tr(0) = "0" + Tr(0) + ":00";
    if (Tr(-2) == "at") Tr(-2) = "";
    if (Sr(2) == "asti") {
      JoinText = "up to";
      SI = SI + 2;
    }
    Tr(0) = JoinText + " " + Tr(0);
    return Finish("88");
  }
  // 20: a bare present verb in a sentence with no negation so far.
  if (Is(WordClass, 3) && GATED(SourceMisses(0) || PendingIs(""), "20", FoundPosition == 0 && TI > 2 && WordClass == 3 && LookedUpForm == Sr(0) &&
                                         Tense == 0 && PendingWord == "" && IngFormFlag == 0)) {
    RuleFlag = 1;
  }
  return kGoOn;
}
bool RulesTwelveToTwenty() { return PARLENTO_RUN_BLOCK(RulesTwelveToTwentyBody); }

}  // namespace

bool IngVerbsNamesClockTimes() {
  if (RulesOneToEleven()) return kLeave;
  return RulesTwelveToTwenty();
}

}  // namespace parlento::stage05
