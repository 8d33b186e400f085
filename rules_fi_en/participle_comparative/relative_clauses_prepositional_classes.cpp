// The last rules of the sub-stage: participle and relative clauses at the
// start of a sentence ("the house which built the man"), a perfect after a
// single noun, single glosses put right ("toimi": "work", "heitä":
// "them"), titles before a name ("rouva Virtanen": "Mrs Virtanen"), a
// number before punctuation finished, "täyttää 5 vuotta": "become 5 years
// old", the subject's possessive kept in step, postpositions and
// multi-word prepositions given their class, and "and is not" split into
// its slots.
#include "rules_fi_en/participle_comparative/participle_comparative.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.sub.relative-clauses"

namespace parlento::stage10sub {
namespace {

// The two-part given name that rule 8 gives "his".
constexpr const char* kTwoPartMaleName = "juha pekka";

// 19 and 20: a title before a capitalised name.
struct TitleRow {
  core::RuleSite site;
  const char* finnish;
  const char* english;
};
TitleRow kTitles[] = {
    {RULE_ROW("19"), "rouva", "Mrs"},
    {RULE_ROW("20"), "herra", "Mr"},
};

}  // namespace

PARLENTO_BLOCK_TWICE
bool RelativeClausesPrepositionalClassesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num p;

  // 1: "talo oli rakennettu ...": a noun after a noun, an auxiliary and a verb: a participle clause.
  GATE(slots.Misses(0) || (CodesEnd("019503") && ClassBelow(3) && PendingIs(""))) {
    if (RULE("1", CodesAre("019503") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
      BuildParticipleClause(Done());
      if (Holds(Done() > 0)) return kLeave;
    }
  }
  // 2: a noun typed as its own gloss after a modifier joins it.
  if (GATED(Unreadable() || (CodesEnd("05") && ClassBelow(3)), "2",
            CodesEndWith("05") && WordClass < 3 && SameIgnoringCase(Tr(0), Sr(0)))) {
    MergeBack();
    DropLastCode();
    WordClass = 1;
  }
  // 3: "Mies rakentanut talon": "the house which built the man" in slot 1,
  // a comma after it where a blank stood (the user's own mark stays).
  GATE(slots.Misses(0) || (CodesEnd("0103") && ClassBelow(3) && PendingIs(""))) {
    if (Holds(CodesAre("0103") && WordClass < 3 && PendingWord == "" && G(0) == 0 && PreviousTense > 1) &&
        RULE("3", Left(TargetTags, 4) == "  pp")) {
      ApplySourceCapitalisation();
      T(1) = "the " + Tr(0) + " which " + Tr(-2) + " the " + Tr(-4);
      TI = 1;
      ClassHistory = "88";
      MidSet(TargetTags, 1, 4, "    ");
      CommaAfterWord();
      return Finish();
    }
  }
  // 4: "Talo rakennettu": a perfect after a single noun takes its participle.
  if (GATED(slots.Misses(0) || (CodesEnd("01") && ClassIs(3) && NumIs(Tense, 2) && PendingIs("")), "4",
            CodesAre("01") && WordClass == 3 && Tense == 2 && PendingWord == "" && G(0) == 0 &&
                !Contains(Tr(0), " "))) {
    MakePastForm();
    return TagAppendFinish("03", "pp");
  }
  // 5: "to have been ..." after a prepositional noun: a ready phrase without it.
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("to have been "))) {
    GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("to have been ")))
    if (Holds(CodesEndWith("01") && BeginsWith(Tr(0), "to have been ")) && RULE("5", tagR(-2) == "pr")) {
      Tr(0) = Replace(Tr(0), "to have been ", "");
      WordClass = 8;
    }
  }
  // 6: a held-back word waits: the held-back verb goes.
  if (GATED(!DeferredWord.str().empty() && !DeferredVerb.str().empty(), "6", DeferredWord != "" && DeferredVerb != "")) {
    DeferredVerb = "";
  }
  // 7: "kuusi" is the numeral "six".
  if (GATED(slots.WordIs("six"), "7", Tr(0) == "six" && TypedSourceWord == "kuusi")) WordClass = 5;
  // 8: a two-part male given name: "his".
  if (GATED(slots.WordIs(kTwoPartMaleName), "8", Tr(0) == kTwoPartMaleName)) SubjectPossessive = "his";
  // 9: "toimi" is the present "work".
  if (GATED(slots.WordIs("work"), "9", Tr(0) == "work" && TypedSourceWord == "toimi")) Tense = 0;
  // 10: "olevat" after a noun is dropped.
  if (GATED(slots.Misses(0) || (slots.WordIs("be") && CodesEnd("01")), "10",
            Tr(0) == "be" && TypedSourceWord == "olevat" && CodesEndWith("01"))) {
    TI = TI - 2;
    return Finish();
  }
  // 11: "aluksista" after a verb: "vessels", not "from the beginning".
  if (GATED(slots.WordIs("from the beginning") && (slots.Misses(0) || PreviousWordClass.value() > 2), "11",
            Tr(0) == "from the beginning" && PreviousWordClass > 2)) {
    Tr(0) = "vessels";
    WordClass = 2;
  }
  // 12: "vaikutus" before punctuation: "impact".
  if (GATED(slots.SourceMisses(1) || slots.WordIs("impact on"), "12", Tr(0) == "impact on" && Sr(1) != " ")) Tr(0) = "impact";
  // 13: "jäätynyt" as a genitive: a modifier.
  if (GATED(slots.Misses(0) || slots.WordIs("frozen"), "13", Tr(0) == "frozen" && G(0) > 0)) {
    WordClass = 5;
    G(0) = 1;
  }
  // 14: "don't" is a negation, finished.
  if (GATED(slots.WordIs("don't"), "14", Tr(0) == "don't")) return AppendAndFinish("78");
  // 15: "he" typed as "he" is "they".
  if (GATED(Unreadable() || slots.WordIs("he"), "15", Tr(0) == "he" && LowerIs(Sr(0), "he"))) Tr(0) = "they";
  // 16: "uhka" with "from": "threat of".
  if (GATED(slots.WordIs("threat") && (slots.Misses(0) || PendingIs("from")), "16", Tr(0) == "threat" && PendingWord == "from")) {
    PendingWord = "of";
  }
  // 17: "käskystä": "on the order".
  if (GATED(slots.WordIs("command") && (slots.Misses(0) || PendingIs("from")), "17", Tr(0) == "command" && PendingWord == "from")) {
    PendingWord = "on";
    Tr(0) = "order";
  }
  // 18: "don't", "doesn't" before a perfect: "haven't", "hasn't".
  if (GATED(PastFirst() && ClassIs(3) && NumIs(Tense, 2), "18", TI > 2 && WordClass == 3 && Tense == 2)) {
    if (Holds(EndsWith(Tr(-2), "don't"))) Tr(-2) = Replace(Tr(-2), "don't", "haven't");
    if (Holds(EndsWith(Tr(-2), "doesn't"))) Tr(-2) = Replace(Tr(-2), "doesn't", "hasn't");
  }
  // 19 and 20: "rouva Virtanen": "Mrs Virtanen".
  for (TitleRow& r : kTitles) {
    if (core::FireGated(r.site, slots.SourceMisses(2) || TypedSourceWord.str() == r.finnish, [&] {
          return TypedSourceWord == r.finnish && SingleBlank(Sr(1)) && BeginsWithCapital(Sr(2));
        })) {
      Tr(0) = r.english;
      AssembleProperNamePhrase();
    }
  }
  // 21: "nopeasti" as "quickly" is finished.
  if (GATED(slots.WordEnds("ly") && (slots.Misses(0) || ClassIs(5)), "21",
            WordClass == 5 && EndsWith(TypedSourceWord, "sti") && EndsWith(Tr(0), "ly"))) {
    return AppendAndFinish("88");
  }
  // 22: "heitä" after a verb: "them".
  if (GATED(Unreadable() || (CodesEnd("03") && slots.WordIs("they")), "22",
            CodesEndWith("03") && Tr(0) == "they" && Sr(0) == "heit\xE4")) {
    Tr(0) = "them";
  }
  // 23: "täyttää 5 vuotta": "become 5 years old"; the number and "vuotta" are consumed.
  if (GATED(slots.SourceMisses(4) || slots.WordIs("fill"), "23", Tr(0) == "fill" && Val(Sr(2)) > 0 && Sr(4) == "vuotta")) {
    Tr(0) = "become " + Sr(2) + " years old";
    SI = SI + 4;
  }
  // 24: after an absorbed word the genitive flag before it goes.
  GATE(CodesEnd("88")) {
    GATE(CodesEnd("88"))
    if (Holds(CodesEndWith("88")) && RULE("24", G(-2) > 0)) G(-2) = 0;
  }
  // 25: a number before punctuation is a finished numeral.
  if (GATED(slots.SourceMisses(1) || slots.Misses(0) || PendingIs(""), "25",
            Val(Tr(0)) > 0 && PendingWord == "" && G(0) == 0 && Sr(1) != " " && Sr(1) != "- ")) {
    return TagAppendFinish("05", "Nu");
  }
  // 26: "maksaa 5 euroa": "cost".
  if (GATED(slots.SourceMisses(2) || (slots.WordIs("pay") && PendingIs("") && NumIs(Tense, 0) && ClassIs(3)), "26",
            Tr(0) == "pay" && PendingWord == "" && Val(Sr(2)) > 0 && Tense == 0 && WordClass == 3)) {
    Tr(0) = "cost";
  }
  // 27: "himself ..." for a woman: "herself ...".
  if (GATED(slots.WordBegins("himself ") && (slots.Misses(0) || SubjectPossessive.str() == "her"), "27",
            BeginsWith(Tr(0), "himself ") && SubjectPossessive == "her")) {
    Tr(0) = Replace(Tr(0), "himself ", "herself ");
  }
  // 28: a verb after "he can ...": finished.
  if (GATED(PastFirst() && ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "28",
            TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "")) {
    p = InText(Tr(-2), " ");
    if (Holds(p > 0 && !CodesEndWith("88"))) {
      if (Holds(InStr(" can could would should must ", " " + LCase(Left(Tr(-2), p))) > 0)) {
        return AppendAndFinish("03");
      }
    }
  }
  // 29: "puna- ja valkoinen": "red and white" in one slot.
  GATE(CodesEnd("0588") && ClassIs(5) && Pending()) {
    GATE(ClassIs(5) && !PendingIs("") && CodesEnd("0588"))
    if (Holds(CodesEndWith("0588") && WordClass == 5 && PendingWord != "") &&
        RULE("29", LCaseIn(Tr(-2), " and or ") && Sr(-3) == "- ")) {
      Tr(-4) = Tr(-4) + " " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 4;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4);
      G(0) = G(4);
    }
  }
  // 30: "vastata" after punctuation: "answer".
  GATE(slots.Misses(0) || (slots.WordIs("be responsible for") && PastFirst())) {
    GATE(slots.Misses(0) || slots.WordIs("be responsible for"))
    if (Holds(Tr(0) == "be responsible for" && TI > 2) && RULE("30", !SingleBlank(Tr(-1)))) {
      Tr(0) = "answer";
      WordClass = 3;
      PluralFlag = 1;
    }
  }
  GATE(slots.WordIs("got")) {
    // 31: "sai aikaan": "brought about"; "aikaan" goes.
    if (GATED(slots.SourceMisses(4) || slots.WordIs("got"), "31", Tr(0) == "got" && Sr(4) == "aikaan")) {
      Tr(0) = "bring about";
      WordClass = 3;
      Tense = 1;
      Sr(4) = "";
    }
    // 32: "sai": "get", simple past.
    if (GATED(slots.WordIs("got"), "32", Tr(0) == "got")) {
      Tr(0) = "get";
      WordClass = 3;
      Tense = 1;
    }
  }
  // 33: "they": "their".
  if (GATED(slots.WordIs("they"), "33", Tr(0) == "they")) SubjectPossessive = "their";
  // 34: " his " for a plural subject: " their ".
  if (GATED(slots.WordHolds(" his ") && (slots.Misses(0) || SubjectPossessive.str() == "their"), "34",
            Contains(Tr(0), " his ") && SubjectPossessive == "their")) {
    Tr(0) = Replace(Tr(0), " his ", " their ");
  }
  // 35: "himself" for a plural subject: "themselves".
  if (GATED(slots.WordIs("himself") && (slots.Misses(0) || SubjectPossessive.str() == "their"), "35",
            Tr(0) == "himself" && SubjectPossessive == "their")) {
    Tr(0) = "themselves";
  }
  // 36: "jotka": "their".
  if (GATED(TextIs(TypedSourceWord, "jotka"), "36", TypedSourceWord == "jotka")) SubjectPossessive = "their";
  // 37: a postposition held as one word is a prepositional phrase.
  if (GATED(ClassIs(9), "37", WordClass == 9 && InSharedList(postpositions_list, TypedSourceWord, PostpositionList))) WordClass = 81;
  // 38: a multi-word preposition is a prepositional phrase.
  if (GATED(slots.Misses(0) || !ClassIs(81), "38", WordClass != 81 && InStarList(Tr(0), PrepositionPhrases))) {
    WordClass = 81;
  }
  // 39: "and is not": three slots, "and", a blank and "is not".
  if (GATED(slots.WordIs("and is not"), "39", Tr(0) == "and is not")) {
    Tr(0) = "and";
    TI = TI + 1;
    Tr(0) = " ";
    TI = TI + 1;
    Tr(0) = "is not";
    return AppendAndFinish("8878");
  }
  // 40: a prepositional phrase after a genitive chain: the four slots fold into one, led by the phrase.
  GATE(CodesEnd("018801") && ClassIs(81)) {
    GATE(ClassIs(81) && CodesEnd("018801"))
    if (Holds(CodesEndWith("018801") && WordClass == 81) && RULE("40", TagsFrom(-6, "g1ppg1"))) {
      Tr(-6) = Tr(0) + " the " + Tr(-2) + " " + Tr(-4) + " the " + Tr(-6);
      TI = TI - 6;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 6) + "88";
      MidSet(TargetTags, TI, 6, "      ");
      return Finish();
    }
  }
  return kGoOn;
}
bool RelativeClausesPrepositionalClasses() { return PARLENTO_RUN_BLOCK(RelativeClausesPrepositionalClassesBody); }

}  // namespace parlento::stage10sub
