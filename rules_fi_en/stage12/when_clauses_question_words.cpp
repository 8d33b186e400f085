// Twelfth stage, fifth block: questions and when-clauses take their
// English shape ("Mitä koira syö?": "What does the dog eat?", "kun poika
// tuli": "when the boy came"), verbs after a noun, a negation or a simple
// past get their codes and forms, numerals and genitives join the word
// after them ("viisi taloa": "five houses"), dates are written out ("toukokuun
// 5. päivänä": "on the 5. of May") and his/her/its agree with the subject.
#include "rules_fi_en/stage12/stage12.h"
#include "rules_fi_en/held_negation.h"

#include "core/text_head.h"

#define PARLENTO_RULE_GROUP "fi-en.stage12.when-clauses"

namespace parlento::stage12 {
namespace {

// 27 to 32: single-word fixes by the target word (30, which tests a part
// of the word, stands after the table; no row's word holds that part).
struct WordFixRow {
  core::RuleSite site;
  const char* gloss;
  Tri (*also)();   // the rest of the rule's test
  const char* becomes;
  int word_class;  // -1: stays
  int plural;      // -1: stays
  int tense;       // -1: stays
};
WordFixRow kWordFixes[] = {
    {RULE_ROW("27"), "parents", [] { return Tri(true); }, "parent", 1, 1, -1},
    {RULE_ROW("28"), "depends on", [] { return Left(Sr(4), 3) == "lip"; }, "hang", 3, 1, -1},
    {RULE_ROW("29"), "destroyed", [] { return Sr(0) == "tuhosi"; }, "destroy", 3, -1, 1},
    {RULE_ROW("31"), "may", [] { return Left(Sr(0), 1) == "t"; }, "May", -1, -1, -1},
    {RULE_ROW("32"), "years", [] { return CodesEndWith("03"); }, "for years", -1, -1, -1},
};

}  // namespace

PARLENTO_BLOCK_TWICE
bool WhenClausesQuestionWordsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text aux;
  Text link;
  Text article;
  Num p;

  // 1: "Mitä koira syö?": "What does ...".
  if (GATED(NumIs(TargetIndex, 3) && ClassBelow(3) && PendingIs(""), "1",
            PendingWord == "" && S(SourceTokenCount) == "?" && !InList(Sr(2), " on ovat oli ") && TI == 3 &&
                WordClass < 3 && G(0) == 0)) {
    if (Holds(PluralFlag == 0))
      aux = " does";
    else
      aux = " do";
    if (Holds(LCaseIn(Tr(-2), " what where when how why "))) Tr(-2) = Tr(-2) + aux;
  }
  // 2: a base-form verb in -aa/-ää after "which" takes its -s form.
  if (GATED(ClassIs(3) && NumIs(Tense, 0), "2",
            Sr(0) == LookedUpForm && Contains("aa\xE4\xE4", Right(Sr(0), 2)) && TI > 2 && WordClass == 3 && Tense == 0)) {
    if (Holds(LowerIs(Tr(-2), "which"))) PluralFlag = 1;
  }
  // 3: "by doing": complete as a verb.
  if (GATED(slots.Misses(0) || (ClassIs(9) && slots.WordBegins("by ") && slots.WordEnds("ing")), "3",
            Left(Tr(0), 3) == "by " && Right(Tr(0), 3) == "ing" && WordClass == 9)) {
    return AppendAndLeave("03");
  }
  // 4: a complete word with a waiting word is a name.
  if (GATED(ClassIs(9) && !PendingIs(""), "4", PendingWord != "" && WordClass == 9)) WordClass = 2;
  // 5: "In the garden" inside a sentence: the preposition in small letters.
  // The first word is read only where there is a blank: a one-word target
  // ("Helsinki") has no first word to fail on, and keeps its capital.
  p = slots.WordBlank();
  if (RULE("5", p > 0 && (p > 0 ? InSharedList(preposition_list, LCase(Left(Tr(0), p - 1)), PrepositionList) : Tri(false)))) {
    Tr(0) = LCase(Left(Tr(0), 1)) + Mid(Tr(0), 2);
  }
  // 6: a plural verb after a capitalised word: the possessive is "his".
  if (GATED(ClassIs(3) && PendingIs(""), "6",
            SubjectPossessive == "its" && PendingWord == "" && SI > 2 && WordClass == 3 && PluralFlag > 0)) {
    if (Holds(BeginsWithCapital(Sr(-2)))) SubjectPossessive = "his";
  }
  // 7: "kun poika tuli": "when the boy came", one slot.
  if (GATED(ClassIs(3) && CodesEnd("01") && PendingIs("when"), "7",
            CodesEndWith("01") && PendingWord == "when" && WordClass == 3 && Tense > 0)) {
    Tense = 1;
    MakePastForm();
    if (Holds(BeginsWithCapital(Tr(-2))))
      link = " ";
    else
      link = " the ";
    Tr(-2) = "when" + link + Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "03");
    SetTagR(0, "  ");
    return kLeave;
  }
  // 8: a verb after a negation.
  if (GATED(ClassIs(3) && CodesEnd("78"), "8", CodesEndWith("78") && LookedUpForm == TypedSourceWord && WordClass == 3)) {
    return AppendAndLeave("03");
  }
  // 9: a noun after "by ...ing": the -ing phrase is absorbed.
  if (GATED(ClassBelow(3) && CodesEnd("01") && PendingIs(""), "9",
            CodesEndWith("01") && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
    GATE(slots.Misses(-2) || TextIs(PreviousPendingWord, "by"))
    if (Holds(Right(Tr(-2), 3) == "ing" && PreviousPendingWord == "by")) SetCodeR(-2, "88");
  }
  // 10: a base-form verb after an absorbed word: "to ..."; not after a word
  //     that opens a clause ("että en voi tulla").
  if (!AfterClauseWord() && !HeldNegatedVerb() && GATED(ClassIs(3) && CodesEnd("88") && PendingIs("") && NumIs(Tense, 0) && NumIs(PluralFlag, 0), "10",
            CodesEndWith("88") && Sr(0) == LookedUpForm && PendingWord == "" && WordClass == 3 && Tense == 0 &&
                PluralFlag == 0)) {
    Tr(0) = "to " + Tr(0);
    return AppendAndLeave("03");
  }
  // 11: "toukokuun 5. päivänä": "on the 5. of May".
  if (RULE("11", lowered_calendar_words.Holds(Tr(0), CalendarWords) && Val(Sr(2)) > 0 && Sr(4) == "p\xE4iv\xE4n\xE4")) {
    Tr(0) = "on the " + Sr(2) + " of " + Tr(0);
    SI = SI + 4;
    WordClass = 8;
  }
  // 12: "only" before a verb: "just".
  if (GATED(ClassIs(3) && PendingIs("") && NumIs(Tense, 0) && NumIs(IngFormFlag, 0), "12",
            PendingWord == "" && DeferredWord == "" && TI > 2 && WordClass == 3 && Tense == 0 && IngFormFlag == 0)) {
    if (Holds(Tr(-2) == "only")) Tr(-2) = "just";
  }
  // 13: "hänen talossaan": "in his house".
  if (GATED(ClassBelow(3) && !PendingIs(""), "13",
            PendingWord != "" && !CodesEndWith("88") && TI > 2 && WordClass < 3)) {
    p = InText(Tr(-2), " ");
    if (Holds(p > 0)) PreviousPendingWord = Left(Tr(-2), p - 1);
    GATE(TextIsNot(PreviousPendingWord, ""))
    if (Holds(PreviousPendingWord != "" && InList(PreviousPendingWord, " my your our their his her its "))) {
      ApplySourceCapitalisation();
      Tr(-2) = PendingWord + " " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 14: "viisi uutta": a numeral and an adjective in one slot.
  if (GATED(ClassIs(5) && CodesEnd("05") && PendingIs(""), "14",
            CodesEndWith("05") && PendingWord == "" && WordClass == 5 && G(0) == 0)) {
    if (Holds(tagR(-2) == "Nu")) {
      JoinBack();
      return kLeave;
    }
  }
  // 15: a genitive after a genitive adjective: the adjective takes its article.
  if (GATED(ClassBelow(3) && CodesEnd("05") && PendingIs(""), "15",
            CodesEndWith("05") && PendingWord == "" && WordClass < 3 && G(0) > 0)) {
    if (Holds(!Contains(Tr(-2), " ") && G(-2) > 0)) {
      {
        Text word;
        word = Tr(-2);
        ChooseArticleForWord(word, article);
        if (Tr(-2).ok()) Tr(-2) = word;
      }
      Tr(-2) = article + " " + Tr(-2);
    }
  }
  // 16: a verb after a noun: its code, and its simple past.
  if (GATED(ClassIs(3) && CodesEnd("01") && PendingIs("") && NumIs(IngFormFlag, 0) && NumIs(PluralFlag, 0), "16",
            CodesEndWith("01") && PendingWord == "" && WordClass == 3 && G(0) == 0 && Tense < 2 && IngFormFlag == 0 &&
                PluralFlag == 0)) {
    GATE(NumAbove(Tense, 0))
    if (Holds(Tense > 0)) {
      MakePastForm();
      SetTagR(0, "pt");
    }
    return AppendAndLeave("03");
  }
  // 17: "talon rakentamisessa": "in the house building".
  if (GATED(ClassBelow(3) && CodesEnd("01") && PendingIs("in"), "17",
            CodesEndWith("01") && PendingWord == "in" && InList(Right(Sr(0), 7), " misessa misess\xE4 ") &&
                WordClass < 3)) {
    if (Holds(tagR(-2) == "g1")) {
      Tr(-2) = "in the " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      SetTagR(0, "pr");
      G(0) = 0;
      return kLeave;
    }
  }
  // 18: "viisi taloa": "five houses", one slot.
  if (GATED(ClassBelow(3) && CodesEnd("05") && PendingIs(""), "18",
            CodesEndWith("05") && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
    if (Holds(tagR(-2) == "Nu")) {
      PluralFlag = 1;
      MakeSForm();
      JoinBack();
      SetTagR(0, "  ");
      return MarkAndLeave("01");
    }
  }
  // 19 to 21: his/her agree with the subject.
  if (GATED(slots.WordHolds(" his "), "19", SubjectPossessive == "her" && Contains(Tr(0), " his "))) {
    Tr(0) = ReplaceWords(Tr(0), " his ", " her ");
  }
  if (GATED(TextEnds(PendingWord, " her") && TextIs(SubjectPossessive, "his"), "20", Right(PendingWord, 4) == " her" && SubjectPossessive == "his")) {
    PendingWord = ReplaceWords(PendingWord, " her", " his");
  }
  if (GATED(TextEnds(PendingWord, " his") && TextIs(SubjectPossessive, "her"), "21", Right(PendingWord, 4) == " his" && SubjectPossessive == "her")) {
    PendingWord = ReplaceWords(PendingWord, " his", " her");
  }
  // 22: "in ..." after "on ..." of an essive: a prepositional noun.
  if (GATED(slots.WordBegins("in ") && (slots.Misses(0) || ClassIs(9)), "22", Left(Tr(0), 3) == "in " && WordClass == 9 && TI > 2)) {
    if (Holds(Left(Tr(-2), 3) == "on " && InList(Right(Sr(-2), 2), " na n\xE4 "))) return FinishTagged("01", "pr");
  }
  // 23: "but house": "but a house".
  if (GATED(ClassBelow(3) && PendingIs("") && NumIs(PluralFlag, 0), "23",
            PendingWord == "" && G(0) == 0 && BeginsWithSmall(Sr(0)) && TI > 2 && WordClass < 3 && PluralFlag == 0)) {
    if (Holds(InList(Tr(-2), " but if "))) {
      {
        Text word;
        word = Tr(0);
        ChooseArticleForWord(word, article);
        if (Tr(0).ok()) Tr(0) = word;
      }
      Tr(0) = article + " " + Tr(0);
      return AppendAndLeave("01");
    }
  }
  // 24: a simple past before a genitive loses its tag.
  if (GATED(ClassBelow(3) && !PendingIs(""), "24", PendingWord != "" && TI > 4 && WordClass < 3)) {
    if (Holds(TagsFrom(-4, "ptg1"))) MidSet(TargetTags, TI - 4, 4, "  g1");
  }
  // 25: "halusi tehdä": "wanted to do".
  if (GATED(ClassIs(3) && PendingIs("") && NumIs(Tense, 0), "25",
            PendingWord == "" && DeferredWord == "" && TI > 2 && WordClass == 3 && Tense == 0)) {
    if (Holds(tagR(-2) == "pt")) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 26: a pending "... its" agrees with the subject.
  if (GATED(TextEnds(PendingWord, " its") && TextIsNot(SubjectPossessive, "its"), "26", Right(PendingWord, 4) == " its" && SubjectPossessive != "its")) {
    PendingWord = ReplaceWords(PendingWord, " its", " " + SubjectPossessive);
  }
  // 26a: "ei ole": "is not" takes over the negation's slot J. No rule of
  // the stage sets J, so this rule stays idle.
  if (GATED(ClassIs(3) && slots.WordBegins("be "), "26a", Left(Tr(0), 3) == "be " && WordClass == 3 && J > 0)) {
    SetCode(J, "88");
    T(J) = "";
    J = 0;
    if (Holds(PluralSubject == 0))
      aux = "is not ";
    else
      aux = "are not ";
    Tr(0) = ReplaceWords(Tr(0), "be ", aux);
    return AppendAndLeave("88");
  }
  // 27 to 32: single-word fixes.
  for (WordFixRow& r : kWordFixes) {
    if (core::FireGated(r.site, slots.WordIs(r.gloss), [&] { return Tr(0) == r.gloss && r.also(); })) {
      Tr(0) = r.becomes;
      if (r.word_class >= 0) WordClass = r.word_class;
      if (r.plural >= 0) PluralFlag = r.plural;
      if (r.tense >= 0) Tense = r.tense;
    }
  }
  // 30: "resident" inside a phrase goes.
  if (GATED(slots.WordHolds(" resident "), "30", Contains(Tr(0), " resident "))) {
    Tr(0) = ReplaceWords(Tr(0), " resident ", " ");
  }
  // 33: "hänen Helsingissä": the waiting words in front of a name.
  if (GATED(CodesEnd("01") && !PendingIs(""), "33",
            CodesEndWith("01") && PreviousPendingWord == SubjectPossessive && BeginsWithCapital(Sr(0)) &&
                PendingWord != "")) {
    ApplySourceCapitalisation();
    Tr(0) = PendingWord + " " + Tr(0);
    return AppendAndLeave("01");
  }
  // 34: "to be ...ksi" before "for": "to be".
  if (GATED(PendingIs("for"), "34", PendingWord == "for" && TI > 2)) {
    if (Holds(Left(Tr(-2), 6) == "to be " && Right(Sr(-2), 3) == "ksi")) {
      PendingWord = "to be";
      SetCodeR(-2, "01");
    }
  }
  // 35: a verb with the plural flag takes its -s form.
  if (GATED(ClassIs(3) && PendingIs(""), "35",
            PendingWord == "" && DeferredWord == "" && WordClass == 3 && PluralFlag > 0)) {
    MakeSForm();
    return AppendAndLeave("03");
  }
  // 36: "tulee": a verb ending in a doubled vowel takes its -s form.
  if (GATED(ClassIs(3) && PendingIs("") && NumIs(Tense, 0), "36",
            PendingWord == "" && TI > 2 && WordClass == 3 && Tense == 0)) {
    if (Holds(InList(Right(TypedSourceWord, 2), " aa ee ii oo uu \xE4\xE4 \xF6\xF6 yy "))) {
      PluralFlag = 1;
      MakeSForm();
      return AppendAndLeave("03");
    }
  }
  // 37: "Mitä talo": "what the house". The list of question words ends in
  // one blank here (the rule list's second blank let an empty slot match).
  if (GATED(ClassBelow(3) && PendingIs(""), "37", PendingWord == "" && G(0) == 0 && TI > 2 && WordClass < 3)) {
    if (Holds(LCaseIn(Tr(-2), " what where when why how "))) {
      GATE(NumAbove(PluralFlag, 0))
      if (Holds(PluralFlag > 0)) MakeSForm();
      if (Holds(BeginsWithCapital(Sr(0))))
        link = " ";
      else
        link = " the ";
      Tr(0) = link + Tr(0);
      return AppendAndLeave("01");
    }
  }
  // 38: "Matin talo" after a genitive flag on the separator: "Matti's house".
  if (GATED(ClassBelow(3) && CodesEnd("01") && PendingIs(""), "38",
            CodesEndWith("01") && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
    if (Holds(BeginsWithCapital(Sr(-2)) && G(-1) > 0)) {
      ApplySourceCapitalisation();
      Tr(-2) = Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 2;
      G(0) = 0;
      SetCodeR(0, "88");
      // The genitive's tag is cleared whole, not to " 1".
      SetTagR(0, "  ");
      return kLeave;
    }
  }
  // 39: "presidentti Niinistö": the title and the name.
  if (GATED(SourceMisses(0) || SourceMisses(2) || enfi::SourceSlotIs(1, " "), "39", InSharedList(title_list, LCase(Sr(0)), TitleList) && BeginsWithCapital(Sr(2)) && Sr(1) == " ")) {
    AssembleProperNamePhrase();
  }
  // 40: a noun after a modifier and punctuation: the modifier is absorbed.
  if (GATED(ClassBelow(3) && CodesEnd("05") && PendingIs(""), "40",
            CodesEndWith("05") && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
    if (Holds(Tr(-1) != " ")) SetCodeR(-2, "88");
  }
  // 41: a genitive before a noun with a waiting word is tagged.
  if (GATED(ClassBelow(3) && CodesEnd("01") && !PendingIs(""), "41",
            CodesEndWith("01") && PendingWord != "" && WordClass < 3)) {
    if (Holds(G(-2) > 0)) SetTagR(-2, "g1");
  }
  // 42: a lower-case genitive before a capitalised noun after a verb is absorbed.
  if (GATED(ClassBelow(3) && CodesEnd("0301") && !PendingIs(""), "42",
            CodesEndWith("0301") && PendingWord != "" && BeginsWithCapital(Sr(0)) && WordClass < 3)) {
    if (Holds(BeginsWithSmall(Sr(-2)) && G(-2) > 0)) {
      SetCodeR(-2, "88");
      G(-2) = 0;
    }
  }
  return kGoOn;
}
bool WhenClausesQuestionWords() { return PARLENTO_RUN_BLOCK(WhenClausesQuestionWordsBody); }

}  // namespace parlento::stage12
