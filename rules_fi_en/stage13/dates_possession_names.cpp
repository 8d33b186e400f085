// Thirteenth stage, ninth block: a month or weekday joined with its number
// ("toukokuun 5": "May 5"), a few fixed words ("tilaa": "space"), a
// capital after a preposition, "does" agreeing at the head of a question,
// possession sentences ("Isällä on auto": "Father has a car"), an article
// after "is not", and the codes, tags and merges of names and genitives
// that follow one another.
#include "rules_fi_en/stage13/stage13.h"

#define PARLENTO_RULE_GROUP "fi-en.stage13.possession"

namespace parlento::stage13 {
namespace {

// 7: "its" and "his" are "her" for a female subject.
WordPairRow kHerPossessives[] = {
    {RULE_ROW("7"), "its ", "her "},
    {RULE_ROW("7"), "his ", "her "},
};

// 10: "pitää" at the fifth slot: "considering"; the second row sees the
// first.
struct Rewrite {
  const char* word;
  const char* becomes;
};
constexpr Rewrite kConsidering[] = {
    {"is holding", "is considering"},
    {"are holding", "are considering"},
};

// 1 to 9: dates, fixed words, articles, possession sentences.
PARLENTO_BLOCK_TWICE
bool DatesFixedPossessionBody() {
  const SlotBounds slots;
  // 1: "toukokuun 5. päivänä": "on May 5".
  if (RULE("1", InSharedList(calendar_words_list, Tr(0), CalendarWords) && Val(Sr(2)) > 0)) {
    ApplySourceCapitalisation();
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
    GATE(!PendingIs(""))
    if (Holds(PendingWord != "")) {
      Tr(0) = PendingWord + " " + Tr(0);
      SetTagR(0, "pr");
      return Finish("05");
    }
  }
  // 2: "tilaa": "space".
  if (GATED(slots.SourceMisses(2) || SourceIs("tilaa"), "2", Sr(0) == "tilaa" && !EndsWith(Sr(2), "n"))) {
    Tr(0) = "space";
    WordClass = 2;
    PluralFlag = 0;
  }
  // 3: "... person ..." inside a phrase: dropped.
  if (GATED(slots.WordHolds(" person ") && (slots.Misses(0) || !ClassIs(3)), "3", Contains(Tr(0), " person ") && WordClass != 3)) {
    Tr(0) = Replace(Tr(0), " person ", " ");
  }
  // 4: "Helsingissä," as "in helsinki": the capital after the preposition.
  if (GATED(
          slots.SourceMisses(1) || (ClassIs(9) && PreviousWordClass.value() > 2 && !NumIs(PreviousWordClass, 5)), "4",
          WordClass == 9 && PreviousWordClass > 2 && PreviousWordClass != 5 && Contains(Tr(0), " ") && Sr(1) != " ")) {
    Num p;
    p = slots.WordBlank();
    if (Holds(InSharedList(preposition_list, LCase(Left(Tr(0), p - 1)), PrepositionList))) {
      if (Holds(BeginsWithCapital(Sr(0)))) CapitaliseSlotAt(TI, p + 1);
      return Finish("88");
    }
  }
  // 5: "Does ... ?" with a plural subject: "Do".
  if (GATED(PluralFlag.value() > 0 && TI.value() > 2, "5", TI > 2 && PluralFlag > 0)) {
    if (Holds(LowerIs(T(1), "does"))) T(1) = "do";
  }
  // 6: "ministeriksi": "to be minister".
  if (GATED(slots.Misses(0) || (slots.SourceMisses(0) || (PendingIs("for") && slots.WordEnds(" minister"))), "6",
            PendingWord == "for" && EndsWith(Sr(0), "ksi") && EndsWith(Tr(0), " minister"))) {
    PendingWord = "to be";
  }
  // 7: "its", "his": "her" for a female subject.
  GATE(SubjectPossessive.str() == "her") {
    for (WordPairRow& r : kHerPossessives) {
      if (core::Fire(r.site, SubjectPossessive == "her" && BeginsWith(Tr(0), r.word))) {
        Tr(0) = Replace(Tr(0), r.word, r.becomes);
      }
    }
  }
  // 8: "ei ole talo": "is not a house".
  if (GATED(slots.Misses(0) || (PendingIs("") && ClassIs(1) && NumIs(PluralFlag, 0) && TI.value() > 4), "8",
            PendingWord == "" && G(0) == 0 && TI > 4 && WordClass == 1 && PluralFlag == 0)) {
    Text word;
    Text article;
    word = Tr(0);
    ChooseArticleForWord(word, article);
    if (Holds(EndsWith(Tr(-4), " is") && Tr(-2) == "not")) Tr(0) = article + " " + Tr(0);
  }
  // 9: "Isällä on auto": "Father has a car".
  if (GATED(slots.SourceMisses(2) || (ClassBelow(3) && (PendingIs("in") || PendingIs("on") || PendingIs("with"))), "9",
            Sr(1) == " " && PendingWord != "" && InList(PendingWord, " in on with ") && WordClass < 3 &&
                SourceEndsIn(3, " lla ll\xE4 "))) {
    Text verb;
    if (Holds(Sr(2) == "on")) {
      verb = "has";
    } else if (Holds(Sr(2) == "ovat")) {
      verb = "have";
    } else if (Holds(Sr(2) == "oli")) {
      verb = "had";
    } else {
      verb = "";
    }
    if (Holds(verb != "")) {
      PendingWord = "";
      GATE(NumAbove(PluralFlag, 0))
      if (Holds(PluralFlag > 0)) {
        ApplySourceCapitalisation();
        if (Holds(verb != "had")) verb = "have";
      }
      Tr(0) = Tr(0) + " " + verb;
      SI = SI + 2;
      return Finish("88");
    }
  }
  return kGoOn;
}
bool DatesFixedPossession() { return PARLENTO_RUN_BLOCK(DatesFixedPossessionBody); }

// 10 to 20: codes, tags and merges of nouns, names and genitives.
PARLENTO_BLOCK_TWICE
bool NamesGenitivesBody() {
  const SlotBounds slots;
  // 10: "pitää" at the fifth slot: "is considering".
  if (GATED(NumIs(TI, 5), "10", TI == 5)) {
    for (const Rewrite& r : kConsidering) {
      if (Holds(Tr(-2) == r.word)) Tr(-2) = r.becomes;
    }
  }
  // 11: a noun after a noun with a preposition and a comma: absorbed.
  if (GATED(ClassBelow(3) && PendingIs("") && CodesEnd("01") && !PreviousPendingWord.str().empty(), "11",
            CodesEndWith("01") && WordClass < 3 && PendingWord == "" && PreviousPendingWord != "")) {
    if (Holds(!IsBlank(Tr(-1)))) {
      SetCodeR(-2, "88");
      SetTagR(-2, "  ");
    }
  }
  // 12: a participle before a genitive after "is": absorbed.
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01950301"), "12",
            CodesEndWith("01950301") && PendingWord != "" && WordClass < 3)) {
    if (Holds(Mid(TargetTags, TI - 4, 4) == "ppg1")) SetCodeR(-4, "88");
  }
  // 13: "was ..." after the first noun: the noun is absorbed.
  if (GATED(slots.WordBegins("was ") && (slots.Misses(0) || ClassHistory.str() == "01"), "13",
            H == "01" && BeginsWith(Tr(0), "was "))) {
    ClassHistory = "88";
  }
  // 14: "can be" before a verb: a perfect.
  if (GATED(PendingIs("") && ClassIs(3) && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && TI.value() > 2, "14",
            PendingWord == "" && TI > 2 && WordClass == 3 && Tense == 0 && PluralFlag == 0)) {
    if (Holds(Tr(-2) == "can be")) Tense = 2;
  }
  // 15: a genitive after a plural verb and an absorbed word.
  if (GATED(slots.Misses(0) || CodesEnd("88"), "15", CodesEndWith("88") && G(0) > 0)) {
    if (Holds(InList(Right(Sr(-2), 3), " vat v\xE4t "))) {
      SetCodeR(-2, "88");
      PreviousWordClass = 88;
    }
  }
  // 16: "New Yorkissa": the capitalised words in one slot.
  if (GATED(slots.SourceMisses(0) || (ClassBelow(3) && !PendingIs("") && CodesEnd("01")), "16",
            CodesEndWith("01") && WordClass < 3 && PendingWord != "" && BeginsWithCapital(Sr(0)))) {
    if (Holds(BeginsWithCapital(Tr(-2)) && Tr(-2) == Sr(-2))) {
      ApplySourceCapitalisation();
      JoinBack();
      DropLastCode();
    }
  }
  // 17: a genitive after a noun with a preposition: finished.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01") && !PreviousPendingWord.str().empty()), "17",
            CodesEndWith("01") && WordClass < 3 && G(0) > 0 && PreviousPendingWord != "")) {
    ApplySourceCapitalisation();
    ClassHistory = ClassHistory + "01";
    SetCodeR(-2, "88");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 18: two genitives in one slot.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("8801")), "18",
            CodesEndWith("8801") && WordClass < 3 && G(0) > 0)) {
    if (Holds(G(-2) > 0)) {
      ApplySourceCapitalisation();
      JoinBack();
      SetTagR(0, "g1");
      return kLeave;
    }
  }
  // 19: a genitive after an untagged adjective: finished.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("05")), "19", CodesEndWith("05") && WordClass < 3 && G(0) > 0)) {
    if (Holds(tagR(-2) == "  " && G(-2) == 0)) {
      ApplySourceCapitalisation();
      SetTagR(0, "g1");
      return Finish("01");
    }
  }
  // 20: "to be" after a participle: complete.
  if (GATED(slots.Misses(0) || (CodesEnd("03") && slots.WordBegins("to be ")), "20",
            CodesEndWith("03") && BeginsWith(Tr(0), "to be "))) {
    if (Holds(tagR(-2) == "pp")) return Finish("88");
  }
  return kGoOn;
}
bool NamesGenitives() { return PARLENTO_RUN_BLOCK(NamesGenitivesBody); }

}  // namespace

bool DatesPossessionNames() {
  if (DatesFixedPossession()) return kLeave;
  return NamesGenitives();
}

}  // namespace parlento::stage13
