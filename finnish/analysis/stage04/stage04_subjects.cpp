// Stage 4, block E: participles and passives, possessive and superlative
// forms, conditional person forms, genitive, plural and case forms, verbs
// after a singular subject, and -vat/-vät verbs and -si pasts after a noun.
// Rows run in this order.
#include "finnish/analysis/stage04/stage04.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage04"

namespace parlento::analysis::stage04 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// The subject before the word: 1 a noun or "he", "she", "it"; and whether
// the word two words back is "ja" (one run of the stage).
Num SubjectKind;
Num JoinedSubject;

void SetSubjectKind() {
  SubjectKind = 0;
  if (CodesEndWith("01")) {
    SubjectKind = 1;
  } else if (TI > 1) {  // T-1 is read only after a word
    if (InList(T(TI - 1), " he she it ")) SubjectKind = 1;
  }
}
void SetJoinedSubject() {
  JoinedSubject = 0;
  if (SI > 4) {  // S-4 is read only from the third word on
    if (S(SI - 4) == "ja") JoinedSubject = 1;
  }
}
Tri EndsKaa() { return EndIs("kaa"); }
// E32: "-vat" after a noun, before a plural or after "ja": the stem, a past
// stem in -oi, -si, -ri or -ni, or the -ta verb. W stays shortened.
Outcome VatAfterNoun() {
  CurrentWord = Left(CurrentWord, Len(CurrentWord) - 3);
  LookUp(0);
  if (!Found()) LookUp(0, "a");
  if (!Found() && EndIs("oi")) {
    LookUp(1, "a");
    if (Found()) {
      Tense = 1;
      return kEnd;
    }
  }
  if (!Found() && EndIs("si")) {
    LookUp(2, "taa");
    if (Found()) {
      Tense = 1;
      return kEnd;
    }
  }
  if (!Found() && EndIs("ri")) {
    LookUp(1, "ra");
    if (Found()) {
      Tense = 1;
      return kEnd;
    }
  }
  if (!Found()) LookUp(1, "ta");
  if (!Found()) LookUp(3, "ata");
  if (!Found() && EndIs("ni")) {
    LookUp(1, "taa");
    if (Found()) Tense = 1;
  }
  return Found() ? kEnd : kGoOn;
}

constexpr Row kRows[] = {
    // E1: "tehtävissä" kind "-ettavissa" -- "is" + the participle.
    {RULE_ROW("E1"), .test = Within(9, " ettavissa ettävissä "_w), .tries = {L(9, "taa"), L(9, "a")},
     .accept = ClassIs(3), .then = {Pending("is"), SetTense(2)}, .otherwise = kTakeBack},
    // E2: "-tanut" -- the perfect.
    {RULE_ROW("E2"), .test = Within(5, " tanut tänyt "_w), .tries = {L(4, "taa")}, .accept = ClassIs(3),
     .then = {SetTense(2)}, .otherwise = kTakeBack},
    // E3: "-stivat" -- the past.
    {RULE_ROW("E3"), .test = Within(6, " stivat stivät "_w), .tries = {L(4, "aa")}, .accept = ClassIs(3),
     .then = {SetTense(1)}, .otherwise = kTakeBack},
    // E4: "-aavat" -- the verb.
    {RULE_ROW("E4"), .test = Within(5, " aavat äävät "_w), .tries = {L(4, "da"), L(4, "ta")}, .accept = ClassIs(3),
     .otherwise = kTakeBack},
    // E5: "tekemänsä" -- the subject's possessive + the participle.
    {RULE_ROW("E5"), .test = Last(5, " mansa mänsä "_w), .tries = {L(5, "da")}, .accept = ClassIs(3),
     .then = {SetTense(2), PendingPossessive()}, .otherwise = kTakeBack},
    // E6: "-aansa" -- the subject's possessive.
    {RULE_ROW("E6"), .test = Last(5, " aansa äänsä "_w), .tries = {L(5, "ka")}, .then = {PendingPossessive()}},
    // E7: "-viavat" -- the verb.
    {RULE_ROW("E7"), .test = Last(6, " viavat viävät "_w), .tries = {L(4, "ta")}, .accept = ClassIs(3),
     .otherwise = kTakeBack},
    // E8: "ajattelisit" -- "you would".
    {RULE_ROW("E8"), .test = Last(7, " telisit "), .tries = {L(7, "ella")}, .accept = ClassIs(3),
     .then = {Pending("you would")}, .otherwise = kTakeBack},
    // E9: "ajattelisin" -- "i would".
    {RULE_ROW("E9"), .test = Last(7, " telisin "), .tries = {L(7, "ella")}, .accept = ClassIs(3),
     .then = {Pending("i would")}, .otherwise = kTakeBack},
    // E10: "-vinta" -- "most".
    {RULE_ROW("E10"), .test = Last(5, " vinta vintä "_w), .tries = {L(4, "a")}, .then = {Pending("most")}},
    // E11: "-vin" -- "most".
    {RULE_ROW("E11"), .test = Last(3, " vin vin "), .tries = {L(2, "a")}, .then = {Pending("most")}},
    // E12: "-llaan" of a verb -- "is" + the participle.
    {RULE_ROW("E12"), .test = Last(5, " llaan llään "_w), .tries = {L(2)}, .accept = ClassIs(3),
     .then = {SetTense(2), Pending("is")}, .otherwise = kTakeBack},
    // E13: "-jan" -- a genitive.
    {RULE_ROW("E13"), .test = Last(3, " jan jän "_w), .tries = {L(3, "ika")}, .then = {Genitive()}},
    // E14: "-ksiinsa" -- "to their", plural.
    {RULE_ROW("E14"), .test = Last(7, " ksiinsa ksiinsä "_w), .tries = {L(7, "s")},
     .then = {Pending("to their"), Plural()}},
    // E15: "-aise" -- a genitive.
    {RULE_ROW("E15"), .test = Last(4, " aise äise "_w), .tries = {L(1, "ta")}, .then = {Genitive()}},
    // E16: "-jien" -- plural genitive.
    {RULE_ROW("E16"), .test = Last(4, " jien "), .tries = {L(3, "a")}, .then = {Genitive(), Plural()}},
    // E17: "-damme" -- "we".
    {RULE_ROW("E17"), .test = Last(5, " damme dämme "_w), .tries = {L(5, "taa")}, .then = {Pending("we")}},
    // E18: "-ksiin" -- "to", plural.
    {RULE_ROW("E18"), .test = Last(5, " ksiin "), .tries = {L(5, "s")}, .then = {Pending("to"), Plural()}},
    // E19: "-via" -- plural.
    {RULE_ROW("E19"), .test = Last(3, " via viä "_w), .tries = {L(2, "a")}, .then = {Plural()}},
    // E20: "-ria" -- plural.
    {RULE_ROW("E20"), .test = Last(3, " ria riä "_w), .tries = {L(1)}, .then = {Plural()}},
    // E21: "-rra" -- plural.
    {RULE_ROW("E21"), .test = Last(3, " rra rrä "_w), .tries = {L(2, "taa")}, .then = {Plural()}},
    // E22: "suomalaiset" kind "-set" -- plural.
    {RULE_ROW("E22"), .test = Last(3, " set "), .tries = {L(3, "nen")}, .then = {Plural()}},
    // E23: "-oituja" -- the participle.
    {RULE_ROW("E23"), .test = Last(6, " oituja öityjä "_w), .tries = {L(4, "da")}, .then = {SetTense(3)}},
    // E24: "-oitu" -- the participle.
    {RULE_ROW("E24"), .test = Last(4, " oitu öity "_w), .tries = {L(2, "da")}, .then = {SetTense(3)}},
    // E25: "-sy" -- the verb.
    {RULE_ROW("E25"), .test = Last(2, " sy su so "), .tries = {L(0, "a")}, .accept = ClassIs(3),
     .otherwise = kTakeBack},
    // E26: the subject before the word.
    {RULE_ROW("E26"), .accept = Anyway(), .then = {Do(SetSubjectKind)}, .ends = false},
    // E27: "talo maksaa" -- a verb after a singular subject.
    {RULE_ROW("E27"), .test = Within(2, "aa\xE4\xE4"),
     .sure = [] { return SubjectKind > 0; }, .inner = [] { return LCase(S(SI - 2)) == PreviousLookedUpForm; },
     .tries = {L(3, "ata").When(EndsKaa), L(1, "ta")}, .accept = ClassIs(3), .otherwise = kTakeBack},
    // E28: "-a" of a noun -- the word found.
    {RULE_ROW("E28"), .test = Within(1, "a\xE4"), .tries = {L(1)}, .accept = ClassBelow(3), .otherwise = kTakeBack},
    // E29: "-oivat" -- the past.
    {RULE_ROW("E29"), .test = Last(5, " oivat öivät "_w), .tries = {L(5, "aa")}, .then = {SetTense(1)}},
    // E30: "ja" two words back.
    {RULE_ROW("E30"), .accept = Anyway(), .then = {Do(SetJoinedSubject)}, .ends = false},
    // E30a: a noun, then "-vat" (the group of E31 to E33).
    {RULE_ROW("E30a"), .test = Within(3, " vat vät "_w), .codes = "01", .group = 3},
    // E31: a singular subject -- an adjective.
    {RULE_ROW("E31"), .sure = [] { return PluralSubject == 0; }, .tries = {L(1)}, .accept = ClassIs(5),
     .otherwise = kTakeBack},
    // E32: "ja" before or a plural after -- the stem.
    {RULE_ROW("E32"), .also = [] { return JoinedSubject == 1 || EndsWith(S(SI + 2), "t"); }, .body = VatAfterNoun},
    // E33: the shortened "-si" stem -- the verb.
    {RULE_ROW("E33"), .test = After(), .sure = [] { return Tri(EndWithin(2, " si ")); }, .tries = {L(2, "a")},
     .accept = ClassIs(3), .otherwise = kTakeBack},
    // E34: a noun not in the genitive, then "-si" -- the past.
    {RULE_ROW("E34"), .test = Last(2, " si "), .codes = "01",
     .sure = [] { return Tri(!EndIs("ksi")); }, .inner = [] { return gen(TI - 1) == 0; }, .tries = {L(2, "a")},
     .accept = ClassIs(3),
     .then = {SetTense(1)}, .otherwise = kTakeBack},
};

}  // namespace

const RuleTable kBlockE(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage04
