// Stage 4, block F: clitics, possessive suffixes on case forms and plural
// stems, the past in -si and -tti, the passive conditional, the agent
// participle with a possessive, -massa forms, residents and a sentence-
// initial imperative. Rows run in this order.
#include "finnish/analysis/stage04/stage04.h"
#include "finnish/verb_forms.h"
#include "finnish/clause_openings.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage04"

namespace parlento::analysis::stage04 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// F14: "talollani on" -- "house" + " has", "my" pending; otherwise "on my".
void FirstOrSecondPossessive() {
  Text possessive;
  possessive = EndsWith(AnalysisWord, "ni").is_true() ? "my" : "your";
  if (PendingWord == "on" && S(SI + 2) == "ei ole") {
    T(TI) = T(TI) + " hasn't";
    PendingWord = possessive;
    SI = SI + 2;
    return;
  }
  if (PendingWord == "on" && S(SI + 2) == "on") {
    T(TI) = T(TI) + " has";
    PendingWord = possessive;
    SI = SI + 2;
    return;
  }
  PendingWord = PendingWord + " " + possessive;
}
void PendingHis() { PendingWord = PendingWord + " his"; }
void PendingOur() { PendingWord = PendingWord + " our"; }
void PossessiveInFront() { T(TI) = SubjectPossessive + " " + T(TI); }
// F23: "-meeni" -- "my", "-meesi" -- "your".
void MyOrYour() {
  if (EndIs("ni")) {
    PendingWord = "my";
  } else {
    PendingWord = "your";
  }
}

constexpr Row kRows[] = {
    // F1: "-sinkin" -- "also", plural.
    {RULE_ROW("F1"), .test = Last(6, " sinkin "), .tries = {L(6, "nen")}, .then = {Plural(), Pending("also")}},
    // F2: "kokouksethan" -- plural.
    {RULE_ROW("F2"), .test = Last(7, " ksethan ksethän "_w), .tries = {L(7, "s")}, .then = {Plural()}},
    // F3: "-kathan" -- plural.
    {RULE_ROW("F3"), .test = Last(6, " kathan käthän "_w), .tries = {L(5, "ka")}, .then = {Plural()}},
    // F4: "-keitaan" -- plural, the subject's possessive.
    {RULE_ROW("F4"), .test = Last(7, " keitaan keitään "_w), .tries = {L(7, "e")},
     .then = {Plural(), PendingPossessive()}},
    // F5: "tapaavatko" -- "does" ... "meet".
    {RULE_ROW("F5"), .test = Last(8, " paavatko päävätkö "_w), .tries = {L(8, "vata")},
     .then = {Target("does"), Deferred("meet")}},
    // F6: "-lia" -- plural.
    {RULE_ROW("F6"), .test = Last(3, " lia liä "_w), .tries = {L(1)}, .then = {Plural()}},
    // F7: "-jaat" -- plural.
    {RULE_ROW("F7"), .test = Last(4, " jaat jäät "_w), .tries = {L(2, "s")}, .then = {Plural()}},
    // F8: "-jat" -- plural.
    {RULE_ROW("F8"), .test = Last(3, " jat jät "_w), .tries = {L(3, "ika")}, .then = {Plural()}},
    // F9: "-teni" -- "my".
    {RULE_ROW("F9"), .test = Last(4, " teni "), .tries = {L(4, "s")}, .then = {Pending("my")}},
    // F10: "-tesi" -- "your".
    {RULE_ROW("F10"), .test = Last(4, " tesi "), .tries = {L(4, "s")}, .then = {Pending("your")}},
    // F11: "-temme" -- "our".
    {RULE_ROW("F11"), .test = Last(5, " temme "), .tries = {L(5, "s")}, .then = {Pending("our")}},
    // F12: "turkulainen" -- "Turku resident".
    {RULE_ROW("F12"), .test = Last(6, " lainen läinen "_w), .tries = {L(4)}, .accept = ClassBelow(3),
     .then = {Suffix(" resident")}, .otherwise = kTakeBack},
    // F13: "-llaan" of a verb -- "is being".
    {RULE_ROW("F13"), .test = Last(5, " llaan llään "_w), .tries = {L(2)}, .accept = ClassIs(3),
     .then = {Pending("is being"), SetTense(2)}, .otherwise = kTakeBack},
    // F14: "talossani" -- the case analyser on "talossa", then "my".
    {RULE_ROW("F14"), .test = Last(2, " si ni "), .tries = {CutW(2), Case().When(CaseEndingOfW)},
     .then = {Do(FirstOrSecondPossessive)}},
    // F15: the rows after this one see the whole word.
    {RULE_ROW("F15"), .accept = Anyway(), .then = {RestoreWord()}, .ends = false},
    // F16: "poika tanssi" -- the past after a word found as typed.
    {RULE_ROW("F16"), .test = Last(2, " si "),
     .sure = [] { return !EndIs("ksi") && PreviousWordClass != 95 && TI > 0; },
     .inner = [] { return LCase(S(SI - 2)) == PreviousLookedUpForm || LCase(S(SI - 2)) == LCase(T(TI - 1)); },
     .tries = {L(2, "ta"), L(2, "da")}, .accept = ClassIs(3), .then = {SetTense(1)}, .otherwise = kTakeBack},
    // F17: "-ea" -- the word in "-i". No plural: "lehteä", "kiveä" are the
    // singular partitives of "lehti", "kivi" (the plural is "lehtiä"; "Nainen
    // lukee lehteä." gave "reading newspapers").
    {RULE_ROW("F17"), .test = Last(2, " ea eä "_w), .tries = {L(2, "i")}},
    // F18: "talonsa" kind "-nsa" -- the subject's possessive.
    {RULE_ROW("F18"), .test = Last(3, " nsa nsä "_w), .tries = {L(4, "s")}, .accept = ClassBelow(3),
     .then = {PendingPossessive()}, .otherwise = kTakeBack},
    // F19: the same -- the word as found.
    {RULE_ROW("F19"), .test = After(), .tries = {L(2)}},
    // F20: the same -- the subject's possessive.
    {RULE_ROW("F20"), .test = After(), .tries = {L(3)}, .accept = ClassBelow(3), .then = {PendingPossessive()},
     .otherwise = kTakeBack},
    // F21: "-tti" -- the past.
    {RULE_ROW("F21"), .test = Last(3, " tti "), .tries = {L(0, "a"), L(1, "aa")}, .then = {SetTense(1)}},
    // F22: "ja" two words back, then "-vat".
    {RULE_ROW("F22"), .test = Within(3, " vat vät "_w), .sure = [] { return SI > 4; },
     .inner = [] { return S(SI - 4) == "ja"; }, .tries = {L(3, "a")}},
    // F23: "-meeni" -- "my".
    {RULE_ROW("F23"), .test = Last(5, " meeni meesi "), .tries = {L(5, "n")}, .then = {Do(MyOrYour)}},
    // F24: "talossansa" -- the case analyser, then "his".
    {RULE_ROW("F24"), .test = Last(3, " nsa nsä "_w), .tries = {CutW(3), Case().When(CaseEndingOfW)},
     .then = {Do(PendingHis)}},
    // F25: the whole word again.
    {RULE_ROW("F25"), .accept = Anyway(), .then = {RestoreWord()}, .ends = false},
    // F26: "talossamme" -- the case analyser, then "our".
    {RULE_ROW("F26"), .test = Last(3, " mme "), .tries = {CutW(3), Case().When(CaseEndingOfW)},
     .then = {Do(PendingOur)}},
    // F27: the whole word again.
    {RULE_ROW("F27"), .accept = Anyway(), .then = {RestoreWord()}, .ends = false},
    // F28: "tehtäisiin" -- "would be done".
    {RULE_ROW("F28"), .test = Last(9, " ettaisiin ettäisiin "_w), .tries = {L(9, "taa")},
     .then = {Past(2), SetClass(8), Prefix("would be ")}},
    // F29: "ajattelemansa" -- the subject's possessive + the participle.
    {RULE_ROW("F29"), .test = Last(9, " telemansa telemänsä "_w), .tries = {L(9, "ella")},
     .then = {Past(3), SetClass(5), Do(PossessiveInFront), Genitive()}},
    // F30: "lukemassa" -- the -ing flag.
    {RULE_ROW("F30"), .test = Last(5, " massa mässä "_w), .tries = {L(5, "a"), L(5, "da")}, .accept = ClassIs(3),
     .then = {IngFlag(1)}, .otherwise = kTakeBack},
    // F31: "-massa" of a noun -- "in".
    {RULE_ROW("F31"), .test = After(), .tries = {L(3)}, .accept = ClassBelow(3), .then = {Pending("in")},
     .otherwise = kTakeBack},
    // F32: "-inaan" -- "as".
    {RULE_ROW("F32"), .test = Last(5, " inaan inään "_w), .tries = {L(5, "a")}, .accept = ClassIs(5),
     .then = {Pending("as")}, .otherwise = kTakeBack},
    // F33: "Tule!" -- the imperative opening a sentence.
    {RULE_ROW("F33"), .sure = [] { return TI == 0; }, .tries = {L(0, "a")}, .accept = ClassIs(3),
     .otherwise = kTakeBack},
    // F33a: so does the imperative opening the main clause after a clause
    //       that opens the sentence: "Jos tarvitset apua, sano minulle." --
    //       "tell me" (was "sano to me").
    {RULE_ROW("F33a"),
     .sure = []() -> Tri { return SI > 4 && Tri(verb_forms::OpensMainClauseAfterOpeningClause(SI.Int())); },
     .tries = {L(0, "a")}, .accept = ClassIs(3), .otherwise = kTakeBack},
    // F33p: so does the order after "please" ("Ole hyv\xE4 ja sulje ovi." --
    //       "Please close the door", was "Please sulje door").
    {RULE_ROW("F33p"), .sure = [] { return TI == 2 && LCase(T(1)) == "please"; }, .tries = {L(0, "a")},
     .accept = ClassIs(3), .otherwise = kTakeBack},
    // F34: "-senkin" -- "also".
    {RULE_ROW("F34"), .test = Last(6, " senkin "), .tries = {L(6, "nen")}, .then = {Pending("also")}},
    // F35: "-seen" -- "to".
    {RULE_ROW("F35"), .test = Last(4, " seen "), .tries = {L(4, "nen")}, .then = {Pending("to")}},
    // F36: "-ksiaan" -- plural, the subject's possessive.
    {RULE_ROW("F36"), .test = Last(6, " ksiaan ksiään "_w), .tries = {L(6, "s")},
     .then = {Plural(), PendingPossessive()}},
};

}  // namespace

const RuleTable kBlockF(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage04
