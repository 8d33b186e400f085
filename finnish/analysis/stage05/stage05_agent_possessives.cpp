// Stage 5, block D: "no longer" with a verb, the future passive
// ("will be"), plural stems, the feminine -tar ("female"), perfects in
// -nnut, agent participles with a possessive ("by me", "by you", "by us"),
// -ineen ("with its"), the obligation -tuttava ("have to"), questions in
// -nko ("do i") and possessive elatives and essives. A step after the first
// row lengthens -nee and -tane words for the rest of the stage.
#include "finnish/analysis/stage05/stage05.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage05"

namespace parlento::analysis::stage05 {
namespace {

Num& TI = TargetIndex;

void IsNoLonger() { T(TI - 2) = "is no longer"; }

// D1a: "tehtäneen" and "sanonee" are read with their full endings.
void LengthenPotential() {
  if (Right(CurrentWord, 3) == "nee") CurrentWord = CurrentWord + "n";
  if (Right(CurrentWord, 4) == "tane") CurrentWord = CurrentWord + "en";
  if (Right(CurrentWord, 4) == "t\xE4ne") CurrentWord = CurrentWord + "en";
}

// D8: "kirjoittamansa" -- the subject's possessive with the participle.
Outcome AgentPossessive() {
  if (Try({L(3)})) {
    PendingWord = SubjectPossessive;
    return kEnd;
  }
  if (Try({L(5, "a"), L(5)})) {
    Tense = 2;
    g_analysis_calls.make_past_form();
    Tense = 0;
    WordClass = 5;
    PendingWord = SubjectPossessive;
    return kEnd;
  }
  return kGoOn;
}

// D11: "on korjattava" after "there is" -- "there" ... "have to repair";
// the -tuttava form ends the analysis found or not.
Outcome Obligation() {
  LookUp(5, "a");
  if (Found() && T(TI - 4) == "there is") {
    T(TI - 4) = "there";
    T(TI) = "have to " + T(TI);
    return kEnd;
  }
  IngFormFlag = 1;
  return kEnd;
}

// D12: a verb in -aa after a noun is plural.
void PluralAfterNoun() {
  if (CodesEndWith("01")) PluralFlag = 1;
}

constexpr Row kRows[] = {
    // D1: "no longer" + "sanota" -- "is no longer said".
    {RULE_ROW("D1"), .test = Last(4, " teta tetä "_w), .sure = []() -> Tri { return TI > 2; },
     .inner = []() -> Tri { return T(TI - 1) == "no longer"; }, .tries = {L(3, "a"), L(3, "taa")}, .accept = ClassIs(3),
     .then = {SetTense(2), Do(IsNoLonger)}, .otherwise = kTakeBack},
    // D1a: "-nee" and "-tane" get their full endings.
    {RULE_ROW("D1a"), .accept = Anyway(), .then = {Do(LengthenPotential)}, .ends = false},
    // D2: "rakennettaneen" -- "will be built".
    {RULE_ROW("D2"), .test = Last(9, " tettaneen "), .tries = {L(8, "aa")},
     .then = {PastKeep(2), Prefix("will be "), SetClass(9)}},
    // D3: "kaluita" -- plural ("kalu").
    {RULE_ROW("D3"), .test = Last(5, " luita lyita "), .tries = {L(3, "u"), L(3, "y")}, .then = {Plural()}},
    // D4: "-kaa" after a word of class 81.
    {RULE_ROW("D4"), .test = Last(3, " kaa kää "_w), .sure = []() -> Tri { return PreviousWordClass == 81; }, .tries = {L(1)}},
    // D5: "opettajatar" -- "teacher female".
    {RULE_ROW("D5"), .test = Last(3, " tar tär "_w), .tries = {L(3)}, .then = {Suffix(" female")}},
    // D6: "tiennyt"... "-nnut": "pannut" -- the perfect.
    {RULE_ROW("D6"), .test = Last(4, " nnut nnyt "), .tries = {L(4, "da"), L(4, "ta")}, .then = {SetTense(2)}},
    // D7: "tulleista" -- "from" + the participle.
    {RULE_ROW("D7"), .test = Last(6, " neista neistä "_w), .tries = {L(6, "da"), L(6, "a")},
     .then = {SetTense(2), Pending("from")}},
    // D8: "kirjoittamansa" -- the subject's possessive.
    {RULE_ROW("D8"), .test = Last(5, " mansa mänsä "_w), .body = AgentPossessive},
    // D9: "radioita" after an adjective or a plural subject -- plural.
    {RULE_ROW("D9"), .test = Last(5, " ioita iöitä "_w),
     .sure = []() -> Tri { return CodesEndWith("05") || PluralSubject > 0; }, .tries = {L(3)}, .then = {Plural()}},
    // D10: "lapsineen" -- "with its" children.
    {RULE_ROW("D10"), .test = Last(5, " ineen "), .tries = {L(6), L(6, "a"), L(5), L(5, "a")},
     .accept = ClassBelow(3), .then = {Pending("with its")}, .otherwise = kTakeBack},
    // D11: "on korjaututtava" -- "have to".
    {RULE_ROW("D11"), .test = Last(7, " tuttava tyttävä "_w), .sure = []() -> Tri { return TI > 4; }, .body = Obligation},
    // D12: "puhaa"... "-aa": a verb; a word of another class stays written.
    {RULE_ROW("D12"), .test = Last(2, " aa ää "_w), .tries = {L(1, "ta")}, .accept = ClassIs(3),
     .then = {Do(PluralAfterNoun)}},
    // D13: "kirjoittamani" -- "written by me".
    {RULE_ROW("D13"), .test = Last(4, " mani mäni "_w), .tries = {L(4, "a")},
     .then = {Suffix(" by me"), SetTense(2)}},
    // D14: "kirjoittamasi" -- "written by you".
    {RULE_ROW("D14"), .test = Last(4, " masi mäsi "_w), .tries = {L(4, "a")},
     .then = {Suffix(" by you"), SetTense(2)}},
    // D15: "kirjoittamamme" -- "written by us".
    {RULE_ROW("D15"), .test = Last(5, " mamme mämme "_w), .tries = {L(5, "a")},
     .then = {Suffix(" by us"), SetTense(2)}},
    // D16: "-piaan": "kaupiaan"... the stem in -s.
    {RULE_ROW("D16"), .test = Last(5, " piaan piään "_w), .tries = {L(2, "s")}},
    // D17: "tupot"... "-pot": plural.
    {RULE_ROW("D17"), .test = Last(3, " pot pöt "_w), .tries = {L(2, "po")}, .then = {Plural()}},
    // D18: "-taamaa": the participle of a -data verb.
    {RULE_ROW("D18"), .test = Last(6, " taamaa täämää "_w), .tries = {L(6, "data")}, .then = {SetTense(3)}},
    // D19: "maamaa"... "-maa".
    {RULE_ROW("D19"), .test = Last(3, " maa mää "_w), .tries = {L(1)}},
    // D20: "-innut": plural of the stem in -tu.
    {RULE_ROW("D20"), .test = Last(5, " innut innyt "), .tries = {L(3, "tu")}, .then = {Plural()}},
    // D21: "taloihin" -- "to" the houses.
    {RULE_ROW("D21"), .test = Last(4, " ihin "), .tries = {L(4)}, .then = {Plural(), Pending("to")}},
    // D22: "avaimia"... "-mia": plural of a word in -n.
    {RULE_ROW("D22"), .test = Last(3, " mia miä "_w), .tries = {L(3, "n")}, .then = {Plural()}},
    // D23: "tapa" -- the verb "tappaa"-like stem in -a.
    {RULE_ROW("D23"), .test = Last(4, " tapa täpä "_w), .tries = {L(2, "a")}, .accept = ClassIs(3),
     .otherwise = kTakeBack},
    // D24: "-eutta": a noun in -eus.
    {RULE_ROW("D24"), .test = Last(5, " eutta eyttä "_w), .tries = {L(3, "2")}},
    // D25: "tapaamansa"-like "-paansa": the subject's possessive.
    {RULE_ROW("D25"), .test = Last(6, " paansa päänsä "_w), .tries = {L(6, "mas")}, .then = {PendingPossessive()}},
    // D26: "tulleita" -- the participle.
    {RULE_ROW("D26"), .test = Last(5, " neita neitä "_w), .tries = {L(5, "a")}, .accept = ClassIs(3),
     .then = {SetTense(3)}, .otherwise = kTakeBack},
    // D27: "-mien": a genitive participle of a -da verb.
    {RULE_ROW("D27"), .test = Last(4, " mien "), .tries = {L(4, "da")}, .then = {SetTense(3), Genitive()}},
    // D28: "tavallisesta"-like "-masta": "from"; a verb is given back.
    {RULE_ROW("D28"), .test = Last(5, " masta mästä vasta västä "_w), .tries = {L(3), L(4, "inen")},
     .accept = ClassNot(3), .then = {Pending("from")}, .otherwise = kTakeBack},
    // D29: "puu"... "-uu": plural of a noun.
    {RULE_ROW("D29"), .test = Last(2, " uu yy "), .tries = {L(1)}, .accept = ClassBelow(3), .then = {Plural()},
     .otherwise = kTakeBack},
    // D30: "-ria": plural of a noun.
    {RULE_ROW("D30"), .test = Last(3, " ria riä "_w), .tries = {L(1)}, .accept = ClassBelow(3), .then = {Plural()},
     .otherwise = kTakeBack},
    // D31: "-enta": the stem in -a.
    {RULE_ROW("D31"), .test = Last(4, " enta entä "_w), .tries = {L(3, "a")}},
    // D32: "tulenko" -- "do i come".
    {RULE_ROW("D32"), .test = Last(3, " nko nkö "_w), .tries = {L(3, "a")}, .accept = ClassIs(3),
     .then = {Prefix("do i ")}, .otherwise = kTakeBack},
    // D33: "talostanne" -- "from your" house.
    {RULE_ROW("D33"), .test = Last(6, " stanne stänne "_w), .tries = {L(6)}, .then = {Pending("from your")}},
    // D34: "-eena": "as".
    {RULE_ROW("D34"), .test = Last(4, " eena eenä "_w), .tries = {L(3)}, .then = {Pending("as")}},
};

}  // namespace

const RuleTable kBlockD(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage05
