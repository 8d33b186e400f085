// Stage 4, block I: plurals and genitives, -oivat and -vat verbs, -aa words
// after a noun, a genitive or a numeral, participles after "is" ("must"),
// the essive, past forms and the active past participle in -neet. Rows run
// in this order.
#include "finnish/analysis/stage04/stage04.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage04"

namespace parlento::analysis::stage04 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// I15: the slot of the "is" one or three slots back (the farther wins).
Num IsSlot;

Tri PreviousIsNumber() { return tag(TI - 1) == "Nu" || InList(T(TI - 1), NumberWords); }
// I13: a partitive reading after "been", a compound part, a genitive, an
// adjective or before a -vat verb; then only after a noun.
Tri PartitiveContext() {
  Tri context = EndsWith(T(TI - 1), " been") || UnknownWordCompoundSplit > 0 || gen(TI - 1) > 0 ||
                PreviousWordClass == 5 || InList(Right(S(SI + 2), 3), " vat v\xE4t ");
  if (!static_cast<bool>(context)) return false;
  return CodesEndWith("01");
}
Tri IsBefore() {
  IsSlot = 0;
  if (LCaseIs(T(TI - 1), "is")) IsSlot = TI - 1;
  if (LCaseIs(T(TI - 3), "is")) IsSlot = TI - 3;
  return IsSlot > 0;
}
void IsBecomesMust() { T(IsSlot) = "must"; }
// I26: the perfect's auxiliary: "on" of the sentence becomes "has", "are"
// "have"; "are not" or "don't" just before becomes "have not".
void PerfectAuxiliary() {
  Num x;
  x = InStr(ClassHistory, "95");
  if (x > 0) {
    if (T(x) == "on") T(x) = "has";
    if (T(x) == "are") T(x) = "have";
  }
  if (TI > 2) {
    if (T(TI - 2) == "are not") T(TI - 2) = "have not";
    if (T(TI - 2) == "don't") T(TI - 2) = "have not";
  }
}

constexpr Row kRows[] = {
    // I1: "-ttamme" -- "our".
    {RULE_ROW("I1"), .test = Last(6, " ttamme ttämme "_w), .tries = {L(6)}, .then = {Pending("our")}},
    // I2: "-ja" -- plural.
    {RULE_ROW("I2"), .test = Last(2, " ja jä "_w), .tries = {L(2)}, .then = {Plural()}},
    // I3: "-iita" -- the word found.
    {RULE_ROW("I3"), .test = Last(4, " iita iitä "_w), .tries = {L(3, "s")}},
    // I4: "-lien" -- plural genitive.
    {RULE_ROW("I4"), .test = Last(4, " lien "), .tries = {L(3, "a")}, .then = {Plural(), Genitive()}},
    // I5: "-toja" -- plural.
    {RULE_ROW("I5"), .test = Last(4, " toja töjä "_w), .tries = {L(2)}, .then = {Plural()}},
    // I6: "-nia" -- plural.
    {RULE_ROW("I6"), .test = Last(3, " nia niä "_w), .tries = {L(1)}, .then = {Plural()}},
    // I7: "-oivat" -- the past.
    {RULE_ROW("I7"), .test = Within(5, " oivat öivät "_w), .tries = {L(4, "a")}, .then = {SetTense(1)}},
    // I8: "ajattelevat" -- the verb.
    {RULE_ROW("I8"), .test = Within(7, " televat televät "_w), .tries = {L(7, "ella")}},
    // I9: "-oivat" of an -ata verb -- the past.
    {RULE_ROW("I9"), .test = Within(5, " oivat öivät "_w), .tries = {L(5, "ata")}, .then = {SetTense(1)}},
    // I10: "ja" two words back, then "-vat".
    {RULE_ROW("I10"), .test = Within(3, " vat vät "_w), .sure = [] { return SI > 4; },
     .inner = [] { return S(SI - 4) == "ja"; }, .tries = {L(4, "ta")}},
    // I11: a genitive or a noun as typed, then "-aa" -- the word found.
    {RULE_ROW("I11"), .test = Within(2, "aa\xE4\xE4"), .codes = "01",
     .inner =
         [] {
           return gen(TI - 1) > 0 || S(SI - 2) == PreviousLookedUpForm + "a" ||
                  S(SI - 2) == PreviousLookedUpForm + "\xE4";
         },
     .tries = {L(1)}},
    // I12: a genitive, then "-eista" -- the -nen word.
    {RULE_ROW("I12"), .test = Last(5, " eista eistä "_w), .sure = [] { return TI > 1; },
     .inner = [] { return gen(TI - 1) > 0; }, .tries = {L(3, "nen")}},
    // I13: "-aa" after "been", a genitive or an adjective, after a noun.
    {RULE_ROW("I13"), .test = Within(2, "aa\xE4\xE4"), .sure = [] { return TI > 1; }, .inner = PartitiveContext,
     .tries = {L(1)}},
    // I14: a numeral, then "-aa" -- plural.
    {RULE_ROW("I14"), .test = Within(2, "aa\xE4\xE4"), .sure = [] { return TI > 1; }, .inner = PreviousIsNumber,
     .tries = {L(1)}, .then = {Plural()}},
    // I15: "on tehtävä" -- "must" in place of "is".
    {RULE_ROW("I15"), .test = Last(3, " iva ivä ova övä eva evä uva yvä ava ävä  "_w), .sure = [] { return TI > 2; },
     .inner = IsBefore, .tries = {L(2, "a")}, .then = {Do(IsBecomesMust), SetClass(9)}},
    // I16: "-via" -- the word found.
    {RULE_ROW("I16"), .test = Last(3, " via viä "_w), .tries = {L(1)}},
    // I17: "-via" -- plural.
    {RULE_ROW("I17"), .test = Last(3, " via viä "_w), .tries = {L(2, "a")}, .then = {Plural()}},
    // I18: "-eina" -- "as".
    {RULE_ROW("I18"), .test = Last(4, " eina einä "_w), .tries = {L(4, "i")}, .then = {Pending("as")}},
    // I19: "-jattu" -- the participle.
    {RULE_ROW("I19"), .test = Last(5, " jattu jätty "_w), .tries = {L(3, "ta")}, .then = {SetTense(3)}},
    // I20: a numeral, an adjective, a verb or "would", then "-aa": not a verb.
    {RULE_ROW("I20"), .test = Last(2, " aa ää "_w), .sure = [] { return TI > 1; },
     .inner =
         [] {
           return PreviousIsNumber() || CodesEndWith("05") || CodesEndWith("03") || PreviousPendingWord == "would" ||
                  CodesEndWith("95");
         },
     .tries = {L(1)}, .accept = ClassNot(3), .otherwise = kTakeBack},
    // I21: "-aa" of a verb with a word after it -- plural.
    {RULE_ROW("I21"), .test = Last(2, " aa ää "_w), .sure = [] { return TI > 1; },
     .inner = [] { return gen(TI - 1) == 0 && SI + 2 < SourceTokenCount && !EndsWith(S(SI + 2), "mmin"); },
     .tries = {L(1, "ta")}, .accept = ClassIs(3), .then = {Plural()}, .otherwise = kTakeBack},
    // I22: a plural subject, then "-stivat" -- the past.
    {RULE_ROW("I22"), .test = Last(6, " stivat stivät "_w), .sure = [] { return !CodesEndWith("03"); },
     .inner =
         [] { return EndsWith(S(SI - 2), "t") || PreviousLookedUpForm == "kaikki" || EndsWith(S(SI + 2), "t"); },
     .tries = {L(4, "aa")}, .then = {SetTense(1)}},
    // I23: "-neet" of a noun -- plural.
    {RULE_ROW("I23"), .test = Last(4, " neet seet "), .tries = {L(2)}, .accept = ClassBelow(3), .then = {Plural()},
     .otherwise = kTakeBack},
    // I24: "tehneet" -- the perfect.
    {RULE_ROW("I24"), .test = Last(4, " neet seet "), .tries = {L(4, "da"), TakeBackUnless(Eq(3)), L(4, "a")},
     .then = {SetTense(2)}},
    // I25: "-neet" -- plural.
    {RULE_ROW("I25"), .test = Last(4, " neet seet "), .tries = {L(2)}, .then = {Plural()}},
    // I26: "ovat tulleet" -- "have come".
    {RULE_ROW("I26"), .test = Last(4, " neet seet "), .tries = {V(5, 0), L(3, "ua"), L(4, "ta")},
     .then = {SetTense(2), Do(PerfectAuxiliary)}},
};

}  // namespace

const RuleTable kBlockI(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage04
