// Fifth stage, thirteenth block: "would" with a verb, "made by", phrases
// that begin with a preposition in lower case, "to" after "possibility",
// the simple past, participles of "olla" passed over, a possessive at the
// head of a slot as "the", and glosses of homographs set right by the
// source word or by a word further on ("heittää ... alas": "throw down").
#include "rules_fi_en/stage05/stage05.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage05.word-pairs"

namespace parlento::stage05 {
namespace {

// 5b to 5d: "mahdollisuus lähteä": "to leave".
struct PossibilityRow {
  core::RuleSite site;
  bool source;  // the previous source word, else the previous target word
  const char* word;
};
PossibilityRow kPossibilities[] = {
    {RULE_ROW("5b"), false, "possibility"},
    {RULE_ROW("5c"), false, "possibilities"},
    {RULE_ROW("5d"), true, "mahdollisuuksia"},
};

// 8 to 10: a possessive at the head of the slot becomes "the".
struct LeadingPossessiveRow {
  core::RuleSite site;
  const char* possessive;
};
LeadingPossessiveRow kLeadingPossessives[] = {
    {RULE_ROW("8"), "his "},
    {RULE_ROW("9"), "its "},
    {RULE_ROW("10"), "their "},
};

// 17, 22, 23, 25, 26: a gloss set right by its source word (S[SI], or the
// typed word): the new gloss (none: kept), class, tense and plural flag
// (-1: kept).
struct GlossFixRow {
  core::RuleSite site;
  const char* gloss;
  bool typed;  // the typed word, else S[SI]
  const char* source;
  const char* fixed;
  int word_class;
  int tense;
  int plural;
};
GlossFixRow kGlossFixes[] = {
    {RULE_ROW("17"), "broken", false, "rikottu", "break", 3, 3, -1},
    {RULE_ROW("22"), "assess", true, "arvioi", nullptr, -1, 1, -1},
    {RULE_ROW("23"), "stretch", false, "jaa", "share", 3, -1, -1},
    {RULE_ROW("25"), "hundred", true, "saa", "get", 3, -1, 1},
    {RULE_ROW("26"), "floods", true, "tulvinut", "flood", 3, 2, -1},
};

// 19 to 21: a gloss completed by a word two words on, which then yields
// no word of its own.
struct WordAheadRow {
  core::RuleSite site;
  const char* gloss;
  const char* ahead;  // S[SI+4]
  const char* fixed;  // none: kept
  const char* finish;  // the code that finishes the word; none: go on
};
WordAheadRow kWordsAhead[] = {
    {RULE_ROW("19"), "throw", "alas", "throw down", nullptr},
    {RULE_ROW("20"), "from year", "l\xE4htien", "since the year", "05"},
    {RULE_ROW("21"), "at about", "aikaan", nullptr, nullptr},
};

PARLENTO_BLOCK_TWICE
bool RulesOneToTwelveBody() {
  const SlotBounds slots;
  Num& SI = SourceIndex;

  // 1: "would" with a verb.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && PendingIs("would"), "1", PendingWord == "would" && WordClass == 3)) {
    Tr(0) = "would " + Tr(0);
    return Finish("03");
  }
  // 2: "made by" after a noun: a participle.
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("made by")), "2", CodesEndWith("01") && Tr(0) == "made by")) return FinishTagged("03", "pp");
  // 3: the first blank of the word.
  STEP("3");
  SearchPosition = FirstBlank(Tr(0));
  // 4: "In The House": "in the house".
  //    (4a: not "in May", "in March", which the first stage wrote with
  //    their capitals: the English corrections do not give them one.)
  if (Holds(SearchPosition > 0) && RULE("4", Contains(PrepositionList, " " + LCase(Left(Tr(0), SearchPosition)))) &&
      !RULE("4a", InList(Mid(Tr(0), SearchPosition + 1), " May March "))) {
    Tr(0) = LCase(Tr(0));
  }
  // 5: a bare verb after "this" or "possibility".
  GATE(slots.SourceMisses(0) || ClassIs(3))
  if (Is(WordClass, 3) && Holds(LookedUpForm == Sr(0) && TargetIndex > 2 && WordClass == 3)) {
    // 5a: "this" before a verb: a plural noun.
    if (RULE("5a", LowerIs(Tr(-2), "this"))) {
      PluralFlag = 1;
      SetCodeR(-2, "01");
    }
    for (PossibilityRow& row : kPossibilities) {
      if (core::Fire(row.site, LowerIs(row.source ? Sr(-2) : Tr(-2), row.word))) {
        Tr(0) = "to " + Tr(0);
        return Finish("03");
      }
    }
  }
  // 6: a simple past in a sentence with no negation.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 1) && PendingIs(""), "6", HistoryLacksNegation() && PendingWord == "" && WordClass == 3 && Tense == 1)) {
    MakePastForm();
    return FinishTagged("03", "pt");
  }
  // 7: "olleita", "olevassa" ... after the word: passed over.
  // Every word of the list begins with "ol".
  if (GATED(slots.SourceMisses(2) || core::BeginsWithText(Sr(2).get().str(), "ol"), "7",
            InList(Sr(2), " olleita oleville olevien ollutta olevassa "))) {
    SI = SI + 2;
  }
  // 8 to 10: "his house": "the house".
  for (LeadingPossessiveRow& row : kLeadingPossessives) {
    if (core::FireGated(row.site, slots.WordBegins(row.possessive), [&]() -> Tri { return BeginsWith(Tr(0), row.possessive); })) Tr(0) = Replace(Tr(0), row.possessive, "the ");
  }
  // 11: "she" for a male subject: "he".
  if (GATED(slots.WordBegins("she ") && (slots.Misses(0) || TextIs(SubjectPossessive, "his")), "11", BeginsWith(Tr(0), "she ") && SubjectPossessive == "his")) Tr(0) = Replace(Tr(0), "she ", "he ");
  // 12: the given name "maria": "her".
  if (GATED(slots.WordBegins("maria"), "12", BeginsWith(Tr(0), "maria"))) SubjectPossessive = "her";
  return kGoOn;
}
bool RulesOneToTwelve() { return PARLENTO_RUN_BLOCK(RulesOneToTwelveBody); }

PARLENTO_BLOCK_TWICE
bool GlossRepairsBody() {
  const SlotBounds slots;
  // 13: "tammi-" glossed "oak": "January".
  if (GATED(slots.SourceMisses(0) || slots.WordBegins("oak "), "13", BeginsWith(Tr(0), "oak ") && Contains(Sr(0), "-"))) Tr(0) = Replace(Tr(0), "oak ", "January ");
  // 14: "jättää ... välistä" at the end: "skip".
  if (GATED(slots.WordIs("leave") || TextIs(S(SourceTokenCount - 1).get(), "v\xE4list\xE4"), "14",
            Tr(0) == "leave" && S(SourceTokenCount - 1) == "v\xE4list\xE4")) {
    Tr(0) = "skip";
    WordClass = 3;
    S(SourceTokenCount - 1) = "";
  }
  // 15: "uhkaa" after an adjective: "threat".
  if (GATED(slots.SourceMisses(0) || (slots.WordIs("threaten") && (slots.Misses(0) || NumIs(PreviousWordClass, 5))), "15", Tr(0) == "threaten" && Sr(0) == "uhkaa" && PreviousWordClass == 5)) {
    Tr(0) = "threat";
    WordClass = 1;
  }
  // 16: "heinä- " glossed "straw": "july".
  if (GATED(slots.SourceMisses(1) || slots.WordIs("straw"), "16", Tr(0) == "straw" && Sr(1) == "- ")) {
    Tr(0) = "july";
    WordClass = 1;
  }
  // 18: "Kela" glossed "coil": "KELA".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("coil"), "18", Tr(0) == "coil" && BeginsWith(Sr(0), "K"))) {
    Tr(0) = "KELA";
    WordClass = 2;
  }
  // 19 to 21: "throw ... alas", "from year ... lähtien", "at about ... aikaan".
  for (WordAheadRow& row : kWordsAhead) {
    if (core::FireGated(row.site, slots.SourceMisses(4) || slots.WordIs(row.gloss), [&]() -> Tri { return Tr(0) == row.gloss && Sr(4) == row.ahead; })) {
      if (row.fixed) Tr(0) = row.fixed;
      Sr(4) = "";
      if (row.finish) return Finish(row.finish);
    }
  }
  // 17, 22, 23, 25, 26: "rikottu", "arvioi", "jaa", "saa", "tulvinut".
  for (GlossFixRow& row : kGlossFixes) {
    if (core::FireGated(row.site, slots.WordIs(row.gloss) || (!row.typed && slots.SourceMisses(0)),
                        [&] { return Tr(0) == row.gloss && (row.typed ? TypedSourceWord : Sr(0).get()) == row.source; })) {
      if (row.plural >= 0) PluralFlag = row.plural;
      if (row.tense >= 0) Tense = row.tense;
      if (row.word_class >= 0) WordClass = row.word_class;
      if (row.fixed) Tr(0) = row.fixed;
    }
  }
  // 24: "that do not": "that not".
  if (GATED(slots.WordIs("that do not"), "24", Tr(0) == "that do not")) Tr(0) = "that not";
  return kGoOn;
}
bool GlossRepairs() { return PARLENTO_RUN_BLOCK(GlossRepairsBody); }

PARLENTO_BLOCK_TWICE
bool RulesTwentySevenToThirtyTwoBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 27: "talon" then "rakentama by.": "built by the house".
  if (GATED(slots.Misses(0) || slots.SourceMisses(1) || (CodesEnd("01") && slots.WordEnds(" by")), "27", CodesEndWith("01") && EndsWith(Tr(0), " by") && Sr(1) != " ")) {
    Tr(-2) = Tr(0) + " the " + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 28: "kaupungin toimia": "actions". At the first word there is no
  // genitive before it, and the verb stays.
  GATE(slots.Misses(0) || (NumBelow(PreviousWordClass, 3) && TextIs(TypedSourceWord, "toimia") && slots.WordIs("function")))
  if (Holds(Tr(0) == "function" && TypedSourceWord == "toimia" && PreviousWordClass < 3) && Holds(TI > 2) &&
      RULE("28", G(-2) > 0)) {
    Tr(0) = "action";
    WordClass = 1;
    PluralFlag = 1;
  }
  // 29: "for long" before a verb: complete.
  GATE(ClassIs(3))
  if (Is(WordClass, 3) && Holds(TI > 2 && WordClass == 3) && GATED(enfi::SlotIs(-2, "for long"), "29", Tr(-2) == "for long")) {
    SetCodeR(-2, "88");
    SetTagR(-2, "  ");
    PreviousPendingWord = "";
    PreviousWordClass = 8;
  }
  // 30: "as a teacher" coded as a noun before an auxiliary: complete.
  GATE(CodesEnd("0195"))
  if (Holds(CodesEndWith("0195")) && RULE("30", BeginsWith(Tr(-4), "as "))) SetCodeR(-4, "88");
  // 31: "tukki" after a noun: "blocked".
  if (GATED(slots.Misses(0) || (NumIs(PluralSubject, 0) && TextIs(TypedSourceWord, "tukki") && CodesEnd("01") && slots.WordIs("log")), "31", CodesEndWith("01") && Tr(0) == "log" && TypedSourceWord == "tukki" && PluralSubject == 0)) {
    Tr(0) = "block";
    WordClass = 3;
    Tense = 1;
  }
  // 32: "will leave ... välistä" at the end: "will skip".
  if (GATED(slots.WordEnds(" leave") || TextIs(S(SourceTokenCount - 1).get(), "v\xE4list\xE4"), "32",
            EndsWith(Tr(0), " leave") && S(SourceTokenCount - 1) == "v\xE4list\xE4")) {
    Tr(0) = Replace(Tr(0), " leave", " skip");
    S(SourceTokenCount - 1) = "";
  }
  return kGoOn;
}
bool RulesTwentySevenToThirtyTwo() { return PARLENTO_RUN_BLOCK(RulesTwentySevenToThirtyTwoBody); }

}  // namespace

bool VerbFormsPossessivesWordPairs() {
  if (RulesOneToTwelve()) return kLeave;
  if (GlossRepairs()) return kLeave;
  return RulesTwentySevenToThirtyTwo();
}

}  // namespace parlento::stage05
