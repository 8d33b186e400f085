// Sixth stage, last block: a waiting preposition put in front of a
// genitive phrase, a noun merged into a neighbouring prepositional or
// genitive slot, "when" with a possessive made "when" with a subject
// pronoun, doubled "to" cleaned out of infinitives, words that only repeat
// the slot before dropped, and the last single-word fixes.
#include "core/word_marks.h"
#include "english/article_words.h"
#include "rules_fi_en/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi-en.stage06.last_fixes"

namespace parlento::stage06 {
namespace {

constexpr const char* kPossessives = " my your our their his her its ";
constexpr const char* kQuantifiers = " kaikki kauan liian oma niin n\xE4in ensi eri viime koko melko oma ";

// 10: "when" + a possessive: "when" + the subject pronoun.
constexpr const char* kWhenPronouns[][2] = {
    {"my", "when i"},   {"your", "when you"}, {"our", "when we"}, {"their", "when they"},
    {"his", "when he"}, {"her", "when she"},  {"its", "when it"},
};

// 17: "impact on" before "to be ...": "seem".
constexpr const char* kSeem[][2] = {{"impact on", "seem"}, {"impacted on", "seemed"}};

// 19, 20: a doubled "to" before "to be".
void DropDoubledTo() { Tr(-2) = Replace(Tr(-2), "to ", ""); }

}  // namespace

PARLENTO_BLOCK_TWICE
bool PrepositionPhrasesLastFixesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Text ending;
  Text before;

  // 1: a noun + "around": the noun is absorbed.
  if (Given(CodesEndWith("01")) && GATED(Misses(-2) || WordIs("around"), "1", CodesEndWith("01") && Tr(0) == "around" && tagR(-2) != "g1"))
    SetCodeR(-2, "88");
  // 2: "to ..." + a genitive + a noun with a preposition: "in the X Y".
  if (Below(WordClass, 3) && Given(CodesEndWith("0301")) &&
      GATED(slots.Misses(-4) || slots.Misses(-2) || (CodesEnd("0301") && ClassBelow(3) && !PendingIs("")), "2", CodesEndWith("0301") && WordClass < 3 && PendingWord != "" && BeginsWith(Tr(-4), "to ") &&
                    tagR(-2) == "g1")) {
    Capitalise();
    Tr(-2) = PendingWord + " the " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetTagR(0, "pr");
    return kLeave;
  }
  // 3: "hänen" + "isossa": "in his big", a modifier.
  if (Is(WordClass, 5) && Given(CodesEndWith("98")) &&
      GATED(slots.Misses(-2) || (CodesEnd("98") && ClassIs(5) && !PendingIs("")), "3", CodesEndWith("98") && WordClass == 5 && PendingWord != "" && tagR(-2) == "g1")) {
    Tr(-2) = PendingWord + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetTagR(0, "pr");
    SetCodeR(0, "05");
    return kLeave;
  }
  // 4: "to Monday" + "up to": "until Monday", "up to" given up.
  if (Given(CodesEndWith("01")) && GATED(Misses(-2) || WordIs("up to"), "4", CodesEndWith("01") && Tr(0) == "up to" && BeginsWith(Tr(-2), "to "))) {
    Tr(-2) = Replace(Tr(-2), "to ", "until ");
    TI = TI - 2;
    return kLeave;
  }
  // 5: prepositional noun, participle after an illative: untagged, absorbed.
  if (Below(WordClass, 3) && Given(ClassHistory == "0103") && Given(SourceIndex > 2) &&
      RULE("5", ClassHistory == "0103" && WordClass < 3 && TagsFrom(-4, "prpp") && EndsWith(Sr(-2), "iin"))) {
    SetTagsFrom(-4, "pr  ");
    SetCodeR(-2, "88");
  }
  // 6: "Matti's big" (tagged "05") + "talon": one noun slot. (It took two
  // blanks for a code, which no later rule can read as a class.)
  if (Below(WordClass, 3) && Given(CodesEndWith("0305")) &&
      GATED(slots.Misses(0) || slots.Misses(-2) || (CodesEnd("0305") && ClassBelow(3)), "6", CodesEndWith("0305") && WordClass < 3 && G(0) > 0 && tagR(-2) == "05")) {
    Capitalise();
    MergeIntoPrevious();
    SetCodeR(0, "01");
    return kLeave;
  }
  // 7: "Talossa" first in the sentence: "In the house". The capital the
  // source word has as the sentence's first word stays with the sentence,
  // not with the noun behind "the" (not "In the House"); a pending
  // possessive takes no "the" ("Ystäväni": "My friend", not "My the friend").
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && !PendingIs(""), "7", TI == 1 && WordClass < 3 && PendingWord != "")) {
    before = Tr(0);
    Capitalise();
    if (Holds(EqualsIgnoringCase(Tr(0), before) && Mid(Tr(0), 2) == Mid(before, 2))) Tr(0) = before;
    Tr(0) = PendingWord + Choose(InList(PendingWord, kPossessives), " ", " the ") + Tr(0);
    ClassHistory = "01";
    SetTagR(0, "pr");
    return kLeave;
  }
  // 8: a verb + "Matin" + "iso": "Matti's big", a modifier.
  if (Is(WordClass, 5) && Given(CodesEndWith("0301")) &&
      GATED(slots.Misses(0) || slots.Misses(-2) || (CodesEnd("0301") && ClassIs(5)), "8", CodesEndWith("0301") && WordClass == 5 && G(0) > 0 && tagR(-2) == "g1")) {
    ending = Choose(PluralSubject > 0, "'", "'s");
    Capitalise();
    Tr(-2) = Tr(-2) + ending + " " + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "05");
    SetTagR(0, "05");
    return kLeave;
  }
  // 9: a prepositional noun + "...ing": absorbed.
  if (Below(WordClass, 3) && Given(CodesEndWith("0188")) &&
      RULE("9", CodesEndWith("0188") && WordClass < 3 && G(0) == 0 && PendingWord == "" && PreviousWordClass == 3 &&
                    TagsFrom(-4, "pr  ") && EndsWith(Tr(-2), "ing"))) {
    SetCodeR(-4, "88");
  }
  // 10: "kun" + "minun": "when i".
  if (Is(WordClass, 3) && Given(CodesEndWith("98")) &&
      GATED(CodesEnd("98") && ClassIs(3) && PendingIs("when"), "10", CodesEndWith("98") && WordClass == 3 && PendingWord == "when")) {
    for (const auto& row : kWhenPronouns) {
      if (Holds(LCase(Tr(-2)) == row[0])) {
        Tr(-2) = row[1];
        break;
      }
    }
    PendingWord = "";
  }
  // 11: "talon" + "inside": "inside the house".
  if (Given(CodesEndWith("01")) && GATED(Misses(-2) || WordEnds(" inside"), "11", CodesEndWith("01") && Right(Tr(0), 7) == " inside" && tagR(-2) == "g1")) {
    Tr(-2) = Tr(0) + " the " + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 12: a genitive + "to be ..." for a word in -n: absorbed.
  if (Is(WordClass, 9) && Given(CodesEndWith("01")) &&
      GATED(slots.Misses(0) || slots.SourceMisses(0) || slots.Misses(-2) || (CodesEnd("01") && ClassIs(9)), "12", CodesEndWith("01") && WordClass == 9 && Left(Tr(0), 6) == "to be " && EndsWith(Sr(0), "n") &&
                     tagR(-2) == "g1")) {
    return AppendAndLeave("88");
  }
  // 13: "to the town" + "towards": given up.
  if (Given(CodesEndWith("01")) && GATED(Misses(-2) || WordIs("towards"), "13", CodesEndWith("01") && Tr(0) == "towards" && BeginsWith(Tr(-2), "to ") &&
                                                  !BeginsWith(Tr(-2), "to be "))) {
    TI = TI - 2;
    return kLeave;
  }
  // 14: a prepositional noun + "Matti Virtanen": one name.
  if (Below(WordClass, 3) && Given(CodesEndWith("01")) &&
      GATED(slots.Misses(0) || slots.SourceMisses(1) || slots.Misses(-2) || slots.SourceMisses(0) || slots.SourceMisses(2) || (CodesEnd("01") && ClassBelow(3) && PendingIs("")), "14", CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0 && Sr(1) == " " &&
                     tagR(-2) == "pr" && BeginsWithCapital(Sr(0)) && BeginsWithCapital(Sr(2)))) {
    AssembleProperNamePhrase();
  }
  // 15: a noun + "kaikki": the noun is absorbed.
  if (Given(CodesEndWith("01")) && RULE("15", CodesEndWith("01") && LCaseIn(Sr(0), kQuantifiers)))
    SetCodeR(-2, "88");
  // 16: "in the house" + "cat": "cat in the house", absorbed. An address,
  //     a path or a code after the phrase names its noun and stays after
  //     it ("kansioon ~/koti": "to the folder ~/koti"). An object pronoun
  //     a verb's government left bare is no phrase: "Hän kysyi minulta
  //     tietä." -- "He asked me the way". Nor is a receiver with its
  //     owner's word and no preposition: "Annoin \xE4idilleni kukkia ja
  //     suklaata." -- "I gave my mother flowers and chocolate" (was "gave
  //     flowers and chocolate my mother").
  if (Below(WordClass, 3) && Given(CodesEndWith("01")) &&
      GATED(slots.Misses(0) || slots.Misses(-2) || (CodesEnd("01") && ClassBelow(3) && PendingIs("")), "16", CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0 && tagR(-2) == "pr" && !HoldsNonWordMark(Sr(0)) && !IsObjectPronoun(Tr(-2)) &&
                    !InList(FirstWordOf(Tr(-2)), " my your his her its our their "))) {
    Capitalise();
    Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    SetTagR(-2, "  ");
    return kLeave;
  }
  if (Is(WordClass, 9)) {
    // 17: "impact on" + "to be ...": "seem".
    if (Given(CodesEndWith("03")) &&
        GATED(slots.Misses(0) || slots.SourceMisses(0) || (slots.WordBegins("to be ") && CodesEnd("03") && ClassIs(9)), "17", CodesEndWith("03") && WordClass == 9 && BeginsWith(Tr(0), "to be ") && EndsWith(Sr(0), "n"))) {
      for (const auto& row : kSeem) {
        if (Holds(Tr(-2) == row[0])) Tr(-2) = row[1];
      }
    }
    // 18: "to be a teacher" + "opettajaksi": one slot.
    if (Given(CodesEndWith("01")) && GATED(SourceMisses(0) || Misses(-2) || WordBegins("to be "), "18", CodesEndWith("01") && WordClass == 9 && BeginsWith(Tr(0), "to be ") &&
                                                    EndsWith(Sr(0), "ksi") && BeginsWith(Tr(-2), "to be "))) {
      Tr(0) = Replace(Tr(0), "to be ", "");
      MergeIntoPrevious();
      return kLeave;
    }
  }
  if (Above(TI, 2)) {
    // 19: "going to " + "to be ...": the first "to" goes.
    if (Given(TI > 2) && GATED(Misses(-2) || WordBegins("to be "), "19", TI > 2 && BeginsWith(Tr(0), "to be ") && EndsWith(Tr(-2), "to "))) DropDoubledTo();
    // 20: "going to " with "to be" pending: the first "to" goes.
    if (Given(TI > 2) && GATED(Misses(-2) || PendingIs("to be"), "20", TI > 2 && PendingWord == "to be" && EndsWith(Tr(-2), "to "))) DropDoubledTo();
    // 21: "to" then "from" across punctuation: "to" not carried.
    if (Given(TI > 2) && GATED(Misses(-1) || PendingIs("from"), "21", TI > 2 && PreviousPendingWord == "to" && PendingWord == "from" && Tr(-1) != " ")) {
      PreviousPendingWord = "";
    }
  }
  // 22: "olleessa" before an inessive: given up.
  if (GATED(slots.SourceMisses(2) || enfi::SourceSlotIs(0, "olleessa"), "22", Sr(0) == "olleessa" && EndsInOneOf(Sr(2), " ssa ss\xE4 ", 3))) {
    TI = TI - 2;
    return kLeave;
  }
  // 23: "its" for a plural owner: "their".
  if (GATED(slots.Misses(0) || TextIs(SubjectPossessive, "their"), "23", SubjectPossessive == "their" && Contains(Tr(0), " its "))) Tr(0) = Replace(Tr(0), " its ", " their ");
  // 24: "kotiin" read as "to the home": "home".
  if (GATED(slots.Misses(0) || slots.WordIs("to the home"), "24", LastCode() != "01" && Tr(0) == "to the home")) {
    Tr(0) = "home";
    WordClass = 8;
  }
  // 25: "ulkomaan": a modifier.
  if (GATED(slots.WordIs("foreign"), "25", Tr(0) == "foreign" && LowerIs(TypedSourceWord, "ulkomaan"))) WordClass = 5;
  // 26: the source token as typed.
  if (RULE("26", !Contains(TypedSourceWord, " "))) Sr(0) = TypedSourceWord;
  // 27: "no": a negation.
  if (GATED(slots.WordIs("no"), "27", Tr(0) == "no")) WordClass = 78;
  // 28: "female": her.
  if (GATED(slots.WordIs("female"), "28", Tr(0) == "female")) SubjectPossessive = "her";
  // 29: "saavat": the verb "get".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("get"), "29", Tr(0) == "get" && Sr(0) == "saavat")) WordClass = 3;
  // 30: a prepositional noun + "connects": "is connected".
  if (GATED(slots.WordIs("connects") && (slots.Misses(0) || (NumBelow(PreviousWordClass, 3) && TextIsNot(PreviousPendingWord, ""))), "30", Tr(0) == "connects" && PreviousWordClass < 3 && PreviousPendingWord != "")) {
    PendingWord = "is";
    Tr(0) = "connect";
    WordClass = 3;
    Tense = 2;
  }
  // 31: "Suomen" + "prime minister": one slot, the word in hand.
  if (Given(CodesEndWith("01")) &&
      GATED(slots.Misses(0) || slots.Misses(-2) || CodesEnd("01"), "31", CodesEndWith("01") && Right(Tr(0), 8) == "minister" && PluralFlag == 0 && tagR(-2) == "g1")) {
    MergeIntoPrevious();
    DropCodes();
    SetTagR(0, "  ");
    G(0) = 0;
  }
  return kGoOn;
}
bool PrepositionPhrasesLastFixes() { return PARLENTO_RUN_BLOCK(PrepositionPhrasesLastFixesBody); }

}  // namespace parlento::stage06
