// Fourteenth stage, third block: genitives built with "to have" and "'s",
// the current word merged into the slot before it (a by-phrase, a "to be"
// infinitive, a noun with its article, a prepositional phrase, the genitive
// phrases of MergeGenitivePhrase), the frames "there is still" and "there
// is no" ("Talossa ei ole ketään": "there is no one in the house"), titles
// before names, dates, perfect and negated auxiliaries, "her" and "she"
// from words for women, and word-specific glosses.
#include "rules_fi_en/stage14/stage14.h"

#define PARLENTO_RULE_GROUP "fi-en.stage14.genitives"

namespace parlento::stage14 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// 23, 24, 34 and 38: a Finnish name that is also a common noun, told by
// the initial of the source word: the gloss of the noun becomes the name
// ("Toivo tuli": "Toivo came", not "Hope came"), or the name kept as typed
// becomes the noun ("kivi" left untranslated: "stone").
struct NameNounRow {
  core::RuleSite site;
  const char* initial;  // Left(S(SI), 1)
  const char* word;     // T(TI)
  const char* becomes;
};
NameNounRow kNamesForGlosses[] = {
    {RULE_ROW("23"), "T", "hope", "Toivo"},
    {RULE_ROW("24"), "O", "luck", "Onni"},
};
NameNounRow kSurnameAsNoun = {RULE_ROW("34"), "k", "kivi", "stone"};
NameNounRow kNounAsSurname = {RULE_ROW("38"), "K", "stone", "Kivi"};
// 33: a common noun that is also a given name, kept untranslated at the
// start of a sentence ("Tuuli puhaltaa": "The wind blows").
NameNounRow kGivenNameAsNoun = {RULE_ROW("33"), nullptr, "Tuuli", "wind"};

bool NameNoun(NameNounRow& r) {
  if (!WordIs(r.word)) return false;
  return core::Fire(r.site, Left(Sr(0), 1) == r.initial && Tr(0) == r.word);
}

PARLENTO_BLOCK_TWICE
bool TitlesAndGenitivesBody() {
  const SlotBounds slots;
  // 1: after a "to have" word the verb is a past participle.
  if (GATED(CodesEnd("0103") && PreviousPendingWord.str() == "to have", "1",
            CodesEndWith("0103") && PreviousPendingWord == "to have"))
    SetTagR(-2, "pp");
  // 2: a "to have" participle before a genitive is an adjective.
  if (GATED(CodesEnd("0103") && ClassBelow(3), "2", CodesEndWith("0103") && WordClass < 3 && G(0) > 0)) {
    if (RULE("2a", Left(Tr(-2), 8) == "to have ")) {
      Tr(-2) = Replace(Tr(-2), "to have ", "");
      SetCodeR(-2, "05");
      SetTagR(-2, "g1");
      G(-2) = 1;
    }
  }
  // 3: "presidentti Niinistölle": "to president Niinistö".
  if (GATED(slots.SourceMisses(1) || PendingIs(""), "3",
            InSharedList(title_list, Sr(0), TitleList) && Sr(1) == " " && PendingWord == "")) {
    if (RULE("3a", BeginsWithCapital(Sr(2)) && Val(Sr(2)) == 0)) {
      StageText = Tr(0);
      AssembleProperNamePhrase();
      StageText3 = " the ";
      if (Holds(BeginsWithCapital(Tr(0)))) StageText3 = " ";
      if (RULE("3b", Tr(0) != StageText && PendingWord != "")) {
        Tr(0) = PendingWord + StageText3 + Tr(0);
        return AppendAndLeave("88");
      }
    }
  }
  // 4: "kolme taloutta": "three homes".
  if (GATED(ClassBelow(3), "4", TI > 2 && WordClass < 3)) {
    if (GATED(slots.Misses(-2) || slots.Misses(0) || slots.SourceMisses(0) || slots.WordIs("economy"), "4a", tagR(-2) == "Nu" && Tr(0) == "economy" && Sr(0) == "taloutta")) {
      Tr(0) = "home";
      PluralFlag = 1;
    }
  }
  // 5: "without" before a noun is a modifier.
  if (GATED(PendingIs("") && ClassBelow(3), "5", G(0) == 0 && PendingWord == "" && TI > 2 && WordClass < 3)) {
    if (RULE("5a", LowerIs(Tr(-2), "without"))) SetCodeR(-2, "05");
  }
  // 6: a genitive after a word in "'s" or "' ": that word is absorbed.
  if (GATED(CodesEnd("01"), "6", CodesEndWith("01") && G(0) > 0)) {
    if (RULE("6a", Contains(Tr(-2), "' "))) SetCodeR(-2, "88");
    if (RULE("6b", Contains(Tr(-2), "'s  "))) SetCodeR(-2, "88");
  }
  // 7: "Pekan uusi": "Pekka's new".
  if (GATED(CodesEnd("8801") && ClassIs(5), "7", CodesEndWith("8801") && WordClass == 5)) {
    StageText = "'s";
    GATE(NumAbove(PluralSubject, 0))
    if (Holds(PluralSubject > 0)) StageText = "'";
    if (RULE("7a", BeginsWithCapital(Tr(-2)) && tagR(-2) == "g1" && Tr(-1) == " ")) {
      Tr(-2) = Tr(-2) + StageText + " " + Tr(0);
      TI = TI - 2;
      DropCodes(1);
    }
    if (GATED(!PendingIs(""), "7b", PendingWord != "")) {
      Tr(0) = PendingWord + " " + Tr(0);
      SetTagR(0, "pr");
      return AppendAndLeave("05");
    }
  }
  // 8: "odottaa" before a noun: "wait for".
  if (GATED(CodesEnd("03") && ClassBelow(3) && PendingIs(""), "8",
            CodesEndWith("03") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
    if (RULE("8a", InList(Tr(-2), " wait waits waited waiting "))) Tr(-2) = Tr(-2) + " for";
  }
  // 9 and 10: "jätti" glossed "giant": "left".
  if (GATED(CodesEnd("01") && slots.WordIs("giant"), "9", CodesEndWith("01") && Tr(0) == "giant" && Sr(0) == "j\xE4tti")) {
    Tr(0) = "left";
    return FinishTagged("03", "pt");
  }
  if (GATED(CodesEnd("01") && ClassIs(5), "10", CodesEndWith("01") && WordClass == 5)) {
    if (RULE("10a", Left(Sr(-2), 1) == "j" && Tr(-2) == "giant")) Tr(-2) = "left";
  }
  // 11: "Talossa on yhä valoa": "there is still light in the house".
  if (GATED(ClassHistory.str() == "01", "11",
            ClassHistory == "01" && SourceTokenCount > 5)) {
    if (RULE("11a", Sr(1) == " " && S(SourceTokenCount - 3) == "yh\xE4" && S(SourceTokenCount - 1) == "on")) {
      if (RULE("11b", tag(1) == "  ")) {
        T(1) = "there is still " + T(1);
        S(SourceTokenCount - 3) = "";
        S(SourceTokenCount - 1) = "";
      }
    }
  }
  // 12: a noun before "- ja": the word before it is absorbed.
  if (GATED(slots.SourceMisses(2) || (CodesEnd("01") && ClassBelow(3)), "12",
            CodesEndWith("01") && Sr(1) == "- " && Sr(2) == "ja" && WordClass < 3))
    SetCodeR(-2, "88");
  // 13: a noun before a postposition finishes at once.
  if (GATED(slots.SourceMisses(2) || (CodesEnd("01") && PendingIs("") && ClassBelow(3)), "13",
            CodesEndWith("01") && Sr(1) == " " && PendingWord == "" && WordClass < 3 && G(0) == 0 &&
                InSharedList(postpositions_list, Sr(2), PostpositionList))) {
    if (RULE("13a", G(-2) == 0)) return CapitaliseAndFinish("01");
  }
  // 14 and 15: after a comma, the untagged word before is absorbed.
  if (GATED(!PendingIs("") && ClassBelow(3), "14", PendingWord != "" && TI > 2 && WordClass < 3)) {
    if (RULE("14a", tagR(-2) != "pr" && Tr(-1) == ", ")) SetCodeR(-2, "88");
  }
  if (GATED(ClassIs(9), "15", WordClass == 9 && TI > 2)) {
    if (RULE("15a", tagR(-2) != "pr" && Tr(-1) == ", ")) SetCodeR(-2, "88");
  }
  // 16: "talo, rakentamalla": the by-phrase goes first.
  if (GATED(CodesEnd("01") && slots.WordBegins("by ") && slots.WordEnds("ing"), "16",
            Left(Tr(0), 3) == "by " && Right(Tr(0), 3) == "ing" && CodesEndWith("01"))) {
    Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    Sr(1) = ", ";
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 17: "käydä kimppuun" with "attack" held back: the postposition goes.
  if (RULE("17", S(SourceTokenCount - 1) == "kimppuun" && DeferredWord == "attack")) S(SourceTokenCount - 1) = "";
  // 18: "Kylmää ei ole": "there is no cold".
  if (GATED(NumIs(TI, 1) && ClassIs(5) && PendingIs(""), "18",
            TI == 1 && SourceTokenCount > 3 && WordClass == 5 && G(0) == 0 && PendingWord == "")) {
    if (RULE("18a", S(SourceTokenCount - 3) == "ei" && S(SourceTokenCount - 1) == "ole" && SourceTokenCount > 4)) {
      Tr(0) = "there is no " + Tr(0);
      S(SourceTokenCount - 1) = "";
      S(SourceTokenCount - 3) = "";
    }
  }
  // 19: "years" before an adjective is absorbed.
  if (GATED(ClassIs(5), "19", WordClass == 5 && TI > 2)) {
    if (RULE("19a", Right(Tr(-2), 5) == "years")) SetCodeR(-2, "88");
  }
  // 20: two capitalised words: a name.
  if (GATED(slots.SourceMisses(2) || ClassBelow(3), "20",
            BeginsWithCapital(Sr(0)) && BeginsWithCapital(Sr(2)) && Val(Sr(2)) == 0 && WordClass < 3 && TI > 2)) {
    AssembleProperNamePhrase();
    if (GATED(ClassIs(8), "20a", WordClass == 8 && TI == 1)) return AppendAndLeave("88");
  }
  // 21: "to be" after "to": a comma between.
  if (GATED(slots.WordBegins("to be ") && CodesEnd("01"), "21", Left(Tr(0), 6) == "to be " && CodesEndWith("01"))) {
    if (RULE("21a", Left(Tr(-2), 3) == "to ")) {
      Tr(-1) = ", ";
      return AppendAndLeave("88");
    }
  }
  // 22: "toukokuun 5.": "May 5".
  if (GATED(slots.SourceMisses(2) || ClassBelow(3), "22", Val(Sr(2)) > 0 && WordClass < 3 && G(0) > 0)) {
    if (RULE("22a", InSharedList(calendar_words_list, Tr(0), CalendarWords))) {
      Tr(0) = Tr(0) + " " + Sr(2);
      SI = SI + 2;
    }
  }
  // 23 and 24: a name glossed as a common noun.
  for (NameNounRow& r : kNamesForGlosses)
    if (NameNoun(r)) Tr(0) = r.becomes;
  return kGoOn;
}
bool TitlesAndGenitives() { return PARLENTO_RUN_BLOCK(TitlesAndGenitivesBody); }

PARLENTO_BLOCK_TWICE
bool WordChoicesAndPerfectsBody() {
  const SlotBounds slots;
  // 25: "kolme vanhemmasta": "of parents".
  if (GATED(slots.WordIs("older") && SourceIs("vanhemmasta"), "25",
            Sr(0) == "vanhemmasta" && TI > 2 && Tr(0) == "older")) {
    if (RULE("25a", tagR(-2) == "Nu")) {
      Tr(0) = "of parents";
      return AppendAndLeave("88");
    }
  }
  // 26: " person " inside a noun phrase goes.
  if (GATED(slots.WordHolds(" person ") && ClassBelow(3), "26", Contains(Tr(0), " person ") && WordClass < 3))
    Tr(0) = Replace(Tr(0), " person ", " ");
  // 27: "uimassa" after a noun: "is swimming".
  if (GATED(ClassIs(3) && CodesEnd("01") && IngFormFlag.value() > 0, "27",
            InList(Right(Sr(0), 5), " massa m\xE4ss\xE4 ") && IngFormFlag > 0 && WordClass == 3 && CodesEndWith("01"))) {
    MakeIngForm();
    StageText = "are ";
    GATE(NumIs(PluralSubject, 0))
    if (Holds(PluralSubject == 0)) StageText = "is ";
    if (RULE("27a", LCaseIn(Tr(-2), " women "))) StageText = "are ";
    Tr(0) = StageText + Tr(0);
    return AppendAndLeave("88");
  }
  // 28: "do not" before a perfect: "have not".
  if (GATED(NumIs(Tense, 2) && ClassIs(3), "28", Tense == 2 && WordClass == 3 && TI > 4)) {
    if (RULE("28a", Tr(-4) == "do not")) Tr(-4) = "have not";
    if (RULE("28b", Tr(-4) == "did not")) Tr(-4) = "had not";
    if (RULE("28c", Tr(-4) == "does not")) Tr(-4) = "has not";
  }
  // 29: a prepositional phrase: the prepositional noun finisher.
  if (GATED(ClassIs(9) && slots.WordHolds(" ") && !slots.WordBegins("to be "), "29",
            Contains(Tr(0), " ") && Left(Tr(0), 6) != "to be " && WordClass == 9)) {
    StageValue = InText(Tr(0), " ");
    if (RULE("29a", Contains(PrepositionList, " " + Left(Tr(0), StageValue)) || Left(Tr(0), 5) == "with "))
      FinishPrepositionalNoun(WordDoneFlag);
    if (GATED(NumAbove(WordDoneFlag, 0), "29b", WordDoneFlag > 0)) return kLeave;
  }
  // 30: "can be" is an auxiliary.
  if (GATED(slots.WordIs("can be") && PendingIs(""), "30", Tr(0) == "can be" && PendingWord == "")) WordClass = 95;
  // 31: "talossa isän kanssa": the phrase, the noun and the place in one slot.
  if (GATED(CodesEnd("0101") && ClassIs(81), "31", CodesEndWith("0101") && WordClass == 81)) {
    if (RULE("31a", TagsFrom(-4, "pr  "))) {
      StageText = " the ";
      if (Holds(BeginsWithCapital(Tr(-2)))) StageText = " ";
      Tr(-4) = Tr(0) + StageText + Tr(-2) + JoiningBlank(Tr(-3)) + Tr(-4);
      TI = TI - 4;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
      ClearTagsR(0, "    ");
      return kLeave;
    }
  }
  // 32: after a comma, a prepositional noun before loses its tag.
  if (GATED(CodesEnd("01") && ClassBelow(3) && PendingIs(""), "32",
            CodesEndWith("01") && WordClass < 3 && PendingWord == "")) {
    if (RULE("32a", tagR(-2) == "pr" && Tr(-1) != " ")) SetTagR(-2, "  ");
  }
  // 33 and 34: a name left untranslated that is a common noun.
  if (Is(TI, 1) && slots.WordIs(kGivenNameAsNoun.word) &&
      core::Fire(kGivenNameAsNoun.site, TI == 1 && Tr(0) == kGivenNameAsNoun.word))
    Tr(0) = kGivenNameAsNoun.becomes;
  if (NameNoun(kSurnameAsNoun)) Tr(0) = kSurnameAsNoun.becomes;
  // 35 and 36: "mother", "wife": "her".
  if (GATED(slots.WordEnds("mother"), "35", Right(Tr(0), 6) == "mother")) SubjectPossessive = "her";
  if (GATED(slots.WordEnds(" wife"), "36", Right(Tr(0), 5) == " wife")) SubjectPossessive = "her";
  // 37: "was" before a verb after a plural subject: "were".
  if (GATED(CodesEnd("01") && PendingIs("was") && ClassIs(3), "37",
            CodesEndWith("01") && PendingWord == "was" && WordClass == 3 && PluralSubject > 0))
    PendingWord = "were";
  // 38: the gloss of the surname of rule 34, capitalised: the surname.
  if (NameNoun(kNounAsSurname)) Tr(0) = kNounAsSurname.becomes;
  // 39: "ei kukaan": "nobody".
  if (GATED(slots.SourceMisses(2) || (CodesEnd("78") && ClassIs(3)), "39",
            CodesEndWith("78") && Sr(2) == "kukaan" && WordClass == 3)) {
    Tr(-2) = "nobody";
    SI = SI + 2;
    SetCodeR(-2, "01");
  }
  return kGoOn;
}
bool WordChoicesAndPerfects() { return PARLENTO_RUN_BLOCK(WordChoicesAndPerfectsBody); }

PARLENTO_BLOCK_TWICE
bool MergesAndGenitivePhrasesBody() {
  const SlotBounds slots;
  // 40: two adjectives: "big beautiful" in one slot.
  if (GATED(CodesEnd("05") && PendingIs("") && ClassIs(5), "40",
            CodesEndWith("05") && PendingWord == "" && WordClass == 5 && G(0) == 0)) {
    if (RULE("40a", tagR(-2) == "  ")) {
      JoinBack();
      return kLeave;
    }
  }
  // 41: reads the separator before the word and the previous tag and
  // changes nothing: its tag test compares two characters with three.
  if (GATED(CodesEnd("01") && PendingIs("") && ClassBelow(3), "41",
            CodesEndWith("01") && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
    if (RULE("41a", Trim(Sr(-1)) != "" && tagR(-2) == "pr ")) {
      SetCodeR(-2, "88");
      SetTagR(-2, "  ");
    }
  }
  // 42: "paikkaa" glossed "place" after an untagged word: "patch up".
  if (GATED(CodesEnd("01") && slots.WordIs("place") && SourceIs("paikkaa"), "42",
            CodesEndWith("01") && Sr(0) == "paikkaa" && Tr(0) == "place")) {
    if (RULE("42a", tagR(-2) == "  ")) {
      Tr(0) = "patch up";
      WordClass = 3;
      PluralFlag = 1;
    }
  }
  // 43: a verb in its own form after an adverb in -sti: "03".
  if (GATED(CodesEnd("05") && ClassIs(3), "43", CodesEndWith("05") && Sr(0) == LookedUpForm && WordClass == 3)) {
    if (RULE("43a", Right(Sr(-2), 3) == "sti")) return AppendAndLeave("03");
  }
  // 44: a genitive after an auxiliary and an adjective.
  if (GATED(CodesEnd("9505") && ClassBelow(3), "44", CodesEndWith("9505") && WordClass < 3 && G(0) > 0)) {
    if (RULE("44a", G(-2) == 0 && tagR(-2) != "g1")) return CapitaliseAndFinish("01");
  }
  // 45: "to be" twice: one slot.
  if (GATED(PendingIs("to be"), "45", PendingWord == "to be" && TI > 2)) {
    if (RULE("45a", Left(Tr(-2), 6) == "to be ")) {
      ApplySourceCapitalisation();
      JoinBack();
      return kLeave;
    }
  }
  // 46: " am" before a participle: " have been".
  if (GATED(NumIs(Tense, 3) && ClassIs(3), "46", Left(Tr(0), 3) != "be " && Tense == 3 && WordClass == 3 && TI > 2)) {
    if (RULE("46a", Right(Tr(-2), 3) == " am")) Tr(-2) = Replace(Tr(-2), " am", " have been");
  }
  // 47: a verb in its own form after "not": "03".
  if (GATED(ClassIs(3), "47", Sr(0) == LookedUpForm && WordClass == 3 && TI > 2)) {
    if (RULE("47a", Right(Tr(-2), 4) == " not")) return AppendAndLeave("03");
  }
  // 48: "kuvaa" before a genitive: "pictures".
  if (GATED(ClassBelow(3), "48", G(0) > 0 && WordClass < 3 && TI > 2)) {
    if (RULE("48a", Sr(-2) == "kuvaa" && !Contains(Tr(-2), " "))) {
      Tr(-2) = "pictures";
      SetCodeR(-2, "03");
    }
  }
  // 49: "talossa kissa": "the cat in the house".
  if (GATED(CodesEnd("01") && PendingIs("") && ClassBelow(3) && !PreviousPendingWord.str().empty(), "49",
            CodesEndWith("01") && PendingWord == "" && WordClass < 3 && G(0) == 0 && PreviousPendingWord != "")) {
    if (RULE("49a", tagR(-2) == "pr" && Tr(-1) == " ")) {
      ChooseArticleForSlotR(0, StageText2);
      ApplySourceCapitalisation();
      if (RULE("49b", Sr(1) == " ")) return AppendAndLeave("01");
      if (RULE("49c", LowerIs(T(1), "is") && StageText2 == "the")) T(1) = "are";
      if (RULE("49d", LowerIs(T(1), "are") && StageText2 != "the")) T(1) = "is";
      Tr(-2) = StageText2 + " " + Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 50: two nouns before the word: the genitive phrase merge.
  if (GATED(CodesEnd("0101"), "50", CodesEndWith("0101"))) {
    MergeGenitivePhrase(WordDoneFlag);
    if (GATED(NumAbove(WordDoneFlag, 0), "50a", WordDoneFlag > 0)) return kLeave;
  }
  // 51 and 52: " be" and " am" before a perfect: " have".
  if (Is(Tense, 2) && Is(WordClass, 3)) {
    if (GATED(NumIs(Tense, 2) && ClassIs(3), "51", Tense == 2 && WordClass == 3 && TI > 4)) {
      if (RULE("51a", Right(Tr(-4), 3) == " be")) Tr(-4) = Replace(Tr(-4), " be", " have");
    }
    if (GATED(NumIs(Tense, 2) && ClassIs(3), "52", Tense == 2 && WordClass == 3 && TI > 2)) {
      if (RULE("52a", Contains(Tr(-2), " am "))) Tr(-2) = Replace(Tr(-2), " am ", " have ");
    }
  }
  // 53: "he" after a word for a woman: "she".
  if (GATED(slots.WordBegins("he ") && SubjectPossessive.str() == "her", "53",
            Left(Tr(0), 3) == "he " && SubjectPossessive == "her"))
    Tr(0) = Replace(Tr(0), "he ", "she ");
  // 54: "hänen käyttämänsä hyväksi": the phrase goes first.
  if (GATED(slots.WordIs("to be taken advantage of by"), "54",
            InList(PreviousPendingWord, " his her their its ") && Tr(0) == "to be taken advantage of by")) {
    Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  return kGoOn;
}
bool MergesAndGenitivePhrases() { return PARLENTO_RUN_BLOCK(MergesAndGenitivePhrasesBody); }

}  // namespace

bool GenitiveMergesSentenceFrames() {
  return TitlesAndGenitives() || WordChoicesAndPerfects() || MergesAndGenitivePhrases();
}

}  // namespace parlento::stage14
