// Sixth stage, thirteenth block: the previous noun's code or tag cleared
// or rewritten when the current word shows it absorbed; a preposition and
// "the" before a capitalised genitive; a noun that repeats the previous
// noun's preposition merged into its slot; participle constructions to
// the clause builder; "was"/"were" to "had been"/"had"; -s forms next to
// punctuation, "would", "are" after a plural, "to" after a plural noun.
#include "rules_fi_en/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi-en.stage06.prepositional_nouns"

namespace parlento::stage06 {
namespace {

constexpr const char* kPossessives = " my your our their his her its ";

// 15: "was" / "were" before a perfect: "had".
constexpr const char* kPastBe[][2] = {{" was", " had"}, {" were", " had"}};

}  // namespace

PARLENTO_BLOCK_TWICE
bool PrepositionalNounsParticiplesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num length;

  // 1: "hänen" + noun: the tag of the slot before goes.
  if (Given(TI > 2) && RULE("1", TI > 2 && PreviousPendingWord != "" && InList(PreviousPendingWord, kPossessives)))
    SetTagR(-2, "  ");
  // 2: "kaupungissa" + "Helsingissä": the first is absorbed.
  GATE(slots.SourceMisses(0) || (ClassBelow(3) && !PendingIs("") && CodesEnd("01")))
  if (Below(WordClass, 3) &&
      Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "" && BeginsWithCapital(Sr(0)) &&
            PendingWord == PreviousPendingWord) &&
      Given(SourceIndex > 2) && RULE("2", BeginsWithSmall(Sr(-2)))) {
    SetCodeR(-2, "88");
  }
  // 3: "tuo" read as "that": "bring".
  GATE(slots.Misses(0) || (TextIs(TypedSourceWord, "tuo") && CodesEnd("01") && slots.WordIs("that")))
  if (Holds(CodesEndWith("01") && Tr(0) == "that" && TypedSourceWord == "tuo") && RULE("3", tagR(-2) == "  ")) {
    Tr(0) = "bring";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 4: a prepositional noun before punctuation: absorbed.
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("01"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
      RULE("4", tagR(-2) == "pr" && Tr(-1) != " ")) {
    SetCodeR(-2, "88");
  }
  // 5: "5-year-old" before a noun: no numeral tag.
  GATE(ClassBelow(3) && CodesEnd("05"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("05") && WordClass < 3) &&
      RULE("5", Contains(Tr(-2), "year-old") && tagR(-2) == "Nu")) {
    SetTagR(-2, "  ");
  }
  // 6: "Suomen" + "pääkaupungissa": "in the Finland capital".
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && PendingWord != "" && WordClass < 3) &&
      RULE("6", BeginsWithCapital(Tr(-2)) && tagR(-2) == "g1")) {
    Capitalise();
    Tr(-2) = PendingWord + " the " + Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    SetTagR(0, Choose(TI == 1, "pr", "  "));
    return kLeave;
  }
  // 7: noun, be, participle, modifier, noun: the clause builder; then
  // "was" / "were" before it become "had been".
  if (Below(WordClass, 3) && Given(CodesEndWith("01950305")) &&
      GATED(slots.Misses(0) || (CodesEnd("01950305") && ClassBelow(3) && PendingIs("")), "7", CodesEndWith("01950305") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (Holds(tagR(-4) == "pp")) {
      if (ClauseBuilt()) return kLeave;
    }
    if (Holds(InList(Tr(-2), " was were "))) Tr(-2) = "had been";
  }
  // 8: "was" + a bare participle: "had been".
  GATE(ClassIs(3) && (slots.Misses(0) || (NumIs(Tense, 3) && PendingIs("") && CodesEnd("95"))))
  if (Is(WordClass, 3) &&
      Holds(CodesEndWith("95") && WordClass == 3 && Tense == 3 && G(0) == 0 && PendingWord == "" &&
            !BeginsWith(Tr(0), "be ")) &&
      RULE("8", InList(Tr(-2), " was were "))) {
    Tr(-2) = "had been";
  }
  if (Is(WordClass, 3)) {
    // 9: a plural verb before punctuation: its -s form.
    if (GATED(slots.SourceMisses(1) || (ClassIs(3) && NumAbove(PluralFlag, 0) && PendingIs("")), "9", WordClass == 3 && PluralFlag > 0 && PendingWord == "" && Sr(1) != " ")) {
      MakeSForm();
      return AppendAndLeave("03");
    }
    // 10: "would" pending: "would go".
    if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs("would"), "10", WordClass == 3 && PendingWord == "would" && Tense == 0 && HistoryLacksNegation())) {
      Tr(0) = "would " + Tr(0);
      return AppendAndLeave("03");
    }
    // 11: a plural verb after punctuation: its -s form.
    GATE(ClassIs(3) && NumAbove(PluralFlag, 0) && PendingIs(""))
    if (Holds(TI > 2 && WordClass == 3 && PluralFlag > 0 && PendingWord == "") && RULE("11", Sr(-1) != " ")) {
      MakeSForm();
      return AppendAndLeave("03");
    }
    // 12: "is" pending after a plural: "are".
    GATE(ClassIs(3) && PendingIs("is"))
    if (Holds(TI > 2 && WordClass == 3 && PendingWord == "is") && RULE("12", tagR(-2) == "pl")) PendingWord = "are";
  }
  // 13: "in the house" + "in the garden" with "in" pending: one slot.
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
  if (Below(WordClass, 3) &&
      Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList))) {
    length = Len(PendingWord) + 1;
    if (RULE("13", tagR(-2) == "pr" && Left(Tr(-2), length) == PendingWord + " ")) {
      Capitalise();
      JoinBack();
      return kLeave;
    }
  }
  // 14: prepositional noun, past verb, modifier, noun before punctuation:
  // the clause builder.
  if (Below(WordClass, 3) && Given(CodesEndWith("010305")) &&
      GATED(slots.Misses(0) || slots.SourceMisses(1) || (CodesEnd("010305") && ClassBelow(3) && PendingIs("")), "14", CodesEndWith("010305") && WordClass < 3 && PendingWord == "" && G(0) == 0 && Sr(1) != " ")) {
    if (Holds(TagsFrom(-6, "prpt"))) BuildParticipleClause(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  // 15: "he was" + a perfect: "he had".
  if (Is(WordClass, 3) && Given(TI > 2) &&
      GATED(Misses(0) || PendingIs(""), "15", TI > 2 && WordClass == 3 && Tense == 2 && G(0) == 0 && PendingWord == "" && !BeginsWith(Tr(0), "be "))) {
    for (const auto& row : kPastBe) {
      if (Holds(EndsWith(Tr(-2), row[0]))) Tr(-2) = Replace(Tr(-2), row[0], row[1]);
    }
  }
  // 16: "kissat" + "syödä": "to eat".
  if (Is(WordClass, 3) && Given(CodesEndWith("01")) &&
      GATED(CodesEnd("01") && ClassIs(3) && PendingIs(""), "16", CodesEndWith("01") && WordClass == 3 && LookedUpForm == TypedSourceWord && PluralSubject > 0 &&
                     PendingWord == "" && Tense == 0)) {
    Tr(0) = "to " + Tr(0);
    return AppendAndLeave("03");
  }
  // 17: a participle modifier before a noun is a verb.
  GATE(ClassBelow(3) && CodesEnd("05"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("05") && WordClass < 3) && RULE("17", tagR(-2) == "pp")) {
    SetCodeR(-2, "03");
  }
  // 18: prepositional noun, past verb, noun: the clause builder.
  GATE(ClassBelow(3) && CodesEnd("0103"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0103") && WordClass < 3 && LookedUpForm == TypedSourceWord) &&
      RULE("18", TagsFrom(-4, "prpt"))) {
    if (ClauseBuilt()) return kLeave;
  }
  return kGoOn;
}
bool PrepositionalNounsParticiples() { return PARLENTO_RUN_BLOCK(PrepositionalNounsParticiplesBody); }

}  // namespace parlento::stage06
