// Possessives, given names and the last infinitives: the subject's
// possessive chosen from "man"/"woman" and from the given-name lists, a
// given name joined with the family name after it ("Liisa Virtanen"), a
// held-back verb moved on, simple pasts found by their dictionary form,
// single glosses put right ("naiset": "woman", plural), proper-name phrases
// begun, a few homonyms of the previous word repaired ("voi" after "minä":
// "butter"), and plain verbs after a plural subject's verb given "to".
#include <string>

#include "rules_fi_en/participle_comparative/participle_comparative.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.sub.possessives"

namespace parlento::stage10sub {
namespace {

// 76 and 77: "mies", "nainen" at the end of the slot set the possessive.
struct EndingPossessiveRow {
  core::RuleSite site;
  const char* ending;
  const char* possessive;
};
EndingPossessiveRow kManWoman[] = {
    {RULE_ROW("76"), " man", "his"},
    {RULE_ROW("77"), " woman", "her"},
};

// 79 and 80: the dictionary form is the typed word and "da"/"dä": a simple past.
struct PastByFormRow {
  core::RuleSite site;
  const char* ending;
};
PastByFormRow kPastByForm[] = {
    {RULE_ROW("79"), "da"},
    {RULE_ROW("80"), "d\xE4"},
};

// 86 and 89: a capitalised noun after these codes before another
// capitalised word begins a proper-name phrase.
struct NamePhraseRow {
  core::RuleSite site;
  const char* codes;
};
NamePhraseRow kNamePhrases86[] = {{RULE_ROW("86"), "0103"}};
NamePhraseRow kNamePhrases89[] = {{RULE_ROW("89"), "0105"}};

bool RunNamePhrase(NamePhraseRow& r) {
  if (core::FireGated(r.site, SourceMisses(2) || Unreadable() || (CodesEnd(r.codes) && PendingIs("") && ClassBelow(3)),
                      [&] {
                        // The inner test is made only when the outer one held.
                        if (!Holds(CodesEndWith(r.codes) && PendingWord == "" && G(0) == 0 &&
                                   BeginsWithCapital(Sr(0)) && WordClass < 3))
                          return Tri(false);
                        return BeginsWithCapital(Sr(2));
                      })) {
    AssembleProperNamePhrase();
    return true;
  }
  return false;
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool PossessivesGivenNamesInfinitivesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 76 and 77: "vanha mies": "his"; "nuori nainen": "her".
  for (EndingPossessiveRow& r : kManWoman) {
    if (core::FireGated(r.site, slots.WordEnds(r.ending), [&] { return EndsWith(Tr(0), r.ending); })) {
      SubjectPossessive = r.possessive;
    }
  }
  // 78: a held-back verb moves into the held-back word.
  if (GATED(DeferredWord.str().empty() && !DeferredVerb.str().empty(), "78", DeferredWord == "" && DeferredVerb != "")) {
    DeferredWord = DeferredVerb;
    DeferredVerb = "";
  }
  // 79 and 80: "teki" found as "tehdä"-like "da" forms: a simple past.
  GATE(ClassIs(3)) {
    for (PastByFormRow& r : kPastByForm) {
      if (core::Fire(r.site, IsFormOf(LookedUpForm, TypedSourceWord, r.ending) && WordClass == 3)) Tense = 1;
    }
  }
  // 81: "nuorten": "young", plural.
  if (GATED(slots.WordIs("young"), "81", Tr(0) == "young" && Sr(0) == "nuorten")) {
    WordClass = 5;
    PluralFlag = 1;
  }
  // 82: "paikalliset": "local", plural.
  if (GATED(slots.WordIs("local"), "82", Tr(0) == "local" && EndsWith(Sr(0), "set"))) PluralFlag = 1;
  // 83: "women": "woman", plural.
  if (GATED(slots.WordIs("women"), "83", Tr(0) == "women")) {
    Tr(0) = "woman";
    PluralFlag = 1;
  }
  // 84: "people": "their".
  if (GATED(slots.WordHolds("people"), "84", Contains(Tr(0), "people"))) SubjectPossessive = "their";
  // 85: "young women": "young woman", plural noun.
  if (GATED(slots.WordIs("young women"), "85", Tr(0) == "young women")) {
    Tr(0) = "young woman";
    PluralFlag = 1;
    WordClass = 1;
  }
  // 86: a capitalised noun after a noun and a verb begins a name.
  for (NamePhraseRow& r : kNamePhrases86) RunNamePhrase(r);
  // 87: "Liisa Virtanen": a given name sets the pronoun and takes its family name.
  GivenNameFound = 0;
  if (Holds(lowered_female_names.Holds(Sr(0), FinnishFemaleNames))) {
    SubjectPossessive = "her";
    GivenNameFound = 1;
  }
  if (Holds(lowered_male_names.Holds(Sr(0), FinnishMaleNames))) {
    SubjectPossessive = "his";
    GivenNameFound = 1;
  }
  if (GATED(NumAbove(GivenNameFound, 0), "87", GivenNameFound > 0)) {
    JoinCapitalisedNameSequence(Done());
    if (Holds(Done() > 0)) {
      AppendCode("01");
      return kLeave;
    }
  }
  // 88: a capitalised word that stands as typed after a noun and an absorbed word begins a name.
  GATE(slots.SourceMisses(1) || Unreadable() || (CodesEnd("0188") && ClassBelow(3))) {
    GATE(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("0188")))
    if (Holds(CodesEndWith("0188") && WordClass < 3 && LCase(Tr(0)) == LCase(Sr(0)) && BeginsWithCapital(Sr(0))) &&
        RULE("88", SingleBlank(Sr(1)))) {
      Tr(0) = UpperFirst(Tr(0));
      AssembleProperNamePhrase();
    }
  }
  // 89: a capitalised noun after a noun and a modifier begins a name.
  for (NamePhraseRow& r : kNamePhrases89) RunNamePhrase(r);
  // 90: "hänen his ..." for a woman: "her" pending, "his" gone.
  if (GATED(slots.Misses(0) || (CodesEnd("9801") && SubjectPossessive.str() == "her" && slots.WordBegins("his ")), "90",
            CodesEndWith("9801") && SubjectPossessive == "her" && BeginsWith(Tr(0), "his "))) {
    Tr(0) = Replace(Tr(0), "his ", "");
    PendingWord = "her";
    WordClass = 2;
    if (Holds(Tr(-4) == PendingWord)) PendingWord = "";
  }
  // 91: "toinen ... toinen": "one ... the other".
  if (GATED(slots.SourceMisses(4) || slots.WordIs("second"), "91", Tr(0) == "second" && Sr(4) == "toinen")) Tr(0) = "one";
  // 92: a plain verb after a noun, a verb and an untagged noun of a plural subject takes "to".
  GATE(Unreadable() || (CodesEnd("010301") && PendingIs("") && ClassIs(3))) {
    GATE(slots.SourceMisses(0) || (ClassIs(3) && NumAbove(PluralSubject, 0) && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && PendingIs("") && CodesEnd("010301")))
    if (Holds(CodesEndWith("010301") && TokenUninflected() && PendingWord == "" && WordClass == 3 &&
              PluralSubject > 0 && Tense == 0 && PluralFlag == 0) &&
        RULE("92", tagR(-4) == "  ")) {
      Tr(0) = "to " + Tr(0);
      return AppendAndFinish("03");
    }
  }
  GATE(PastFirst()) {
    // 93: "ja jätti" before a genitive: "and left", a simple past.
    if (Holds(TI > 2 && G(0) > 0) && RULE("93", Tr(-2) == "and giant" && Sr(-2) == "ja j\xE4tti")) {
      Tr(-2) = "and left";
      SetCodeR(-2, "03");
      SetTagR(-2, "pt");
    }
    // 94: "minä voi" before a noun: "butter", a genitive.
    GATE(ClassBelow(3))
    if (Below(WordClass, 3) && Holds(TI > 2 && WordClass < 3) && RULE("94", Tr(-2) == "i can")) {
      Tr(-2) = "butter";
      SetCodeR(-2, "88");
      SetTagR(-2, "g1");
    }
    // 95: a plain verb after "now": plural.
    if ((Unreadable() || Is(WordClass, 3)) && Holds(TokenUninflected() && WordClass == 3 && TI > 2) &&
        RULE("95", Tr(-2) == "now")) {
      PluralFlag = 1;
    }
    // 96: "amount" before a plural noun: "amount of".
    GATE(ClassBelow(3) && NumAbove(PluralFlag, 0))
    if (Below(WordClass, 3) && Holds(TI > 2 && WordClass < 3 && PluralFlag > 0) && RULE("96", EndsWith(Tr(-2), " amount"))) {
      Tr(-2) = Tr(-2) + " of";
    }
    // 97: "... are" before a perfect: "... have".
    GATE(ClassIs(3) && NumIs(Tense, 2))
    if (Is(WordClass, 3) && Holds(TI > 2 && WordClass == 3 && Tense == 2) && RULE("97", EndsWith(Tr(-2), " are"))) {
      Tr(-2) = Replace(Tr(-2), " are", " have");
    }
  }
  // 98: a plain verb after a verb of a plural subject takes "to".
  if (GATED(Unreadable() || (CodesEnd("03") && PendingIs("") && ClassIs(3)), "98",
            CodesEndWith("03") && TokenUninflected() && PendingWord == "" && WordClass == 3 && PluralSubject > 0 &&
                Tense == 0 && PluralFlag == 0)) {
    Tr(0) = "to " + Tr(0);
    return AppendAndFinish("03");
  }
  return kGoOn;
}
bool PossessivesGivenNamesInfinitives() { return PARLENTO_RUN_BLOCK(PossessivesGivenNamesInfinitivesBody); }

}  // namespace parlento::stage10sub
