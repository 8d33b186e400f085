// Eleventh stage, seventh block: genitive + participle + noun sequences
// handed to the participle clause builder ("miehen rakentama talo": "the
// house built by the man"), "is being" opening a sentence, genitives
// merged with plural nouns, "niitä" + verb as verb + "them", "kuin" as
// "than", capitals inside a name, pending prepositions before genitive
// phrases, "and"/"or" joins of genitives, subject pronouns, "to"
// infinitives of -maan/-mään, do/does, he/she for a female subject,
// articles after an auxiliary, and have/has before a perfect.
#include "rules_fi_en/stage11/stage11.h"

#include "core/window.h"
#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage11.participles"

namespace parlento::stage11 {

namespace {

// 3: a noun, a participle and a noun; each row tests the current word's
// genitive flag its own way (-1: not tested, 0: none, 1: above 0) and the
// tags of the two slots before.
struct ParticipleRow {
  core::RuleSite site;
  int genitive;
  const char* tags;
  bool by;  // the participle's slot ends in " by"
};
ParticipleRow kParticipleRows[] = {
    {RULE_ROW("3"), -1, "g1pp", true},
    {RULE_ROW("3"), 1, "prpp", false},
    {RULE_ROW("3"), 0, "g1pp", false},
    {RULE_ROW("3"), 0, "prpp", false},
};
// 21: "he" and "his" inside the slot with a female subject.
WordPairRow kFemaleForms[] = {
    {RULE_ROW("21"), " he ", " she "},
    {RULE_ROW("21"), " his ", " her "},
};
// 22: "do" or "does" waiting for its verb.
WordPairRow kWaitingAuxiliaries[] = {
    {RULE_ROW("22"), "do", nullptr},
    {RULE_ROW("22"), "does", nullptr},
};
// 23: glosses that are verbs by their source word.
struct VerbByTokenRow {
  core::RuleSite site;
  const char* gloss;
  const char* token;
  int plural;  // the plural flag set, or -1
};
VerbByTokenRow kVerbsByToken[] = {
    {RULE_ROW("23"), "is found", "l\xF6ydy", -1},
    {RULE_ROW("23"), "function", "toimii", 1},
};
// 33: "do" and "does" before a perfect verb.
WordPairRow kDoBeforePerfect[] = {
    {RULE_ROW("33"), " do ", " have "},
    {RULE_ROW("33"), " does ", " has "},
};

// "clause built": the participle clause builder finishes the word or lets
// the next rule run.
bool ClauseBuilt() {
  BuildParticipleClause(WordDoneFlag);
  return Holds(WordDoneFlag > 0);
}

bool GenitiveFlagAs(int want) {
  if (want < 0) return true;
  return Holds(want == 0 ? G(0) == 0 : G(0) > 0);
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool ParticiplesJoinsAgreementBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  GATE(ClassBelow(3) && CodesEnd("018801")) {
    // 1: a genitive, a participle and a genitive with a pending word.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("018801"))
    if (Holds(CodesEndWith("018801") && PendingWord != "" && WordClass < 3) && RULE("1", TagsFrom(-6, "g1ppg1"))) {
      MidSet(ClassHistory, TI - 6, 6, "010301");
      if (ClauseBuilt()) return kLeave;
    }
    // 2: a prepositional noun, a participle and a genitive.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("018801")))
    if (Holds(CodesEndWith("018801") && PendingWord == "" && WordClass < 3 && G(0) == 0) &&
        RULE("2", TagsFrom(-6, "prppg1"))) {
      MidSet(ClassHistory, TI - 6, 6, "010301");
    }
  }
  // 3: "miehen rakentama talo": a noun, a participle and a noun.
  GATE(ClassBelow(3) && CodesEnd("0103") && PendingIs(""))
  for (ParticipleRow& r : kParticipleRows) {
    GATE(ClassBelow(3) && PendingIs("") && CodesEnd("0103"))
    if (Holds(CodesEndWith("0103") && PendingWord == "" && WordClass < 3) && GenitiveFlagAs(r.genitive) &&
        core::Fire(r.site, TagsFrom(-4, r.tags) && (r.by ? Right(Tr(-2), 3) == " by" : Tri(true)))) {
      if (ClauseBuilt()) return kLeave;
    }
  }
  // 4: "rakennetaan" opening the sentence: "is being built".
  if (GATED(ClassHistory.str() == "01" && PendingIs("is being"), "4", ClassHistory == "01" && PendingWord == "is being")) {
    GATE(NumIs(Tense, 2))
    if (Holds(Tense == 2)) MakePastForm();
    Tr(0) = "is being " + Tr(0);
    return FinishTagged("03", "pp");
  }
  // 5: a genitive before a plural genitive noun: one slot.
  GATE(ClassBelow(3) && CodesEnd("01"))
  GATE(slots.Misses(0) || (ClassBelow(3) && NumAbove(PluralFlag, 0) && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0 && PluralFlag > 0) && RULE("5", tagR(-2) == "g1")) {
    ApplySourceCapitalisation();
    JoinBack();
    return kLeave;
  }
  // 6: a noun, a verb and a noun after a genitive.
  GATE(ClassBelow(3) && CodesEnd("010301"))
  GATE(ClassBelow(3) && CodesEnd("010301"))
  if (Holds(CodesEndWith("010301") && WordClass < 3) && RULE("6", TagsFrom(-6, "g1ppg1"))) {
    if (ClauseBuilt()) return kLeave;
  }
  // 7: "niitä näkee": "sees them".
  GATE(ClassIs(3))
  GATE(ClassIs(3))
  if (Holds(TI > 2 && WordClass == 3) && GATED(SourceMisses(-2) || enfi::SlotIs(-2, "those"), "7", Tr(-2) == "those" && Sr(-2) == "niit\xE4")) {
    Tr(-2) = Tr(0) + " them";
    TI = TI - 2;
    DropCodes();
  }
  // 8: "to showing" before "to be": "is seeming".
  GATE(slots.WordBegins("to be "))
  GATE(slots.Misses(0) || slots.WordBegins("to be "))
  if (Holds(Left(Tr(0), 6) == "to be " && TI > 2) && GATED(enfi::SlotIs(-2, "to showing"), "8", Tr(-2) == "to showing")) {
    Tr(-2) = "is seeming";
    return AppendAndLeave("88");
  }
  // 9: "kolmeen": "to three" after its preposition.
  GATE(ClassIs(5) && !PendingIs(""))
  GATE(ClassIs(5) && !PendingIs(""))
  if (Holds(PendingWord != "" && WordClass == 5) && RULE("9", InSharedList(number_words_list, Tr(0), NumberWords))) {
    NumeralTargetIndex = TI;
    Tr(0) = PendingWord + " " + Tr(0);
    return FinishTagged("05", "pr");
  }
  // 10: "kuin" after an adjective: "than".
  if (GATED(slots.WordIs("as") && NumIs(PreviousWordClass, 5), "10",
            Tr(0) == "as" && Sr(0) == "kuin" && PreviousWordClass == 5)) {
    Tr(0) = "than";
  }
  // 11: "New york": "New York".
  GATE(ClassIs(2)) {
    Num p;
    p = slots.WordBlank();
    if (GATED(ClassIs(2), "11", BeginsWithCapital(TypedSourceWord) && TI > 2 && WordClass == 2 && p > 0)) {
      if (Tr(0).ptr()) {
        MidSet(*Tr(0).ptr(), 1, UCase(Left(Tr(0), 1)));
        MidSet(*Tr(0).ptr(), p + 1, UCase(Mid(Tr(0), p + 1, 1)));
      }
    }
  }
  // 12: "talon edessä": the preposition before the genitive and its noun.
  GATE(ClassBelow(3) && CodesEnd("01") && !CodesEnd("0301") && !PendingIs(""))
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && Right(ClassHistory, 4) != "0301" && PendingWord != "" && WordClass < 3) &&
      RULE("12", tagR(-2) == "g1")) {
    ApplySourceCapitalisation();
    Tr(-2) = PendingWord + " " + Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    SetTagR(0, "pr");
    G(0) = 0;
    return kLeave;
  }
  // 13: "Matin ja Liisan": two genitives around "and" in one slot.
  GATE(ClassBelow(3) && CodesEnd("0188"))
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0188")))
  if (Holds(CodesEndWith("0188") && WordClass < 3 && G(0) > 0) && RULE("13", tagR(-4) == "g1" && InList(Tr(-2), kAndOr))) {
    ApplySourceCapitalisation();
    Tr(-4) = Tr(-4) + " " + Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 4;
    DropCodes();
    return kLeave;
  }
  // 14: the same preposition as the noun before: one slot.
  if (GATED(ClassBelow(3) && CodesEnd("01") && !PendingIs(""), "14",
            CodesEndWith("01") && PendingWord != "" && PendingWord == PreviousPendingWord && WordClass < 3)) {
    ApplySourceCapitalisation();
    JoinBack();
    SetCodeR(0, "01");
    return kLeave;
  }
  // 15: "omassa talossa": "own" joins the possessive's noun.
  GATE(CodesEnd("05") && !PendingIs(""))
  GATE(!PendingIs("") && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && PendingWord != "" && InList(PendingWord, kPossessives)) &&
      RULE("15", InList(Tr(-2), " own last "))) {
    JoinBack();
    DropCodes();
  }
  Window().Yield();
  // 16: a subject pronoun.
  if (GATED(slots.Misses(0) || Tr(0).get().size() <= 4, "16", LCaseIn(Tr(0), kSubjectPronouns))) WordClass = 29;
  // 17: a noun after a number word with a preposition is plural.
  if (GATED(ClassBelow(3), "17", WordClass < 3 && NumeralTargetIndex + 2 == TI)) PluralFlag = 1;
  // 18: "tekemään": "to do".
  if (GATED(ClassIs(3) && PendingIs("to"), "18",
            PendingWord == "to" && EndsInOneOf(TypedSourceWord, " maan m\xE4\xE4n ", 4) && WordClass == 3)) {
    Tr(0) = "to " + Tr(0);
    return AppendAndLeave("03");
  }
  // 19: "do" for a singular subject: "does".
  GATE(slots.Misses(-2) || Tr(-2).get().size() == 2)
  if (Holds(TI > 2) && RULE("19", LowerIs(Tr(-2), "do") && PluralFlag == 0)) Tr(-2) = "does";
  // 20: "as the reason" opening the sentence: "the reason is".
  if (GATED(NumIs(TI, 1) && slots.WordIs("as the reason"), "20", Tr(0) == "as the reason" && TI == 1)) {
    Tr(0) = "the reason is";
    WordClass = 8;
  }
  // 21: "he" and "his" with a female subject: "she", "her".
  GATE(SubjectPossessive.str() == "her")
  for (WordPairRow& r : kFemaleForms) {
    if (core::FireGated(r.site, slots.WordHolds(r.word), [&]() -> Tri { return Contains(Tr(0), r.word) && SubjectPossessive == "her"; })) {
      Tr(0) = Replace(Tr(0), r.word, r.becomes);
    }
  }
  // 22: "do" waiting for its verb.
  GATE(DeferredWord.str() != "")
  for (WordPairRow& r : kWaitingAuxiliaries) {
    if (core::FireGated(r.site, slots.WordIs(r.word), [&]() -> Tri { return Tr(0) == r.word && DeferredWord != ""; })) return AppendAndLeave("88");
  }
  // 23: "löydy" and "toimii" are verbs.
  for (VerbByTokenRow& r : kVerbsByToken) {
    if (core::FireGated(r.site, slots.WordIs(r.gloss), [&] { return Tr(0) == r.gloss && Sr(0) == r.token; })) {
      WordClass = 3;
      if (r.plural >= 0) PluralFlag = r.plural;
    }
  }
  // 24: a genitive noun after a verb phrase.
  GATE(ClassBelow(3) && CodesEnd("03"))
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("03")))
  if (Holds(CodesEndWith("03") && WordClass < 3 && G(0) > 0) && RULE("24", Contains(Tr(-2), " "))) {
    ApplySourceCapitalisation();
    SetTagR(0, "g1");
    AppendCode("01");
    SetCodeR(-2, "88");
    return kLeave;
  }
  // 25: a prepositional noun before a mark and a noun: absorbed.
  GATE(ClassBelow(3) && CodesEnd("01") && PendingIs(""))
  GATE(ClassBelow(3) && TextIsNot(PreviousPendingWord, "") && PendingIs("") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PreviousPendingWord != "" && PendingWord == "" && WordClass < 3) &&
      RULE("25", Tr(-1) != " ")) {
    SetCodeR(-2, "88");
  }
  // 26: a noun after an auxiliary takes its article.
  if (GATED(ClassIs(1) && CodesEnd("95") && PendingIs("") && NumIs(PluralFlag, 0), "26",
            CodesEndWith("95") && PendingWord == "" && BeginsWithSmall(Sr(0)) && PluralFlag == 0 && WordClass == 1 &&
                G(0) == 0)) {
    Text article;
    ChooseArticleForSlot(TI, article);
    Tr(0) = article + " " + Tr(0);
    return AppendAndLeave("01");
  }
  // 27: a genitive noun before a mark goes in front of the prepositional verb phrase.
  GATE(ClassBelow(3) && CodesEnd("0301"))
  GATE(slots.Misses(0) || slots.SourceMisses(1) || (ClassBelow(3) && CodesEnd("0301")))
  if (Holds(CodesEndWith("0301") && Sr(1) != " " && WordClass < 3 && G(0) > 0) && RULE("27", tagR(-2) == "pr")) {
    ApplySourceCapitalisation();
    Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 28: a comma before a capitalised genitive after a lower-case word.
  GATE(CodesEnd("01"))
  GATE(slots.Misses(0) || slots.SourceMisses(0) || CodesEnd("01"))
  if (Holds(CodesEndWith("01") && BeginsWithCapital(Sr(0)) && G(0) > 0) && RULE("28", BeginsWithSmall(Sr(-2)))) {
    Tr(-1) = ", ";
  }
  // 29: the same preposition after a capitalised word.
  GATE(!PendingIs(""))
  GATE(slots.SourceMisses(0) || !PendingIs(""))
  if (Holds(PreviousPendingWord == PendingWord && PendingWord != "" && BeginsWithSmall(Sr(0))) &&
      RULE("29", BeginsWithCapital(Sr(-2)))) {
    ApplySourceCapitalisation();
    Tr(0) = PendingWord + " " + Tr(0);
    return FinishTagged("01", "pr");
  }
  // 30: "in this" before a genitive as the second word: "here is the".
  GATE(NumIs(TI, 3))
  if (Holds(TI == 3 && G(0) > 0) && RULE("30", LowerIs(Tr(-2), "in this"))) Tr(-2) = "here is the";
  // 31: a verb after a first noun that was translated: "a" before the noun.
  GATE(ClassIs(3) && ClassHistory.str() == "01" && NumIs(PreviousWordClass, 1))
  GATE(ClassIs(3) && NumIs(PreviousWordClass, 1) && TextIs(ClassHistory, "01"))
  if (Holds(ClassHistory == "01" && WordClass == 3 && PreviousWordClass == 1) &&
      RULE("31", LCase(T(1)) != LCase(S(1)) && !Contains(T(1), " ") && PluralSubject == 0)) {
    T(1) = "a " + LCase(T(1));
  }
  GATE(ClassIs(3) && PendingIs("") && DeferredWord.str().empty())
  GATE(ClassIs(3) && TextIs(DeferredWord, "") && PendingIs(""))
  if (Holds(DeferredWord == "" && PendingWord == "" && TI > 2 && WordClass == 3)) {
    // 32: a verb after "not".
    GATE(NumIs(Tense, 0) && NumIs(IngFormFlag, 0))
    if (Holds(Tense == 0 && IngFormFlag == 0) && RULE("32", Right(Tr(-2), 3) == "not")) return AppendAndLeave("03");
    // 33: "do" and "does" before a perfect: "have", "has".
    GATE(NumIs(Tense, 2))
    if (Holds(Tense == 2)) {
      for (WordPairRow& r : kDoBeforePerfect) {
        if (core::Fire(r.site, Contains(Tr(-2), r.word))) Tr(-2) = Replace(Tr(-2), r.word, r.becomes);
      }
    }
  }
  return kGoOn;
}
bool ParticiplesJoinsAgreement() { return PARLENTO_RUN_BLOCK(ParticiplesJoinsAgreementBody); }

}  // namespace parlento::stage11
