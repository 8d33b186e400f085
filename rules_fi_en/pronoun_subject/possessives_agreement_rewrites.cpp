// Side block, middle rules: the subject's possessive kept in step with the
// possessives that reach the slot ("his" becomes "her" after a woman), the
// number of "is"/"was" and of nouns after quantity words, glosses mended by
// the Finnish word ("seuraa", "kannella", "palaa" ...), family names that
// are also common nouns kept as names, runs of slots merged ("5" + "sq
// mts", "in the year" + "1999"), earlier verb slots rewritten for the
// perfect, and a possessive or object pronoun before a pending "is" made
// the subject ("me" + "is" gives "i" + "am").
#include "rules_fi_en/pronoun_subject/pronoun_subject.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage07.side.agreement"

namespace parlento::pronoun_subject {
namespace {

// Family names that are also common nouns or verbs, as the rules read them.
// 8: the gloss of "kivi" for the name "Kivi" (kept in lower case).
constexpr const char* kStoneGloss = "stone";
constexpr const char* kStoneName = "kivi";
// 13: a six-letter name that is also a noun: "Laakso" (valley).
constexpr const char* kValleyName = "Laakso";
// 18: the gloss of "virta" for the name "Virta".
constexpr const char* kStreamGloss = "current";
constexpr const char* kStreamName = "Virta";
// 17: a man in public life.
constexpr const char* kPublicMan = "Niinist\xF6";
// 46: a family name opening the sentence: "Mäki" (hill).
constexpr const char* kHillName = "M\xE4ki";
// 58: a verb form that is also a family name: "Lähde" (leave!).
constexpr const char* kLeaveGloss = "leave";
constexpr const char* kLeaveName = "L\xE4hde";

// 27, 28: "sataa" before a partitive noun: "hundred".
struct HundredRow {
  core::RuleSite site;
  const char* ending;
};
HundredRow kHundred[] = {
    {RULE_ROW("27"), "a"},
    {RULE_ROW("28"), "\xE4"},
};

// 45: a possessive before a pending "is" becomes the subject.
struct SubjectRow {
  const char* possessive;
  const char* subject;
};
constexpr SubjectRow kPossessiveSubjects[] = {
    {"my", "i"}, {"your", "you"}, {"our", "we"}, {"their", "they"}, {"his", "he"}, {"her", "she"}, {"its", "it"},
};

// 54: the auxiliary at the end of the slot two back, for the perfect.
struct TailRow {
  const char* tail;
  const char* replacement;
};
constexpr TailRow kPerfectTails[] = {
    {" am", " have"}, {" are", " have"}, {" is", " has"}, {" was", " had"}, {" were", " had"},
};

// 61: an object pronoun before a pending "is" becomes the subject.
struct ObjectRow {
  const char* object;
  const char* subject;
  const char* pending;
};
constexpr ObjectRow kObjectSubjects[] = {
    {"me", "i", "am"}, {"you", "you", "are"}, {"us", "we", "are"}, {"them", "they", "are"}, {"him", "he", "is"},
};

PARLENTO_BLOCK_TWICE
bool RulesOneToTwentyBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "wait for" before punctuation: "wait".
  // (Not where the question asks for the thing: "Mit\xE4 etsit?".)
  if (GATED(slots.SourceMisses(1) || slots.WordEnds(" for"), "1",
            EndsWith(Tr(0), " for") && Sr(1) != " " && !AsksForTheThingHere())) {
    Tr(0) = Replace(Tr(0), " for", "");
  }
  // 2: "Seuraa" opening the sentence: "follow".
  if (GATED(slots.SourceMisses(0) || NumIs(TI, 1), "2", LowerIs(Sr(0), "seuraa") && TI == 1)) {
    Tr(0) = "follow";
    WordClass = 3;
  }
  // 3: "is " after a plural noun: "are ".
  if (GATED(slots.Misses(0) || (NumAbove(PluralSubject, 0) && CodesEnd("01") && slots.WordBegins("is ")), "3", CodesEndWith("01") && BeginsWith(Tr(0), "is ") && PluralSubject > 0)) {
    Tr(0) = Replace(Tr(0), "is ", "are ");
  }
  // 4: "is " after an auxiliary goes.
  if (GATED(slots.Misses(0) || (CodesEnd("95") && slots.WordBegins("is ")), "4", CodesEndWith("95") && BeginsWith(Tr(0), "is "))) Tr(0) = Replace(Tr(0), "is ", "");
  // 5: "drop" with plural objects before a comma: "calculate".
  if (GATED(slots.SourceMisses(1) || (slots.WordIs("drop") && (slots.Misses(0) || (ClassIs(3) && NumAbove(PluralFlag, 0) && PendingIs("")))), "5", Tr(0) == "drop" && WordClass == 3 && PluralFlag > 0 && PendingWord == "" && Sr(1) == ", ")) {
    Tr(0) = "calculate";
  }
  // 6: "machine" opening the sentence: "kone".
  if (GATED(slots.WordIs("machine"), "6", Tr(0) == "machine" && TI == 1)) Tr(0) = "kone";
  // 7: "leviää" glossed "spreads": "spread".
  if (GATED(slots.WordIs("spreads") && (slots.Misses(0) || TextIs(LookedUpForm, "levi\xE4")), "7", LookedUpForm == "levi\xE4" && Tr(0) == "spreads")) {
    Tr(0) = "spread";
    WordClass = 3;
  }
  // 8: "Kivi" glossed "stone": the family name, in lower case.
  if (GATED(slots.WordIs(kStoneGloss), "8", Tr(0) == kStoneGloss && Left(TypedSourceWord, 1) == UCase(Left(Text(kStoneName), 1)))) {
    Tr(0) = kStoneName;
  }
  // 9: "his" under the possessive "her": "her".
  if (GATED(slots.WordIs("his") && (slots.Misses(0) || TextIs(SubjectPossessive, "her")), "9", Tr(0) == "his" && SubjectPossessive == "her")) Tr(0) = "her";
  // 10: "to close": a verb; the side block ends.
  if (GATED(slots.WordIs("to close"), "10", Tr(0) == "to close")) return CloseWithClass(3);
  // 11, 12: "he ..." under "her" or "their": "she ...", "they ...".
  if (GATED(slots.WordBegins("he ") && (slots.Misses(0) || TextIs(SubjectPossessive, "her")), "11", BeginsWith(Tr(0), "he ") && SubjectPossessive == "her")) Tr(0) = Replace(Tr(0), "he ", "she ");
  if (GATED(slots.WordBegins("he ") && (slots.Misses(0) || TextIs(SubjectPossessive, "their")), "12", BeginsWith(Tr(0), "he ") && SubjectPossessive == "their")) Tr(0) = Replace(Tr(0), "he ", "they ");
  // 13: "Laakso..." -- the family name that is also "valley".
  if (RULE("13", Left(Sr(0), 6) == kValleyName)) Tr(0) = LCase(Text(kValleyName));
  // 14: a possessive in the slot is the subject's possessive.
  if (GATED(slots.Misses(0) || (slots.WordHolds(" ") || slots.WordIn({"their", "his", "her", "its"})), "14", InList(Tr(0), " their his her its "))) SubjectPossessive = Tr(0);
  // 15: a possessive: the side block ends with its class.
  if (RULE("15", IsPossessive(Tr(0)))) return CloseWithClass(98);
  // 16: "got": "get", past.
  if (GATED(slots.WordIs("got"), "16", Tr(0) == "got")) {
    Tr(0) = "get";
    WordClass = 3;
    Tense = 1;
  }
  // 17: a man in public life: "his".
  if (GATED(slots.WordIs(kPublicMan), "17", Tr(0) == kPublicMan)) SubjectPossessive = "his";
  // 18: "Virta" glossed "current": the family name with its capital.
  if (GATED(slots.SourceMisses(0) || slots.WordIs(kStreamGloss), "18", Tr(0) == kStreamGloss && Left(Sr(0), 1) == Left(Text(kStreamName), 1))) Tr(0) = kStreamName;
  // 19: " his " under "her": " her ".
  if (GATED(slots.Misses(0) || TextIs(SubjectPossessive, "her"), "19", SubjectPossessive == "her" && Contains(Tr(0), " his "))) Tr(0) = Replace(Tr(0), " his ", " her ");
  // 20: a noun before "- ": the word before is absorbed.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && CodesEnd("01"), "20", CodesEndWith("01") && WordClass < 3 && DashTokenIndex == SI + 1)) {
    SetCodeR(-2, "88");
  }
  return kGoOn;
}
bool RulesOneToTwenty() { return PARLENTO_RUN_BLOCK(RulesOneToTwentyBody); }

PARLENTO_BLOCK_TWICE
bool RulesTwentyOneToThirtyTwoBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  if (TI.value() > 2) {
    // 21: a numeral tag before a noun after a plural is cleared.
    if (GATED(slots.Misses(-2) || (NumAbove(PluralSubject, 0) && NumBelow(PreviousWordClass, 3)), "21", tagR(-2) == "Nu" && PluralSubject > 0 && PreviousWordClass < 3)) SetTagR(-2, "  ");
    // 22: "yhä" glossed "still" before a genitive adjective: a ready phrase.
    if (GATED(slots.Misses(-2) || slots.Misses(0) || slots.SourceMisses(-2) || (ClassIs(5) && PendingIs("")), "22", Tr(-2) == "still" && Sr(-2) == "yh\xE4" && WordClass == 5 && PendingWord == "" && G(0) > 0)) {
      WordClass = 8;
    }
    // 23: " his " under "their": " their ".
    if (GATED(slots.Misses(0) || TextIs(SubjectPossessive, "their"), "23", Contains(Tr(0), " his ") && SubjectPossessive == "their")) Tr(0) = Replace(Tr(0), " his ", " their ");
    // 24: "was" pending after a coordination: "were", plural.
    if (GATED(slots.Misses(-2) || (ClassIs(3) && PendingIs("was")), "24", PendingWord == "was" && WordClass == 3 && Contains(Tr(-2), " and "))) {
      PendingWord = "were";
      PluralSubject = 1;
    }
    // 25: a noun after "many"/"few"/"several": plural.
    if (GATED(slots.Misses(-2) || (!NumIs(SavedWordClass, 9) && ClassBelow(3) && PendingIs("")), "25", PendingWord == "" && SavedWordClass != 9 && InList(Tr(-2), " many few several ") && WordClass < 3)) {
      PluralFlag = 1;
    }
    // 26: a noun after a number: plural.
    if (GATED(slots.Misses(-2) || ClassBelow(3), "26", Val(Tr(-2)) > 0 && WordClass < 3)) PluralFlag = 1;
    // 27, 28: "sataa taloa": "hundred" houses.
    for (HundredRow& row : kHundred) {
      if (core::Fire(row.site, LowerIs(Sr(-2), "sataa") && Sr(0) == LookedUpForm + row.ending)) {
        Tr(-2) = "hundred";
        SetCodeR(-2, "05");
        SetTagR(-2, "Nu");
        PluralFlag = 1;
      }
    }
  }
  // 29, 30: "his "/"her " under "their": "their ".
  if (GATED(slots.WordBegins("his ") && (slots.Misses(0) || TextIs(SubjectPossessive, "their")), "29", SubjectPossessive == "their" && BeginsWith(Tr(0), "his "))) Tr(0) = Replace(Tr(0), "his ", "their ");
  if (GATED(slots.WordBegins("her ") && (slots.Misses(0) || TextIs(SubjectPossessive, "their")), "30", SubjectPossessive == "their" && BeginsWith(Tr(0), "her "))) Tr(0) = Replace(Tr(0), "her ", "their ");
  // 31: "ei toimi" glossed "work": present.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("work"), "31", HistoryHasNegation() && Tr(0) == "work" && Sr(0) == "toimi")) Tense = 0;
  // 32: "maalattu" -- a perfect in -tta as an adjective: "painted".
  if (Is(WordClass, 3) && GATED(slots.Misses(0) || slots.SourceMisses(0) || (NumIs(Tense, 2) && ClassIs(3) && PendingIs("")), "32", EndsInOneOf(Sr(0), " tta tt\xE4 ", 3) && !Contains(Tr(0), " ") &&
                                         PendingWord == "" && Tense == 2 && WordClass == 3)) {
    MakePastForm();
    Tense = 0;
    WordClass = 5;
    return kLeave;
  }
  return kGoOn;
}
bool RulesTwentyOneToThirtyTwo() { return PARLENTO_RUN_BLOCK(RulesTwentyOneToThirtyTwoBody); }

PARLENTO_BLOCK_TWICE
bool RulesThirtyThreeToFortyThreeBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 33: "5" + "sq mts": "5 sq mts" in the number's slot.
  GATE(slots.Misses(0) || (CodesEnd("05") && slots.WordIs("sq mts")))
  if (Holds(CodesEndWith("05") && Tr(0) == "sq mts") && RULE("33", Val(Tr(-2)) > 0)) {
    Tr(-2) = Tr(-2) + " sq mts";
    TI = TI - 2;
    SetTagR(0, "  ");
    WordClass = 2;
    DropCodes();
  }
  // 34: "in the year" + "1999": the year taken in.
  if (GATED(slots.SourceMisses(2) || slots.WordIs("in the year"), "34", Tr(0) == "in the year" && Val(Sr(2)) > 0)) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
  }
  // 35, 36: "kadulla" + "being" + "talo": "house which is in the street".
  WorkValue = 0;
  GATE(ClassAbove(2))
  if (Holds(WordClass > 2)) WorkValue = 1;
  GATE(ClassBelow(3) && !PendingIs(""))
  if (Holds(PendingWord != "" && WordClass < 3)) WorkValue = 1;
  GATE(slots.Misses(0) || ClassBelow(3))
  if (Holds(G(0) > 0 && WordClass < 3)) WorkValue = 1;
  if (Holds(CodesEndWith("018801") && WorkValue > 0) &&
      RULE("36", Tr(-4) == "being" && Mid(TargetTags, TI - 6, 6) == "pr    ")) {
    Tr(-6) = Tr(-2) + " which is " + Tr(-6);
    Tr(-1) = ", ";
    Tr(-4) = "";
    Tr(-2) = "";
    MidSet(ClassHistory, TI - 6, 6, "888888");
  }
  // 37: "yritykset" glossed "... company": "... attempt".
  if (GATED(slots.SourceMisses(0) || slots.WordEnds(" company"), "37", EndsWith(Tr(0), " company") && EndsWith(Sr(0), "yritykset"))) {
    Tr(0) = Replace(Tr(0), " company", " attempt");
  }
  // 38: "is " after a plural subject, not after a verb: "are ".
  if (GATED(slots.Misses(0) || (NumAbove(PluralSubject, 0) && slots.WordBegins("is ")), "38", !CodesEndWith("03") && BeginsWith(Tr(0), "is ") && PluralSubject > 0)) {
    Tr(0) = Replace(Tr(0), "is ", "are ");
  }
  // 39: "laivan kannella": "on deck".
  GATE(slots.Misses(0) || slots.SourceMisses(0) || (CodesEnd("01") && slots.WordIs("appeal")))
  if (Holds(CodesEndWith("01") && Tr(0) == "appeal" && Sr(0) == "kannella") && RULE("39", G(-2) > 0)) {
    WordClass = 1;
    PendingWord = "on";
    Tr(0) = "deck";
  }
  // 40: "make war on" after a genitive: "war".
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("make war on")))
  if (Holds(CodesEndWith("01") && Tr(0) == "make war on") && RULE("40", G(-2) > 0)) {
    WordClass = 1;
    PluralFlag = 1;
    Tr(0) = "war";
  }
  // 41: two capitalised slots, the first a genitive: one slot.
  GATE(ClassBelow(3) && (slots.Misses(0) || (!PendingIs("") && CodesEnd("01"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "" && Capitalised(Tr(0))) &&
      RULE("41", Capitalised(Tr(-2)) && G(-2) > 0)) {
    JoinWithPrevious();
    return kLeave;
  }
  // 42: a participle in -tu/-ty before a noun is an adjective.
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("0103"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0103") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
      RULE("42", EndsInOneOf(Sr(-2), " tu ty ", 2))) {
    SetCodeR(-2, "05");
    return kLeave;
  }
  // 43: "pitää ... -ly" before a verb: "should".
  GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("0305"))
  if (Is(WordClass, 3) && Holds(CodesEndWith("0305") && WordClass == 3 && Tense == 0 && PendingWord == "") &&
      GATED(Misses(-2) || enfi::SourceSlotIs(-4, "pit\xE4\xE4"), "43", EndsWith(Tr(-2), "ly") && Sr(-4) == "pit\xE4\xE4")) {
    Tr(-4) = "should";
  }
  return kGoOn;
}
bool RulesThirtyThreeToFortyThree() { return PARLENTO_RUN_BLOCK(RulesThirtyThreeToFortyThreeBody); }

PARLENTO_BLOCK_TWICE
bool RulesFortyFourToSixtyThreeBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 44, 45: "minun on" -- a possessive before a pending "is": "i".
  WorkValue = 0;
  GATE(TextBegins(PendingWord, "is ") && CodesEnd("98"))
  if (Holds(CodesEndWith("98") && BeginsWith(PendingWord, "is "))) WorkValue = 1;
  GATE(PendingIs("is") && CodesEnd("98"))
  if (Holds(CodesEndWith("98") && PendingWord == "is")) WorkValue = 1;
  if (Holds(WorkValue > 0 && TI > 2)) {
    for (const SubjectRow& row : kPossessiveSubjects) {
      if (RULE("45", Tr(-2) == row.possessive)) {
        Tr(-2) = row.subject;
        break;
      }
    }
  }
  // 46: "Mäki" opening the sentence: the family name as typed.
  if (GATED(TextIs(Sr(0).get(), kHillName), "46", SI == 1 && Sr(0) == kHillName)) Tr(0) = Sr(0);
  // 47: a complete word that already begins with its pending word: the
  // pending word goes.
  GATE(ClassIs(9) && !PendingIs(""))
  if (Is(WordClass, 9) && Holds(WordClass == 9 && PendingWord != "")) {
    WorkValue = Len(PendingWord) + 1;
    if (RULE("47", Left(Tr(0), WorkValue) == PendingWord + " ")) PendingWord = "";
  }
  // 48: "hakemiseen" glossed "collecting" after "to": "applying".
  if (GATED(slots.WordIs("collecting") && (slots.Misses(0) || (TextIs(LookedUpForm, "hakeminen") && TextIs(PreviousPendingWord, "to"))), "48", Tr(0) == "collecting" && LookedUpForm == "hakeminen" && PreviousPendingWord == "to" && TI > 2)) {
    Tr(0) = "applying";
  }
  if (Is(WordClass, 3)) {
    // 49: "ei kannata" glossed "does not support" before a verb: "not worth".
    GATE(slots.SourceMisses(0) || ClassIs(3))
    if (Holds(TI > 2 && WordClass == 3 && TokenUninflected()) && GATED(enfi::SlotIs(-2, "does not support"), "49", Tr(-2) == "does not support")) {
      Tr(-2) = "not worth";
    }
    // 50: "will be" before a perfect: "will have".
    GATE(slots.Misses(0) || (NumIs(Tense, 2) && ClassIs(3) && PendingIs("")))
    if (Holds(PendingWord == "" && Tense == 2 && WordClass == 3 && TI > 2 && G(0) == 0) &&
        RULE("50", EndsWith(Tr(-2), " be"))) {
      Tr(-2) = Replace(Tr(-2), " be", " have");
    }
    // 51: "is ..." two back before a perfect: "has ...".
    if (GATED(slots.Misses(0) || (NumIs(Tense, 2) && ClassIs(3) && PendingIs("")), "51", PendingWord == "" && Tense == 2 && WordClass == 3 && TI > 4 && G(0) == 0)) {
      if (Holds(BeginsWith(Tr(-4), "is ") && !EndsWith(Tr(-4), "ing"))) Tr(-4) = Replace(Tr(-4), "is ", "has ");
      if (Holds(BeginsWith(Tr(-4), "are ") && !EndsWith(Tr(-4), "ing"))) Tr(-4) = Replace(Tr(-4), "are ", "have ");
    }
  }
  // 52, 53: "must not" before an adjective or noun: "do not get".
  GATE(ClassIs(5))
  if (Holds(WordClass == 5 && TI > 2) && GATED(enfi::SlotIs(-2, "must not"), "52", Tr(-2) == "must not")) Tr(-2) = "do not get";
  GATE(ClassBelow(3))
  if (Holds(WordClass < 3 && TI > 2) && GATED(enfi::SlotIs(-2, "must not"), "53", Tr(-2) == "must not")) Tr(-2) = "do not get";
  // 54: "they were" two back before a perfect: "they had".
  GATE(ClassIs(3) && NumIs(Tense, 2))
  if (Is(WordClass, 3) && Holds(WordClass == 3 && TI > 4 && Tense == 2)) {
    for (const TailRow& row : kPerfectTails) {
      if (RULE("54", EndsWith(Tr(-4), row.tail))) {
        Tr(-4) = Replace(Tr(-4), row.tail, row.replacement);
        break;
      }
    }
  }
  // 55: "belong" is a verb.
  if (GATED(slots.WordIs("belong"), "55", Tr(0) == "belong")) WordClass = 3;
  // 56: "Saako" glossed "can": "does", "get" waiting.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("can"), "56", Tr(0) == "can" && Sr(0) == "Saako")) {
    Tr(0) = "does";
    DeferredWord = "get";
  }
  // 57: "muita" before punctuation: "others".
  if (GATED(slots.SourceMisses(0) || slots.SourceMisses(1) || slots.WordIs("other"), "57", Tr(0) == "other" && Sr(0) == "muita" && Sr(1) != " ")) Tr(0) = "others";
  // 58: "Lähde" glossed "leave": the family name.
  if (GATED(slots.SourceMisses(0) || slots.WordIs(kLeaveGloss), "58", Tr(0) == kLeaveGloss && Sr(0) == kLeaveName)) {
    Tr(0) = kLeaveName;
    WordClass = 2;
  }
  // 59: "Suomen" glossed "Finland": a genitive.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("Finland"), "59", Tr(0) == "Finland" && Sr(0) == "Suomen")) G(0) = 1;
  // 60: "only" before a pending "would": "would only".
  GATE(ClassIs(3) && PendingIs("would"))
  if (Is(WordClass, 3) && Holds(PendingWord == "would" && WordClass == 3 && TI > 2) && GATED(enfi::SlotIs(-2, "only"), "60", Tr(-2) == "only")) {
    PendingWord = "would only";
    Tr(-2) = "";
  }
  // 61: "minut on nähty" -- "me" before a pending "is": "i am".
  GATE(ClassIs(3) && NumIs(Tense, 2) && PendingIs("is"))
  if (Is(WordClass, 3) && Holds(PendingWord == "is" && WordClass == 3 && Tense == 2 && TI > 2)) {
    for (const ObjectRow& row : kObjectSubjects) {
      if (RULE("61", LowerIs(Tr(-2), row.object))) {
        Tr(-2) = row.subject;
        PendingWord = row.pending;
        break;
      }
    }
  }
  // 62: "to be" twice: the second goes, with its article.
  GATE(slots.Misses(0) || slots.WordBegins("to be "))
  if (Holds(BeginsWith(Tr(0), "to be ") && TI > 2) && RULE("62", BeginsWith(Tr(-2), "to be "))) {
    Tr(0) = Replace(Tr(0), "to be ", "");
    StripArticles(TI);
    WordClass = 1;
  }
  // 63: "Vanha talo palaa" -- a noun in its base form before "palaa": "is
  // burning", "palaa" taken in.
  if (Below(WordClass, 3) && GATED(slots.SourceMisses(0) || slots.SourceMisses(2) || ClassBelow(3), "63", LCaseIs(Sr(0), LookedUpForm) && WordClass < 3 && Sr(2) == "palaa")) {
    Tr(0) = Tr(0) + " is burning";
    WordClass = 8;
    SI = SI + 2;
  }
  return kGoOn;
}
bool RulesFortyFourToSixtyThree() { return PARLENTO_RUN_BLOCK(RulesFortyFourToSixtyThreeBody); }

}  // namespace

bool PossessivesAgreementRewrites() {
  return RulesOneToTwenty() || RulesTwentyOneToThirtyTwo() || RulesThirtyThreeToFortyThree() ||
         RulesFortyFourToSixtyThree();
}

}  // namespace parlento::pronoun_subject
