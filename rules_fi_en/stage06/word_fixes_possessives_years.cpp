// Sixth stage, fourteenth block: fixes tied to one rendering or one
// Finnish word ("capital city", modals, "kohti", "muiden", "by hand",
// "cuts", "ääni", "toisen" ...), a possessive inside the phrase made "the"
// for a source word in -n, "it has" for a male subject, and "vuoden"
// taking its year number.
#include "rules_fi_en/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi-en.stage06.word_fixes"

namespace parlento::stage06 {
namespace {

constexpr const char* kPossessives = " my your our their his her its ";

// 4-6: "talonsa his roof" for a word in -n: "the roof".
struct PossessiveRow {
  core::RuleSite site;
  const char* possessive;
};
PossessiveRow kPossessiveToThe[] = {{RULE_ROW("4"), " his "}, {RULE_ROW("5"), " its "}, {RULE_ROW("6"), " their "}};

// Words finished at once as absorbed words.
struct AbsorbedRow {
  core::RuleSite site;
  const char* target;
  const char* source;  // the source word it must come from ("": any)
};
AbsorbedRow kAbsorbed[] = {{RULE_ROW("9"), "towards", "kohti"}, {RULE_ROW("13"), "likewise", ""}};

bool Absorbed(AbsorbedRow& row) {
  const SlotBounds slots;
  return core::FireGated(row.site, (*row.source && slots.SourceMisses(0)) || slots.WordIs(row.target), [&row]() -> Tri {
    const Tri source = *row.source ? (Sr(0) == row.source) : Tri(true);
    return Tr(0) == row.target && source;
  });
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool WordFixesPossessivesYearsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "pääkaupunki Helsinki": one name.
  if (GATED(slots.SourceMisses(1) || slots.SourceMisses(2) || slots.WordIs("capital city"), "1", Tr(0) == "capital city" && Sr(1) == " " && BeginsWithCapital(Sr(2)))) AssembleProperNamePhrase();
  // 2: "can", "could", "would", "should": finished.
  if (GATED(slots.Misses(0) || (TextIs(DeferredWord, "") && (slots.WordHolds(" ") || slots.WordIn({"can", "could", "would", "should"}))), "2", HistoryLacksNegation() && InList(Tr(0), " can could would should ") && DeferredWord == "")) {
    return AppendAndLeave("03");
  }
  // 3: "a young person man": "a young man".
  if (GATED(slots.WordHolds(" person "), "3", Contains(Tr(0), " person "))) Tr(0) = Replace(Tr(0), " person ", " ");
  // 4-6: a possessive inside the phrase of a word in -n: "the".
  for (PossessiveRow& row : kPossessiveToThe) {
    if (core::FireGated(row.site, slots.WordHolds(row.possessive), [&]() -> Tri { return Contains(Tr(0), row.possessive) && EndsWith(TypedSourceWord, "n"); })) {
      Tr(0) = Replace(Tr(0), row.possessive, " the ");
    }
  }
  // 7: "be done" first in the sentence: "done", a modifier.
  if (GATED(slots.WordBegins("be ") && (slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2))), "7", TI == 1 && BeginsWith(Tr(0), "be ") && WordClass == 3 && Tense == 2)) {
    Tr(0) = Replace(Tr(0), "be ", "");
    WordClass = 5;
  }
  // 8: "it has" for a male subject: "he has".
  if (GATED(slots.WordBegins("it has ") && (slots.Misses(0) || TextIs(SubjectPossessive, "his")), "8", BeginsWith(Tr(0), "it has ") && SubjectPossessive == "his"))
    Tr(0) = Replace(Tr(0), "it has ", "he has ");
  // 9: "kohti": "towards", absorbed.
  if (Absorbed(kAbsorbed[0])) return AppendAndLeave("88");
  // 10: "muiden": "other", a genitive modifier.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("other"), "10", Tr(0) == "other" && Sr(0) == "muiden")) {
    WordClass = 5;
    G(0) = 1;
  }
  // 11: "käsin." read as "by hand": given up.
  if (GATED(slots.SourceMisses(1) || slots.WordIs("by hand"), "11", Tr(0) == "by hand" && Sr(1) != " ")) {
    TI = TI - 2;
    return kLeave;
  }
  // 12: "leikkauksia" as a name "cuts": the plural noun "cut".
  if (GATED(slots.WordIs("cuts") && (slots.Misses(0) || ClassIs(2)), "12", Tr(0) == "cuts" && WordClass == 2)) {
    Tr(0) = "cut";
    WordClass = 1;
    PluralFlag = 1;
    SavedWordClass = 1;
  }
  // 13: "likewise": absorbed.
  if (Absorbed(kAbsorbed[1])) return AppendAndLeave("88");
  // 14: "don't": "do not".
  if (GATED(slots.WordIs("don't"), "14", Tr(0) == "don't")) Tr(0) = "do not";
  // 15: "vaikka ... ole": "even though", the "ole" read with its negation.
  if (GATED(slots.SourceMisses(4) || slots.WordIs("even though does not"), "15", Tr(0) == "even though does not" && Sr(4) == "ole")) {
    Tr(0) = "even though";
    Sr(4) = "ei ole";
  }
  // 16: "ääni-": "vote".
  if (GATED(slots.SourceMisses(0) || slots.SourceMisses(1) || slots.WordIs("sound"), "16", Tr(0) == "sound" && Sr(0) == "\xE4\xE4ni" && Sr(1) == "- ")) Tr(0) = "vote";
  // 17: "toisen": "second", a genitive modifier.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("second"), "17", Tr(0) == "second" && Sr(0) == "toisen")) return FinishTagged("05", "g1");
  // 18: "vuoden 2005": "year 2005", the number taken in.
  if (GATED(slots.SourceMisses(0) || slots.SourceMisses(2) || slots.WordIs("year"), "18", Tr(0) == "year" && LowerIs(Sr(0), "vuoden") && CharIn(Right(Sr(2), 1), "0123456789"))) {
    GATE(TextIsNot(PreviousPendingWord, ""))
    if (Holds(TI > 2 && PreviousPendingWord != "")) SetCodeR(-2, "88");
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
  }
  // 19: "nopeasti" + "juosta": finished.
  GATE(slots.SourceMisses(0) || (NumIs(PreviousWordClass, 5) && ClassIs(3) && NumIs(Tense, 0) && PendingIs("")))
  if (Is(WordClass, 3) &&
      Holds(PreviousWordClass == 5 && WordClass == 3 && LookedUpForm == Sr(0) && Tense == 0 && PendingWord == "") &&
      Given(SourceIndex > 2) && GATED(enfi::SourceSlotEnds(-2, "sti"), "19", EndsWith(Sr(-2), "sti"))) {
    return AppendAndLeave("03");
  }
  // 20: a noun after a possessive: the tag before goes.
  if (Given(CodesEndWith("01")) &&
      GATED(CodesEnd("01"), "20", CodesEndWith("01") && PreviousPendingWord != "" && InList(PreviousPendingWord, kPossessives))) {
    SetTagR(-2, "  ");
  }
  return kGoOn;
}
bool WordFixesPossessivesYears() { return PARLENTO_RUN_BLOCK(WordFixesPossessivesYearsBody); }

}  // namespace parlento::stage06
