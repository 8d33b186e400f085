// Twelfth stage, third block: noun phrases that earlier stages left in
// separate slots are joined ("talon vanha ovi": "old door of the house",
// "talon edessä": "in front of the house"), a dictionary-form verb after a
// verb takes "to", numerals and the sentence's first word get their codes,
// and a copula "on" left as it stands becomes "is".
#include "rules_fi_en/stage12/stage12.h"

#define PARLENTO_RULE_GROUP "fi-en.stage12.noun-phrases"

namespace parlento::stage12 {

PARLENTO_BLOCK_TWICE
bool NounPhraseMergesFirstWordsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Text link;
  Text article;
  Text c;

  // 1: "Loads ..." at the start: "Load ...".
  if (GATED(slots.WordIs("loads"), "1", Tr(0) == "loads" && TI == 1)) Tr(0) = "load";
  // 2: "on" left untranslated is the copula: "is".
  if (GATED(slots.WordIs("on"), "2", Tr(0) == "on" && Sr(0) == "on")) {
    Tr(0) = "is";
    WordClass = 95;
  }
  // 3: "1990s": a decade.
  if (GATED(slots.WordEnds("s"), "3", Right(Tr(0), 1) == "s" && CharIn(Left(Tr(0), 1), "0123456789"))) {
    return FinishTagged("01", "g1");
  }
  // 4: a plural verb after a capitalised noun takes its -s form.
  if (GATED(ClassIs(3) && CodesEnd("01") && PendingIs(""), "4",
            CodesEndWith("01") && PendingWord == "" && TI > 4 && WordClass == 3 && PluralFlag > 0)) {
    if (Holds(BeginsWithCapital(Tr(-2)))) {
      MakeSForm();
      return AppendAndLeave("03");
    }
  }
  // 5: "talon vanha ovi": "old door of the house", coded "88".
  if (GATED(ClassBelow(3) && CodesEnd("0105") && PendingIs(""), "5",
            CodesEndWith("0105") && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
    if (Holds(TagsFrom(-4, "g1  "))) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-2) + Tr(-1) + Tr(0) + " of the " + Tr(-4);
      TI = TI - 4;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
      SetTagR(0, "  ");
      G(0) = 0;
      return kLeave;
    }
  }
  // 6: "from the house, from old": two "from" phrases in one.
  if (GATED(ClassIs(5) && CodesEnd("05") && !PendingIs(""), "6",
            CodesEndWith("05") && PendingWord != "" && PreviousPendingWord != "" && WordClass == 5)) {
    GATE(slots.Misses(-2) || TextBegins(PendingWord, "from "))
    if (Holds(Left(Tr(-2), 5) == "from " && Left(PendingWord, 5) == "from ")) {
      Tr(-2) = RemoveWords(Tr(-2), "from ");
      {
        Num at;
        at = TI - 2;
        StripArticles(at);
      }
      Tr(-2) = PendingWord + " " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 7: "haluan tehdä": "want to do".
  if (GATED(ClassIs(3) && CodesEnd("03") && NumIs(Tense, 0) && PendingIs(""), "7",
            CodesEndWith("03") && Sr(0) == LookedUpForm && PendingWord == "" && WordClass == 3 && Tense == 0)) {
    if (Holds(Tr(-1) == " ")) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 8: "hänen halunsa tehdä": "his wish to do".
  if (GATED(ClassIs(3) && CodesEnd("01"), "8",
            CodesEndWith("01") && Sr(0) == LookedUpForm && PreviousPendingWord != "" && WordClass == 3)) {
    if (Holds(InList(PreviousPendingWord, " my your our their his her its "))) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 9: an adjective before punctuation.
  if (GATED(ClassIs(5) && PendingIs(""), "9", Sr(1) != " " && PendingWord == "" && WordClass == 5)) {
    return AppendAndLeave("05");
  }
  // 10: a noun after a noun and a verb: the participle clause.
  if (GATED(ClassBelow(3) && CodesEnd("0103") && PendingIs(""), "10",
            CodesEndWith("0103") && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
    BuildParticipleClause(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  // 11: "... for" before "to ...": the "for" goes.
  if (GATED(ClassIs(3) && PendingIs("to"), "11", PendingWord == "to" && TI > 2 && WordClass == 3)) {
    if (Holds(Right(Tr(-2), 4) == " for")) Tr(-2) = RemoveWords(Tr(-2), " for");
  }
  // 12: "kaupungin talo" untagged: "city house", one compound slot.
  if (GATED(ClassBelow(3) && CodesEnd("01") && PendingIs(""), "12",
            CodesEndWith("01") && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
    if (Holds(tagR(-2) == "  ")) {
      ApplySourceCapitalisation();
      JoinBack();
      return kLeave;
    }
  }
  // 13: "talon edessä": "in front of the house"; "Helsingin edessä": "in front of Helsinki".
  if (GATED(ClassIs(81) && CodesEnd("01"), "13", CodesEndWith("01") && WordClass == 81)) {
    if (Holds(tagR(-2) == "g1")) {
      if (Holds(BeginsWithCapital(Tr(-2))))
        link = " ";
      else
        link = " the ";
      PutBeforeNoun(link);
      return kLeave;
    }
  }
  // 14: "viisi on": a numeral before "is": "are".
  if (GATED(slots.Misses(0) || (CodesEnd("05") && slots.WordIs("is")), "14", CodesEndWith("05") && Tr(0) == "is")) {
    if (Holds(tagR(-2) == "Nu")) Tr(0) = "are";
  }
  // 15: a trailing " of" before a verb or a phrase goes.
  if (GATED(ClassAbove(2), "15", TI > 2 && WordClass > 2 && WordClass != 5)) {
    if (Holds(Right(Tr(-2), 3) == " of")) Tr(-2) = RemoveWords(Tr(-2), " of");
  }
  // 16: "suuren talon": a genitive adjective and its genitive noun in one slot.
  if (GATED(ClassBelow(3) && CodesEnd("05"), "16", CodesEndWith("05") && WordClass < 3 && G(0) > 0)) {
    if (Holds(G(-2) > 0)) {
      ApplySourceCapitalisation();
      JoinBack();
      SetCodeR(0, "01");
      G(2) = 0;
      return kLeave;
    }
  }
  // 17: "ei ole tehty": "will not be done".
  if (GATED(ClassIs(3) && CodesEnd("78") && PendingIs("is") && NumIs(Tense, 2), "17",
            CodesEndWith("78") && PendingWord == "is" && !Contains(Tr(0), " ") && WordClass == 3 && Tense == 2)) {
    Tr(-2) = "will not be";
    SetCodeR(-2, "88");
    MakePastForm();
    return AppendAndLeave("03");
  }
  // 18: "their/his/its" before "to have ...": "them/him/it".
  if (GATED(slots.WordBegins("to have "), "18", Left(Tr(0), 8) == "to have " && TI > 2)) {
    if (Holds(Tr(-2) == "their")) Tr(-2) = "them";
    if (Holds(Tr(-2) == "his")) Tr(-2) = "him";
    if (Holds(Tr(-2) == "its")) Tr(-2) = "it";
  }
  // 19: a verb after "which".
  if (GATED(ClassIs(3) && PendingIs("") && NumIs(Tense, 0), "19",
            PendingWord == "" && TI > 2 && WordClass == 3 && Tense == 0)) {
    if (Holds(LowerIs(Tr(-2), "which"))) return AppendAndLeave("03");
  }
  // 20: "25" as a modifier: a numeral.
  if (GATED(ClassIs(5) && PendingIs(""), "20", PendingWord == "" && Val(Tr(0)) > 0 && WordClass == 5 && G(0) == 0)) {
    return FinishTagged("05", "Nu");
  }
  // 21: "five": a number word.
  if (GATED(ClassIs(5) && PendingIs(""), "21",
            PendingWord == "" && InSharedList(number_words_list, Tr(0), NumberWords) && WordClass == 5 && G(0) == 0)) {
    return FinishTagged("05", "Nu");
  }
  // 22: "in his house": the preposition joins the possessive phrase.
  if (GATED(CodesEnd("98") && !PendingIs(""), "22",
            CodesEndWith("98") && PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList))) {
    if (Holds(WordClass < 3))
      c = "88";
    else
      c = "01";
    Tr(-2) = PendingWord + " " + Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    SetCodeR(0, c);
    SetTagR(0, "pr");
    return kLeave;
  }
  // 23: "Heitä" opening a sentence: "throw", not "them".
  if (GATED(NumIs(TargetIndex, 1), "23", Sr(0) == "Heit\xE4" && TI == 1)) {
    Tr(0) = "throw";
    WordClass = 3;
  }
  // 24: "keksi ...n": "invented", not "biscuit".
  if (GATED(slots.WordIs("biscuit"), "24", Tr(0) == "biscuit" && Sr(0) == "keksi" && Right(Sr(2), 1) == "n")) {
    Tr(0) = "invent";
    WordClass = 3;
    Tense = 1;
  }
  // 25: a verb with the plural flag takes its -s form.
  if (GATED(ClassIs(3) && PendingIs(""), "25", PendingWord == "" && WordClass == 3 && PluralFlag > 0)) {
    MakeSForm();
    return AppendAndLeave("03");
  }
  // 26: a genitive noun after a verb: "the ...".
  if (GATED(ClassIs(1) && CodesEnd("03") && PendingIs("") && NumIs(PluralFlag, 0), "26",
            CodesEndWith("03") && PendingWord == "" && G(0) > 0 && PluralFlag == 0 && WordClass == 1)) {
    Tr(0) = "the " + Tr(0);
    return FinishTagged("01", "g1");
  }
  // 27: "is not has not been": the "is not" goes.
  if (GATED(slots.WordIs("has not been"), "27", Tr(0) == "has not been" && TI > 2)) {
    if (Holds(Tr(-2) == "is not")) Tr(-2) = "";
  }
  // 28: "changed from": "moved from".
  if (GATED(ClassBelow(3) && PendingIs("from"), "28", PendingWord == "from" && TI > 2 && WordClass < 3)) {
    if (Holds(Tr(-2) == "changed")) Tr(-2) = "moved";
  }
  // 29: a participle opening the sentence: a modifier.
  if (GATED(NumIs(TargetIndex, 1) && ClassIs(3) && NumIs(Tense, 3) && PendingIs(""), "29",
            PendingWord == "" && TI == 1 && WordClass == 3 && Tense == 3 && G(0) == 0)) {
    MakePastForm();
    return AppendAndLeave("05");
  }
  // 30: "haluan, tehdä": "to do" after a dictionary-form verb across punctuation.
  if (GATED(ClassIs(3) && CodesEnd("03") && NumIs(Tense, 0) && PendingIs(""), "30",
            CodesEndWith("03") && Sr(0) == LookedUpForm && PendingWord == "" && WordClass == 3 && Tense == 0)) {
    if (Holds(Sr(-2) == PreviousLookedUpForm)) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 31: "on rakentanut talon": the genitive after an auxiliary and a verb takes its article.
  if (GATED(ClassIs(1) && CodesEnd("9503") && PendingIs("") && NumIs(PluralFlag, 0), "31",
            CodesEndWith("9503") && PendingWord == "" && G(0) > 0 && PluralFlag == 0 && WordClass == 1)) {
    {
      Text word;
      word = Tr(0);
      ChooseArticleForWord(word, article);
      if (Tr(0).ok()) Tr(0) = word;
    }
    if (Holds(Trim(article) != "")) Tr(0) = article + " " + Tr(0);
    return FinishTagged("01", "g1");
  }
  // 32: "to the house, went": the past verb goes before the "to" phrase.
  if (GATED(ClassIs(3) && NumIs(Tense, 1) && PendingIs(""), "32",
            PendingWord == "" && Sr(1) != " " && TI > 2 && WordClass == 3 && Tense == 1)) {
    if (Holds(PreviousPendingWord == "to" || Left(Tr(-2), 3) == "to ")) {
      MakePastForm();
      Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 33: a prepositional noun before punctuation is absorbed.
  if (GATED(ClassBelow(3) && CodesEnd("01") && PendingIs(""), "33",
            CodesEndWith("01") && G(0) == 0 && PendingWord == "" && WordClass < 3)) {
    if (Holds(tagR(-2) == "pr" && Tr(-1) != " ")) SetCodeR(-2, "88");
  }
  // 34: "to be happy": an adjective after "to be ".
  if (GATED(ClassIs(5) && PendingIs(""), "34", PendingWord == "" && TI > 2 && WordClass == 5 && G(0) == 0)) {
    if (Holds(Left(Tr(-2), 6) == "to be ")) return AppendAndLeave("05");
  }
  // 35: "Onni" is a name, not "luck".
  if (GATED(slots.WordIs("luck"), "35", Tr(0) == "luck" && Sr(0) == "Onni")) {
    Tr(0) = Sr(0);
    AssembleProperNamePhrase();
  }
  // 36 to 38: the sentence's first word: a noun, a genitive noun, an adjective.
  GATE(NumIs(TargetIndex, 1) && PendingIs("")) {
    if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("")), "36", PendingWord == "" && TI == 1 && WordClass < 3 && G(0) == 0)) {
      ApplySourceCapitalisation();
      ClassHistory = "01";
      return kLeave;
    }
    if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("")), "37", PendingWord == "" && TI == 1 && WordClass < 3 && G(0) > 0)) {
      ApplySourceCapitalisation();
      ClassHistory = "01";
      MidSet(TargetTags, 1, 2, "g1");
      return kLeave;
    }
    if (GATED(slots.Misses(0) || (ClassIs(5) && PendingIs("")), "38", PendingWord == "" && TI == 1 && WordClass == 5 && G(0) == 0)) {
      ApplySourceCapitalisation();
      ClassHistory = "05";
      return kLeave;
    }
  }
  // 39: "Matin uuden": "Matti's new", the slot in hand again.
  if (GATED(ClassIs(5) && CodesEnd("01"), "39", CodesEndWith("01") && WordClass == 5 && G(0) > 0)) {
    if (Holds(PluralSubject > 0))
      c = "' ";
    else
      c = "'s ";
    if (Holds(G(-2) > 0)) {
      G(0) = 0;
      Tr(-2) = Tr(-2) + c + Tr(0);
      TI = TI - 2;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 2);
    }
  }
  // 40: "meni taloon": "went to the house"; "meni Helsinkiin": "to Helsinki".
  if (GATED(ClassBelow(3) && CodesEnd("03") && !PendingIs(""), "40",
            CodesEndWith("03") && PendingWord != "" && WordClass < 3)) {
    if (Holds(BeginsWithCapital(Sr(0))))
      link = " ";
    else
      link = " the ";
    ApplySourceCapitalisation();
    Tr(0) = PendingWord + link + Tr(0);
    return FinishTagged("01", "pr");
  }
  // 41: "talon rakentamiseksi": "for building the house".
  if (GATED(slots.Misses(0) || (ClassIs(9) && CodesEnd("01") && slots.WordBegins("for ") && slots.WordEnds("ing")), "41",
            CodesEndWith("01") && Left(Tr(0), 4) == "for " && Right(Tr(0), 3) == "ing" && WordClass == 9)) {
    if (Holds(G(-2) > 0)) {
      G(0) = 0;
      Tr(-2) = Tr(0) + " the " + Tr(-2);
      TI = TI - 2;
      return MarkAndLeave("88");
    }
  }
  // 42: the subject's possessive pending: the possessive placed before.
  if (GATED(CodesEnd("98"), "42", CodesEndWith("98") && PendingWord == SubjectPossessive)) PendingWord = Tr(-2);
  // 43: "could have", "could be", "can be" before a verb: an auxiliary of a perfect.
  if (GATED(ClassIs(3), "43", TI > 2 && WordClass == 3)) {
    for (const char* modal : {"could have", "could be", "can be"}) {
      if (Holds(Tr(-2) == modal)) {
        SetCodeR(-2, "95");
        Tense = 2;
      }
    }
  }
  // 44: "... tekee x yhä.": " still" after the pending word, "yhä" consumed.
  if (GATED(ClassIs(3) && !PendingIs(""), "44",
            PendingWord != "" && Sr(4) == "yh\xE4" && Sr(5) != " " && WordClass == 3)) {
    PendingWord = PendingWord + " still";
    Sr(4) = "";
  }
  // 45: the same after a noun: " still" after the noun.
  if (GATED(ClassIs(3) && CodesEnd("01") && PendingIs(""), "45",
            CodesEndWith("01") && PendingWord == "" && Sr(4) == "yh\xE4" && Sr(5) != " " && WordClass == 3)) {
    Sr(4) = "";
    Tr(-2) = Tr(-2) + " still";
  }
  return kGoOn;
}
bool NounPhraseMergesFirstWords() { return PARLENTO_RUN_BLOCK(NounPhraseMergesFirstWordsBody); }

}  // namespace parlento::stage12
