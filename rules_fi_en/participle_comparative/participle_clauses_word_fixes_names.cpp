// Participle clauses, word fixes and name phrases: a noun after a
// prepositional phrase and a verb handed to the participle clause builder,
// earlier words absorbed, single glosses put right ("henkeä": "spirit",
// "asuu": "live"), plural nouns that open a sentence finished, proper-name
// phrases begun at a capitalised word ("New York"), verbs given their -s
// form or "to", and a numeral joined with "people" ("viisi ihmistä": "five
// people").
#include "rules_fi_en/participle_comparative/participle_comparative.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.sub.participle-clauses"

namespace parlento::stage10sub {
namespace {

// 54 to 56: a gloss put right by the typed source word (null gloss: any;
// null becomes: the gloss stays), with the class and plural it gives (-1:
// unchanged).
struct WordFixRow {
  GlossRow gloss;
  int word_class;
  int plural;
};
WordFixRow kWordFixes[] = {
    {{RULE_ROW("54"), nullptr, "liity", nullptr}, 3, -1},
    {{RULE_ROW("55"), "persons", "henke\xE4", "spirit"}, -1, -1},
    {{RULE_ROW("56"), "grow", "kasvaa", nullptr}, 3, 1},
};

}  // namespace

PARLENTO_BLOCK_TWICE
bool ParticipleClausesWordFixesNamesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num n;

  // 52: a noun after a prepositional phrase and a verb: a participle clause.
  GATE(slots.Misses(0) || (CodesEnd("0103") && ClassBelow(3) && PendingIs(""))) {
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0103")))
    if (Holds(CodesEndWith("0103") && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
        RULE("52", TagsFrom(-4, "pr  "))) {
      BuildParticipleClause(Done());
      if (Holds(Done() > 0)) return kLeave;
    }
  }
  // 53: the same preposition again before a capitalised word: the first noun is absorbed.
  GATE(Unreadable() || (CodesEnd("01") && PreviousPending() && PendingWord.str() == PreviousPendingWord.str())) {
    GATE(TextIsNot(PreviousPendingWord, "") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && PreviousPendingWord != "" && PendingWord == PreviousPendingWord) &&
        RULE("53", BeginsWithSmall(Tr(-2)) && BeginsWithCapital(Sr(0)))) {
      SetCodeR(-2, "88");
    }
  }
  // 54 to 56: "liity" is a verb, "henkeä" is "spirit", "kasvaa" is "grow" (plural).
  for (WordFixRow& r : kWordFixes) {
    GlossRow& g = r.gloss;
    if (core::FireGated(g.site, g.gloss ? slots.WordIs(g.gloss) : true, [&] {
          return (g.gloss ? Tr(0) == g.gloss : Tri(true)) && TypedSourceWord == g.source;
        })) {
      if (g.becomes) Tr(0) = g.becomes;
      if (r.word_class >= 0) WordClass = r.word_class;
      if (r.plural >= 0) PluralFlag = r.plural;
    }
  }
  // 57: "kuuluu": "belongs to". The word is left to stage 10 and the later
  // stages, so it appends no code of its own: the chain end gives it its
  // "03" (one code per word).
  if (GATED(slots.WordIs("belongs"), "57", Tr(0) == "belongs")) {
    Tr(0) = "belongs to";
    WordClass = 3;
    return kLeave;
  }
  // 58: "asuu" after a plural subject: "live".
  if (GATED(slots.WordIs("lives"), "58", Tr(0) == "lives" && Sr(0) == "asuu")) {
    Tr(0) = "live";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 59: a plural noun that opens the sentence is finished.
  if (GATED(slots.Misses(0) || (NumIs(TargetIndex, 1) && ClassIs(1) && PendingIs("")), "59",
            TI == 1 && WordClass == 1 && PluralFlag > 0 && G(0) == 0 && PendingWord == "")) {
    return CapitaliseAppendFinish("01");
  }
  // 60: "Yhdysvaltain" is a genitive.
  if (GATED(TextIs(TypedSourceWord, "Yhdysvaltain"), "60", TypedSourceWord == "Yhdysvaltain")) G(0) = 1;
  // 61: a ready phrase with nothing held back is finished.
  if (GATED(ClassIs(8) && DeferredWord.str().empty(), "61", DeferredWord == "" && WordClass == 8)) {
    return AppendAndFinish("88");
  }
  // 62: before punctuation the sentence's first auxiliary is absorbed.
  n = InText(ClassHistory, "95");
  if (GATED(slots.SourceMisses(1) || n.value() > 0, "62", n > 0 && Sr(1) != " ")) MidSet(ClassHistory, n, 2, "88");
  // 63: "potkut" is a plural noun.
  if (RULE("63", EndsWith(Sr(0), "potkut"))) {
    PluralFlag = 1;
    WordClass = 1;
  }
  // 64: "Pitääkö" at the start: "does", with "keep" held back.
  if (GATED(Unreadable() || NumIs(TargetIndex, 1), "64", Sr(0) == "Pit\xE4\xE4k\xF6" && TI == 1)) {
    Tr(0) = "does";
    DeferredWord = "keep";
    ClassHistory = "88";
    return Finish();
  }
  // 65: "kotiin" with "to" after a verb and a genitive: the genitive is absorbed.
  GATE(Unreadable() || (CodesEnd("0301") && PendingIs("to") && ClassBelow(3))) {
    GATE(slots.SourceMisses(0) || (ClassBelow(3) && PendingIs("to") && CodesEnd("0301")))
    if (Holds(CodesEndWith("0301") && PendingWord == "to" && EndsWith(Sr(0), "n") && WordClass < 3) &&
        RULE("65", G(-2) > 0)) {
      SetCodeR(-2, "88");
    }
  }
  // 66: "is not" before a perfect: "has not".
  GATE(ClassIs(3) && NumIs(Tense, 2) && PastFirst()) {
    GATE(ClassIs(3) && NumIs(Tense, 2))
    if (Holds(TI > 2 && WordClass == 3 && Tense == 2) && RULE("66", EndsWith(Tr(-2), "is not"))) {
      Tr(-2) = Replace(Tr(-2), "is not", "has not");
    }
  }
  GATE(slots.SourceMisses(2) || Unreadable() || ClassBelow(3)) {
    // 67: "New York": a capitalised word before another begins a name.
    GATE(slots.SourceMisses(0) || ClassBelow(3))
    if (Holds(WordClass < 3 && LCaseIs(TypedSourceWord, LookedUpForm) && BeginsWithCapital(Sr(0))) &&
        RULE("67", SingleBlank(Sr(1)) && BeginsWithCapital(Sr(2)))) {
      AssembleProperNamePhrase();
    }
    // 68: the same after a noun.
    if (GATED(slots.SourceMisses(0) || slots.SourceMisses(2) || (ClassBelow(3) && CodesEnd("01")), "68", CodesEndWith("01") && WordClass < 3 && LCaseIs(TypedSourceWord, LookedUpForm) &&
                       BeginsWithCapital(Sr(0)) && BeginsWithCapital(Sr(2)))) {
      AssembleProperNamePhrase();
    }
  }
  // 69: a plain verb phrase after a noun takes its -s form.
  GATE(slots.Misses(0) || (CodesEnd("01") && ClassIs(3) && NumIs(Tense, 0))) {
    GATE(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 0) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && TypedSourceWord == LookedUpForm && Contains(Tr(0), " ") && WordClass == 3 &&
              Tense == 0) &&
        RULE("69", PreviousPendingWord == "" && PluralSubject == 0 && G(-2) == 0)) {
      MakeSForm();
      return AppendAndFinish("03");
    }
  }
  // 70: a plain verb after an uninflected modifier takes "to".
  GATE(CodesEnd("05") && ClassIs(3)) {
    GATE(ClassIs(3) && CodesEnd("05"))
    if (Holds(CodesEndWith("05") && TypedSourceWord == LookedUpForm && WordClass == 3) &&
        RULE("70", Sr(-2) == PreviousLookedUpForm)) {
      Tr(0) = "to " + Tr(0);
      return AppendAndFinish("03");
    }
  }
  // 71: "Suomi" typed capitalised keeps its capital: "Finland".
  if (GATED(slots.Misses(0) || ClassBelow(3), "71",
            WordClass < 3 && LCaseIs(TypedSourceWord, LookedUpForm) && BeginsWithCapital(TypedSourceWord))) {
    Tr(0) = UpperFirst(Tr(0));
  }
  // 72: a noun after "as ...": the previous slot loses its tag.
  if (GATED(CodesEnd("01") && PreviousPendingWord.str() == "as", "72", CodesEndWith("01") && PreviousPendingWord == "as")) {
    SetTagR(-2, "  ");
  }
  GATE(CodesEnd("01") && ClassIs(3)) {
    // 73: a verb after a noun that stands as typed: the subject is singular.
    GATE(ClassIs(3) && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass == 3) && RULE("73", Len(Tr(-2)) == Len(Sr(-2)))) PluralSubject = 0;
    // 74: a verb after a noun and punctuation: the noun is absorbed.
    GATE(ClassIs(3) && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass == 3) && RULE("74", !SingleBlank(Tr(-1)))) SetCodeR(-2, "88");
  }
  // 75: "viisi ihmistä": "five people" in the numeral's slot.
  GATE(slots.Misses(0) || (PastFirst() && slots.WordIs("people"))) {
    GATE(slots.Misses(0) || slots.WordIs("people"))
    if (Holds(TI > 2 && Tr(0) == "people") && RULE("75", tagR(-2) == "Nu")) {
      SetTagR(-2, "  ");
      SetCodeR(-2, "01");
      Tr(-2) = Tr(-2) + " people";
      TI = TI - 2;
      return Finish();
    }
  }
  return kGoOn;
}
bool ParticipleClausesWordFixesNames() { return PARLENTO_RUN_BLOCK(ParticipleClausesWordFixesNamesBody); }

}  // namespace parlento::stage10sub
