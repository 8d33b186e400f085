// Twelfth stage, last block: a noun after a capitalised genitive takes
// "'s" ("Matin talossa": "in Matti's house"), a comparative joins the word
// before with " than ", a postposition goes in front of its noun ("talon
// alla": "under the house"), codes after verbs, possessives and genitives
// are settled, his/her follow the given-name lists, and some words and
// phrases are put right ("saako", "lähellä", "could be", "year old").
#include "rules_fi_en/stage12/stage12.h"

#define PARLENTO_RULE_GROUP "fi-en.stage12.names-postpositions"

namespace parlento::stage12 {
namespace {

// 26 to 28: complete phrases by their target word.
struct PhraseRow {
  core::RuleSite site;
  const char* gloss;
  Tri (*also)();        // the rest of the rule's test
  const char* becomes;  // null: stays
  const char* tag;      // null: none
  const char* code;
};
PhraseRow kPhrases[] = {
    // "kiinni muiden": "dependant on others".
    {RULE_ROW("26"), "closed", [] { return Sr(0) == "kiinni" && Sr(2) == "muiden"; }, "dependant on", nullptr, "88"},
    {RULE_ROW("27"), "from here", [] { return Tri(true); }, nullptr, "pr", "05"},
    {RULE_ROW("28"), "left without", [] { return Tri(true); }, nullptr, nullptr, "88"},
};

}  // namespace

PARLENTO_BLOCK_TWICE
bool NamesPostpositionPhrasesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num n;
  Text word;

  // 1: "talossa Helsingissä": the capitalised noun with the same preposition.
  if (GATED(ClassBelow(3) && CodesEnd("01"), "1",
            CodesEndWith("01") && WordClass < 3 && PreviousPendingWord != "" && PendingWord == PreviousPendingWord)) {
    if (Holds(BeginsWithSmall(Tr(-2)) && BeginsWithCapital(Sr(0)))) {
      ApplySourceCapitalisation();
      Tr(0) = PendingWord + " " + Tr(0);
      return FinishTagged("01", "pr");
    }
  }
  // 2: a held word goes after the noun an adjective follows.
  if (GATED(ClassIs(5) && CodesEnd("01"), "2", CodesEndWith("01") && WordClass == 5 && DeferredWord != "")) {
    Tr(-2) = Tr(-2) + " " + DeferredWord + ",";
    DeferredWord = "";
    DeferredVerb = "";
  }
  // 3: "in the house" after "in old": one phrase.
  if (GATED(ClassIs(9) && CodesEnd("05"), "3",
            CodesEndWith("05") && WordClass == 9 && PreviousPendingWord != "" && Contains(Tr(0), " "))) {
    n = Len(PreviousPendingWord) + 1;
    if (Holds(Left(Tr(0), n) == PreviousPendingWord + " ")) {
      StripArticleAndToBe();
      JoinBack();
      SetCodeR(-2, "01");
      return kLeave;
    }
  }
  // 4: "Matin talossa": "in Matti's house".
  n = 0;
  if (ClassBelow(3) || ClassIs(5)) n = 1;
  if (GATED(CodesEnd("01") && !PendingIs("") && (ClassBelow(3) || ClassIs(5)), "4",
            CodesEndWith("01") && n == 1 && PendingWord != "")) {
    if (Holds(BeginsWithCapital(Tr(-2)) && G(-2) > 0)) {
      GATE(NumAbove(PluralFlag, 0))
      if (Holds(PluralFlag > 0)) MakeSForm();
      Tr(-2) = PendingWord + " " + Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 2;
      SetTagR(0, "pr");
      G(0) = 0;
      return kLeave;
    }
  }
  // 5: the source word and its form as the dictionary has them, for the later rules.
  STEP("5");
  LookedUpForm = DictionaryHeadword;
  Sr(0) = TypedSourceWord;
  GATE(TextIsNot(DeferredWord, "") && TextIsNot(DeferredVerb, ""))
  if (Holds(DeferredWord != "" && DeferredVerb != "")) DeferredVerb = "";
  // 6: a numeral tag one place right of its word is put back.
  if (GATED(ClassIs(5) && PendingIs(""), "6",
            PendingWord == "" && WordClass == 5 && G(0) == 0 && Val(Tr(0)) > 0 && TagsFrom(0, " Nu"))) {
    MidSet(TargetTags, TI, 3, "Nu ");
    return AppendAndLeave("05");
  }
  // 7: a given name sets the subject's possessive; a name before a capitalised word is assembled.
  n = 0;
  if (RULE("7", lowered_female_names.Holds(Tr(0), FinnishFemaleNames) || lowered_male_names.Holds(Tr(0), FinnishMaleNames))) {
    if (Holds(lowered_female_names.Holds(Tr(0), FinnishFemaleNames))) {
      n = 1;
      SubjectPossessive = "her";
    }
    if (Holds(lowered_male_names.Holds(Tr(0), FinnishMaleNames))) {
      n = 1;
      SubjectPossessive = "his";
    }
    if (Holds(n == 1 && Sr(1) == " " && BeginsWithCapital(Sr(2)))) AssembleProperNamePhrase();
  }
  // 8: "in the house" before "in the garden": the noun joins the phrase with its preposition.
  if (GATED(ClassBelow(3) && !PendingIs(""), "8",
            PendingWord != "" && TI > 2 && PreviousWordClass != 3 && WordClass < 3)) {
    n = Len(PendingWord) + 1;
    word = LCase(Left(Tr(-2), n));
    if (Holds(word == PendingWord + " ")) {
      ApplySourceCapitalisation();
      JoinBack();
      PendingWord = "";
      return MarkAndLeave("01");
    }
  }
  // 9: the pending word is the possessive before it.
  if (GATED(ClassBelow(3) && CodesEnd("98") && !PendingIs(""), "9",
            CodesEndWith("98") && WordClass < 3 && PendingWord != "")) {
    if (Holds(Tr(-2) == PendingWord)) PendingWord = "";
  }
  // 10: "ei ole tehty": "is not done".
  if (GATED(ClassIs(3) && CodesEnd("78") && NumIs(Tense, 2) && PendingIs("is"), "10",
            CodesEndWith("78") && WordClass == 3 && Tense == 2 && PendingWord == "is")) {
    MakePastForm();
    Tr(0) = "is not " + Tr(0);
    Tr(-2) = "";
    SetCodeR(-2, "88");
    return kLeave;
  }
  // 11: "could be" before a verb: "could be done".
  if (GATED(ClassIs(3), "11", TI > 2 && WordClass == 3 && Sr(0) == LookedUpForm)) {
    if (Holds(Tr(-2) == "could be")) {
      Tense = 2;
      MakePastForm();
      return AppendAndLeave("03");
    }
  }
  // 12: "mahdollisuus tehdä": "to do" after a noun in -uus/-yys.
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "12",
            TI > 1 && Tense == 0 && PendingWord == "" && DeferredWord == "" && PreviousWordClass < 3 && WordClass == 3 &&
                Sr(0) == LookedUpForm)) {
    if (Holds(Tr(-1) == " " && InList(Right(Sr(-2), 3), " uus yys "))) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 13: "suomalaisen uuden": two genitive modifiers in one slot.
  if (GATED(ClassIs(5) && CodesEnd("05"), "13", CodesEndWith("05") && WordClass == 5 && G(0) > 0)) {
    if (Holds(tagR(-2) == "g1")) {
      JoinBack();
      GATE(TextEnds(LookedUpForm, "inen"))
      if (Holds(Right(LookedUpForm, 4) == "inen")) SetCodeR(0, "01");
      return kLeave;
    }
  }
  // 14: "hänen talossaan": the possessive and the noun in one slot, in hand.
  if (GATED(ClassBelow(3) && CodesEnd("98") && !PendingIs(""), "14",
            CodesEndWith("98") && WordClass < 3 && PendingWord != "")) {
    JoinBack();
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 2);
  }
  // 15: the held verb becomes the held word.
  if (GATED(TextIsNot(DeferredVerb, ""), "15", TI > 2 && DeferredVerb != "" && Len(DeferredWord) < 4)) {
    DeferredWord = DeferredVerb;
    DeferredVerb = "";
  }
  // 16: a postposition.
  if (RULE("16", InSharedList(postpositions_list, Sr(0), PostpositionList))) WordClass = 81;
  // 17: "to buy house": "to buy the house".
  if (GATED(ClassBelow(3) && CodesEnd("03"), "17", CodesEndWith("03") && WordClass < 3 && Sr(0) == LookedUpForm)) {
    if (Holds(Left(Tr(-2), 3) == "to ")) {
      Tr(0) = "the " + Tr(0);
      return AppendAndLeave("01");
    }
  }
  // 18: a possessive. The rule list has "you" for "your" in its list.
  if (GATED(ClassIs(9), "18", WordClass == 9 && InList(Tr(0), " my your our their his her its "))) WordClass = 98;
  // 19: the possessive already among the pending words: its slot is emptied.
  if (GATED(CodesEnd("98") && !PendingIs(""), "19", CodesEndWith("98") && PendingWord != "")) {
    if (Holds(Contains(PendingWord, " " + Tr(-2)))) Tr(-2) = "";
  }
  // 20: a complete word after "as ...": the modifier is absorbed.
  if (GATED(ClassIs(9) && CodesEnd("05"), "20", CodesEndWith("05") && PreviousPendingWord == "as" && WordClass == 9)) {
    SetCodeR(-2, "88");
  }
  // 21: "Saako ...": "can ... get".
  if (GATED(slots.WordIs("can"), "21", Tr(0) == "can" && LowerIs(Sr(0), "saako"))) DeferredWord = "get";
  // 22: "parin talon": "a couple of houses".
  if (GATED(ClassBelow(3) && CodesEnd("05"), "22", CodesEndWith("05") && WordClass < 3 && G(0) > 0)) {
    if (Holds(tagR(-2) == "g1")) {
      if (Holds(Tr(-2) == "couple")) PluralFlag = 1;
      if (Holds(Left(Tr(-2), 4) == "the ")) {
        Tr(-2) = RemoveWords(Tr(-2), "the ");
        Tr(-2) = "a " + Tr(-2) + " of";
      }
      ApplySourceCapitalisation();
      JoinBack();
      return MarkAndLeave("01");
    }
  }
  // 23: a genitive after a noun and a verb, before a case-marked word.
  if (GATED(ClassBelow(3) && CodesEnd("0103"), "23",
            CodesEndWith("0103") && WordClass < 3 && G(0) > 0 && InList(Right(Sr(2), 3), CaseEndingList))) {
    GATE(NumBelow(PreviousTense, 2))
    if (Holds(PreviousTense < 2)) {
      SetCodeR(-2, "88");
      ApplySourceCapitalisation();
      return FinishTagged("01", "g1");
    }
  }
  // 24: "tulevat" after an absorbed word: complete.
  if (GATED(ClassIs(3) && CodesEnd("88") && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && PendingIs(""), "24",
            CodesEndWith("88") && WordClass == 3 && Tense == 0 && PluralFlag == 0 && PendingWord == "")) {
    if (Holds(InList(Right(Sr(0), 3), " vat v\xE4t "))) return AppendAndLeave("03");
  }
  // 25: " her " of a male subject: " his ".
  if (GATED(slots.WordHolds(" her "), "25", Contains(Tr(0), " her ") && SubjectPossessive == "his")) {
    Tr(0) = ReplaceWords(Tr(0), " her ", " his ");
  }
  // 26 to 28: complete phrases.
  for (PhraseRow& r : kPhrases) {
    if (core::FireGated(r.site, slots.WordIs(r.gloss), [&] { return Tr(0) == r.gloss && r.also(); })) {
      if (r.becomes) Tr(0) = r.becomes;
      if (r.tag) SetTagR(0, r.tag);
      return AppendAndLeave(r.code);
    }
  }
  // 29: "to have ..." after a genitive: complete.
  if (GATED(slots.Misses(0) || (CodesEnd("8801") && slots.WordBegins("to have ")), "29",
            CodesEndWith("8801") && Left(Tr(0), 8) == "to have ")) {
    if (Holds(G(-2) > 0)) return AppendAndLeave("88");
  }
  // 30: "on ..." after a postposition phrase: a prepositional noun.
  if (GATED(slots.Misses(0) || (ClassIs(9) && CodesEnd("88") && slots.WordBegins("on ")), "30",
            CodesEndWith("88") && Left(Tr(0), 3) == "on " && PreviousWordClass == 81 && WordClass == 9)) {
    return FinishTagged("01", "pr");
  }
  // 31: "5 year old tekee": "doing".
  if (GATED(ClassIs(3) && CodesEnd("01"), "31", CodesEndWith("01") && WordClass == 3 && Sr(0) == LookedUpForm)) {
    if (Holds(Contains(Tr(-2), "year old "))) {
      MakeIngForm();
      return AppendAndLeave("03");
    }
  }
  // 32: "isompi talo": "bigger than the house", the slot in hand.
  if (GATED(ClassIs(5) && CodesEnd("05"), "32",
            CodesEndWith("05") && WordClass == 5 && Right(PreviousLookedUpForm, 3) == "mpi")) {
    StripArticles(TargetIndex);
    Tr(-2) = Tr(0) + " than " + Tr(-2);
    TI = TI - 2;
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 2);
  }
  // 33: a postposition after punctuation is a phrase.
  if (GATED(ClassIs(81), "33", TI > 2 && WordClass == 81)) {
    if (Holds(Tr(-1) != " ")) WordClass = 8;
  }
  // 34: "Mitä voin ...?": "What can ...".
  if (GATED(slots.WordIs("can"), "34", TI > 2 && Tr(0) == "can" && S(SourceTokenCount) == "?")) {
    if (Holds(InList(T(1), " what where when why how "))) {
      T(1) = T(1) + " can";
      TI = TI - 2;
      return kLeave;
    }
  }
  // 35: a capitalised word left as typed: a name.
  if (RULE("35", BeginsWithCapital(Sr(0)) && Val(Tr(0)) == 0 && Tr(0) == LCase(Sr(0)))) AssembleProperNamePhrase();
  // 36: "työntekijän palkitsemisen": "the worker's rewarding". A plural
  // owner takes "'" ("workers'"), not a second "s".
  if (GATED(ClassBelow(3) && CodesEnd("01"), "36",
            CodesEndWith("01") && WordClass < 3 && G(0) > 0 && Right(Sr(0), 5) == "misen")) {
    if (Holds(PluralSubject == 0))
      Tr(-2) = Tr(-2) + "'s";
    else
      Tr(-2) = Tr(-2) + "'";
    ApplySourceCapitalisation();
    JoinBack();
    return kLeave;
  }
  // 37: a genitive after a noun with a preposition.
  if (GATED(CodesEnd("01"), "37", CodesEndWith("01") && G(0) > 0 && PreviousPendingWord != "")) {
    G(0) = 1;
    return FinishTagged("01", "g1");
  }
  // 38: a genitive after a verb.
  if (GATED(ClassBelow(3) && CodesEnd("03"), "38",
            CodesEndWith("03") && WordClass < 3 && G(0) > 0 && DeferredWord == "")) {
    ApplySourceCapitalisation();
    return FinishTagged("01", "g1");
  }
  // 39: "talo lähellä": "near" as a modifier.
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("near")), "39",
            CodesEndWith("01") && Tr(0) == "near" && Sr(0) == "l\xE4hell\xE4")) {
    if (Holds(G(-2) == 0)) WordClass = 5;
  }
  // 40: "going olevat": "gone", "olevat" consumed.
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("going")), "40",
            CodesEndWith("01") && PreviousPendingWord != "" && Tr(0) == "going" && Sr(2) == "olevat")) {
    SI = SI + 2;
    WordClass = 3;
    Tense = 2;
    return FinishTagged("03", "pp");
  }
  // 41: "talon alla": "under the house"; "Helsingin alla": "under Helsinki".
  if (GATED(ClassIs(81) && CodesEnd("01"), "41", CodesEndWith("01") && WordClass == 81)) {
    if (Holds(BeginsWithSmall(Tr(-2))))
      word = " the ";
    else
      word = " ";
    PutBeforeNoun(word);
    CommaAfterWord();
    return kLeave;
  }
  return kGoOn;
}
bool NamesPostpositionPhrases() { return PARLENTO_RUN_BLOCK(NamesPostpositionPhrasesBody); }

}  // namespace parlento::stage12
