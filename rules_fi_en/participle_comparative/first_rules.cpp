// The sub-stage's first rules: a participle "by" phrase finished, verbs
// after a pending "to" or after another verb given "to" ("haluaa tulla":
// "wants to come"), participles in -tta/-mista made adjectives, a genitive
// and its noun joined ("talon katto": "the roof of the house"), "be" after
// a numeral made "are", present participles in -va/-vä finished as
// adjectives, and the aspect adverbs placed before a pending auxiliary.
#include "rules_fi_en/participle_comparative/participle_comparative.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.sub.first"

namespace parlento::stage10sub {
namespace {

// 7 and 8: a participle typed with one of the endings, in tense t, becomes
// an adjective in its past form.
struct ParticipleRow {
  core::RuleSite site;
  const char* endings;
  int letters;
  int tense;
};
ParticipleRow kParticiples[] = {
    {RULE_ROW("7"), " tta tt\xE4 ", 3, 2},
    {RULE_ROW("8"), " mista mist\xE4 ", 5, 3},
};

// 13 and 14: "his" inside the slot follows the subject's possessive.
struct PossessiveRow {
  core::RuleSite site;
  const char* subject;
  const char* becomes;
};
PossessiveRow kPossessiveRows[] = {
    {RULE_ROW("13"), "her", " her "},
    {RULE_ROW("14"), "their", " their "},
};

// 24 and 25: a present participle in -va/-vä or -vaa/-vää after a genitive
// or a pending word.
struct PresentParticipleRow {
  core::RuleSite site;
  const char* endings;
  int letters;
};
PresentParticipleRow kPresentParticiples[] = {
    {RULE_ROW("24"), " va v\xE4 ", 2},
    {RULE_ROW("25"), " vaa v\xE4\xE4 ", 3},
};

}  // namespace

PARLENTO_BLOCK_TWICE
bool FirstRulesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Text w;

  // 1: "kirjoittama" with "by" pending: "written by", a finished participle.
  if (GATED(Unreadable() || ClassIs(8), "1", EndsWith(Tr(0), " by") && PreviousPendingWord != "" && WordClass == 8)) {
    return TagAppendFinish("03", "pp");
  }
  // 2: "alle" is "under", a modifier.
  if (GATED(slots.WordIs("under"), "2", Tr(0) == "under" && TypedSourceWord == "alle")) WordClass = 5;
  GATE(ClassIs(3)) {
    // 3: "menee": a verb typed with a doubled vowel is plural.
    if (GATED(PendingIs("") && NumIs(Tense, 0), "3",
              PendingWord == "" && EndsInOneOf(TypedSourceWord, " ee ii oo uu yy \xF6\xF6 ", 2) && WordClass == 3 &&
                  Tense == 0)) {
      PluralFlag = 1;
    }
    // 4: "mennä" with "to" pending: "to go".
    if (GATED(PendingIs("to"), "4", PendingWord == "to" && WordClass == 3 && Tense == 0 && PluralFlag == 0)) {
      Tr(0) = "to " + Tr(0);
      return AppendAndFinish("03");
    }
    // 5: "he haluavat mennä": a plain verb after a verb of a plural subject takes "to".
    if (GATED(Unreadable() || (PendingIs("") && NumIs(PreviousWordClass, 3)), "5",
              PendingWord == "" && TokenUninflected() && WordClass == 3 && PluralFlag == 0 && Tense == 0 &&
                  PreviousWordClass == 3 && PluralSubject > 0)) {
      Tr(0) = "to " + Tr(0);
      return AppendAndFinish("03");
    }
    // 6: a plain verb after "their": the possessive is "his" again.
    if (GATED(Unreadable() || SubjectPossessive.str() == "their", "6",
              TokenUninflected() && SubjectPossessive == "their" && WordClass == 3)) {
      SubjectPossessive = "his";
    }
    // 7 and 8: "suljettu ... tehtyä": the participle is an adjective, "closed".
    for (ParticipleRow& r : kParticiples) {
      if (core::FireGated(r.site, NumIs(Tense, r.tense), [&] {
            return EndsInOneOf(TypedSourceWord, r.endings, r.letters) && WordClass == 3 && Tense == r.tense;
          })) {
        MakePastForm();
        WordClass = 5;
        Tense = 0;
        return AppendAndFinish("05");
      }
    }
  }
  // 9: "Talon edessä" with a genitive first: "in front of the house" in slot 1.
  if (CodesEnd("01") && Below(WordClass, 3) && Pending() &&
      Holds(CodesAre("01") && PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList) && WordClass < 3) &&
      RULE("9", tag(TI - 2) == "g1")) {
    ApplySourceCapitalisation();
    T(1) = PendingWord + " " + T(1) + " " + T(3);
    TI = 1;
    gen(1) = 0;
    SetTag(1, "pr");
    return Finish();
  }
  // 10: "being used" after a genitive: "use", with "in" pending.
  if ((slots.Misses(0) || (CodesEnd("01") && slots.WordIs("being used"))) &&
      Holds(CodesEndWith("01") && Tr(0) == "being used") && RULE("10", tagR(-2) == "g1")) {
    Tr(0) = "use";
    PendingWord = "in";
    WordClass = 2;
  }
  // 11: "näkee talon katon": "sees the roof of the house".
  if ((slots.Misses(0) || (CodesEnd("0301") && ClassBelow(3) && PendingIs(""))) &&
      Holds(CodesEndWith("0301") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
      RULE("11", tagR(-2) == "g1")) {
    ApplySourceCapitalisation();
    Tr(-2) = Tr(0) + " of the " + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return Finish();
  }
  // 12: "Suomi" after the first word: "Finland" keeps its capital.
  if (GATED(Unreadable() || PastFirst(), "12", TI > 2 && BeginsWithCapital(Sr(0)))) Tr(0) = UpperFirst(Tr(0));
  // 13 and 14: "his" in the slot follows the subject: "her", "their".
  for (PossessiveRow& r : kPossessiveRows) {
    if (core::FireGated(r.site, slots.WordHolds(" his "),
                        [&] { return SubjectPossessive == r.subject && Contains(Tr(0), " his "); })) {
      Tr(0) = Replace(Tr(0), " his ", r.becomes);
    }
  }
  // 15: "point-of-view" is "population".
  if (GATED(slots.WordEnds("point-of-view"), "15", EndsWith(Tr(0), "point-of-view"))) {
    Tr(0) = Replace(Tr(0), "point-of-view", "population");
  }
  // 16: a plain verb after "has been" is a perfect.
  if ((Unreadable() || (ClassIs(3) && PastFirst())) && Holds(TokenUninflected() && WordClass == 3 && TI > 2) &&
      RULE("16", Tr(-2) == "has been")) {
    Tense = 2;
  }
  // 17: "hyvin" and "to be ...": "to be really ..." and "well" goes.
  if ((slots.Misses(0) || (PastFirst() && slots.WordBegins("to be "))) && Holds(TI > 2 && BeginsWith(Tr(0), "to be ")) &&
      RULE("17", Tr(-2) == "well")) {
    Tr(-2) = "";
    Tr(0) = Replace(Tr(0), "to be ", "to be really ");
  }
  // 18: "viisi ... olla" after a numeral: "are ...", "were ..." in the past.
  // The rule leaves the word to stage 10 and the later stages, so it
  // appends no code of its own: the chain end gives the word its "03" (one
  // code per word).
  if (GATED(slots.Misses(0) || (CodesEnd("05") && slots.WordBegins("be ") && PendingIs("") && ClassIs(3)), "18",
            CodesEndWith("05") && BeginsWith(Tr(0), "be ") && PendingWord == "" && WordClass == 3)) {
    w = "";
    GATE(slots.Misses(-2) || NumIs(Tense, 0))
    if (Holds(tagR(-2) == "Nu" && Tense == 0)) w = "are ";
    GATE(slots.Misses(-2) || NumIs(Tense, 1))
    if (Holds(tagR(-2) == "Nu" && Tense == 1)) w = "were ";
    if (Holds(w != "")) {
      Tr(0) = Replace(Tr(0), "be ", w);
      return kLeave;
    }
  }
  // 19: "ensi vuonna" is a ready phrase, "next year".
  if (GATED(slots.WordEnds("next year") && (slots.Misses(0) || ClassIs(81)), "19",
            WordClass == 81 && EndsWith(Tr(0), "next year"))) {
    WordClass = 8;
  }
  // 20: "Vastaa" at the start is the verb "answer".
  if (GATED(NumIs(TargetIndex, 1), "20", TypedSourceWord == "vastaa" && TI == 1)) {
    Tr(0) = "answer";
    WordClass = 3;
  }
  GATE(CodesEnd("01") && ClassBelow(3) && PendingIs("")) {
    // 21: a noun after a prepositional noun and a comma: that noun is absorbed.
    if (PreviousPending() && Holds(CodesEndWith("01") && PendingWord == "" && PreviousPendingWord != "" && WordClass < 3) &&
        RULE("21", tagR(-2) == "pr" && !SingleBlank(Sr(-1)))) {
      SetCodeR(-2, "88");
    }
  }
  // 22: a noun before a postposition after a prepositional noun: absorbed.
  if (GATED(slots.SourceMisses(2) || (CodesEnd("01") && ClassBelow(3) && PendingIs("") && PreviousPending()), "22",
            CodesEndWith("01") && SingleBlank(Sr(1)) && WordClass < 3 && PendingWord == "" &&
                PreviousPendingWord != "" && InSharedList(postpositions_list, Sr(2), PostpositionList))) {
    SetCodeR(-2, "88");
  }
  // 23: "Matin kotiin" with "to" pending: "to Matti's home" in one slot.
  if ((Unreadable() || (CodesEnd("01") && PendingIs("to") && ClassBelow(3))) &&
      Holds(CodesEndWith("01") && PendingWord == "to" && EndsWith(Sr(0), "n") && WordClass < 3) &&
      RULE("23", tagR(-2) == "g1" && PluralSubject == 0)) {
    ApplySourceCapitalisation();
    Tr(-2) = "to " + Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "88");
    SetTagR(0, "  ");
    return Finish();
  }
  // 24 and 25: "talon palava": the present participle "burning" is an adjective.
  GATE(Unreadable() || (CodesEnd("01") && ClassIs(5) && PendingIs("") && slots.WordEnds("ing"))) {
    for (PresentParticipleRow& r : kPresentParticiples) {
      if (Holds(CodesEndWith("01") && G(0) == 0 && EndsInOneOf(Sr(0), r.endings, r.letters) &&
                EndsWith(Tr(0), "ing") && PendingWord == "" && WordClass == 5) &&
          core::Fire(r.site, G(-2) > 0 || PreviousPendingWord != "")) {
        SetTagR(0, "va");
        return AppendAndFinish("05");
      }
    }
  }
  // 26: a genitive after "to be" and a prepositional noun: the two nouns
  // change places, "to be" goes.
  if ((slots.Misses(0) || (CodesEnd("0192") && ClassBelow(3))) &&
      Holds(CodesEndWith("0192") && WordClass < 3 && G(0) > 0) && RULE("26", tagR(-4) == "pr")) {
    Tr(-2) = Replace(Tr(-2), "to be ", "");
    w = Tr(-4);
    Tr(-4) = Tr(0);
    Tr(0) = w;
    WordClass = 88;
  }
  // 27: "on jo tullut": the aspect adverbs before a pending auxiliary. The
  // flag is not tested here: the later rules still run.
  if (GATED(ClassIs(3) && Pending(), "27",
            PendingWord != "" && InList(PendingWord, " is are was were has have had ") && WordClass == 3)) {
    PlaceAspectAdverbs(Done());
  }
  return kGoOn;
}
bool FirstRules() { return PARLENTO_RUN_BLOCK(FirstRulesBody); }

}  // namespace parlento::stage10sub
