// Stage 3, block E: the clitic -tkin, past and conditional verb forms
// ("would"), yes/no questions in -ko/-kö ("did", "does"), present and past
// participles as adjectives, agent participles (" by") and a few noun
// endings (plural, genitive, essive "as", illative "to").
#include "finnish/analysis/stage03/stage03.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage03"

namespace parlento::analysis::stage03 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// E1: "-tkin": a verb -- "you"; any other word -- "also",
// plural ("talotkin" -- "also houses").
void YouOrAlso() {
  if (WordClass == 3) {
    PendingWord = "you";
  } else {
    PluralFlag = 1;
    PendingWord = "also";
  }
}

// E3: "-avaa": the word without its last letter, else a verb
// as an -ing adjective ("laulavaa" -- "singing").
Outcome PresentParticiple() {
  LookUp(1);
  if (Found()) return kEnd;
  LookUp(3, "a");
  if (!Found()) return kGoOn;
  if (WordClass != 3) {
    TakeBack();
    return kGoOn;
  }
  IngFormFlag = 1;
  g_analysis_calls.make_ing_form();
  IngFormFlag = 1;
  WordClass = 5;
  return kEnd;
}

constexpr Row kRows[] = {
    // E1: "talotkin" -- "also houses".
    {RULE_ROW("E1"), .test = Last(4, " tkin "), .tries = {L(4, "a"), L(4)}, .then = {Do(YouOrAlso)}},
    // E2: "-nivat" read through "-nna".
    {RULE_ROW("E2"), .test = Last(5, " nivat nivät "_w), .tries = {L(4, "na")}},
    // E3: "laulavaa" -- "singing".
    {RULE_ROW("E3"), .test = Last(4, " avaa ävää "_w), .body = PresentParticiple},
    // E4: "rakastamien" -- "loved by".
    {RULE_ROW("E4"), .test = Last(6, " aamien äämien "_w), .tries = {L(5, "ta")}, .accept = ClassIs(3),
     .then = {Suffix(" by"), SetTense(2)}, .otherwise = kTakeBack},
    // E5: "-siko": "did" + the verb after the subject.
    {RULE_ROW("E5"), .test = Last(4, " siko sikö liko likö "_w), .tries = {L(4, "ata"), L(4, "ta"), L(2, "a")},
     .accept = ClassIs(3), .then = {DeferTarget(), Target("did")}, .otherwise = kTakeBack},
    // E6: "joi" -- "drank"; "sanoi" -- "said".
    {RULE_ROW("E6"), .test = Last(2, " oi öi "_w), .tries = {L(0, "da"), L(1, "a")}, .then = {SetTense(1)}},
    // E7: "tehtyjen" -- "made", an adjective and a genitive.
    {RULE_ROW("E7"), .test = Last(5, " tujen tyjen "), .tries = {L(4, "aa"), L(5, "a")}, .accept = ClassIs(3),
     .then = {Past(3), SetClass(5), Genitive()}, .otherwise = kTakeBack},
    // E8: "Annaa" -- a name written with a capital, its partitive.
    {RULE_ROW("E8"), .test = Last(2, " aa ää "_w),
     .sure = [] { return TI > 1 && Left(S(SI), 1) == UCase(Left(S(SI), 1)); }, .reads = {SourceAt(0)}, .tries = {L(1)}},
    // E9: "suljettuun" -- "to" + a participle.
    {RULE_ROW("E9"), .test = Within(5, "ttuun ttyyn "), .tries = {L(3, "aa")}, .then = {SetTense(3), Pending("to")}},
    // E10: "-nnit": plural.
    {RULE_ROW("E10"), .test = Last(4, " nnit "), .tries = {L(3, "ti")}, .then = {Plural()}},
    // E11: "-tse" read through "-ta".
    {RULE_ROW("E11"), .test = Last(3, " tse "), .tries = {L(2, "a")}},
    // E12: "pese" -- "wash" (read through "-sta").
    {RULE_ROW("E12"), .test = Last(2, " se "), .tries = {L(1, "ta")}},
    // E12j: "juokse" -- "run", the order of "juosta", whose stem "juoks-"
    //       keeps a "k" the infinitive has not.
    {RULE_ROW("E12j"), .test = Last(4, " okse "), .tries = {L(3, "sta")}},
    // E13: "-htu" read through "-hda": the perfect.
    {RULE_ROW("E13"), .test = Last(3, " htu hty "), .tries = {L(2, "da")}, .then = {SetTense(2)}},
    // E14: "-du": a participle of a "-ttaa" verb.
    {RULE_ROW("E14"), .test = Last(2, " du dy "), .tries = {L(2, "ttaa")}, .then = {SetTense(3)}},
    // E15: a verb stem in "-di", "-du", "-hu", "-nu" ...
    {RULE_ROW("E15"), .test = Last(2, " di du dy hu hy nu ny "),
     .tries = {L(2, "tea"), L(0, "a"), L(2, "tua"), L(2, "ta"), L(2, "tia")}, .accept = ClassIs(3),
     .otherwise = kTakeBack},
    // E16: "-iiku": "kiikku" stems.
    {RULE_ROW("E16"), .test = Last(4, " iiku iiky "), .tries = {L(1, "kua"), L(1, "kyä"_w)}},
    // E17: "kadonneisiin" -- "to" + a participle.
    {RULE_ROW("E17"), .test = Last(7, " neisiin "), .tries = {L(7, "a")}, .then = {SetTense(3), Pending("to")}},
    // E18: "puhuuko" -- "does" ... "speak".
    {RULE_ROW("E18"), .test = Last(3, " uko ykö "_w), .tries = {L(3, "a")},
     .then = {DeferTarget(), Target("does"), SetClass(3)}},
    // E19: "-iko": "did" + the verb after the subject.
    {RULE_ROW("E19"), .test = Last(3, " iko ikö "_w), .tries = {L(3, "a")},
     .then = {DeferTarget(), Target("did"), SetClass(3)}},
    // E20: "-adu": "kadu" stems.
    {RULE_ROW("E20"), .test = Last(3, " adu ädy "_w), .tries = {L(2, "tua"), L(2, "tyä"_w)}},
    // E21: "ajattelevat" -- "think".
    {RULE_ROW("E21"), .test = Last(7, " televat televät "_w), .tries = {L(7, "ella")}},
    // E22: "-aki": the past of a "-hda" verb.
    {RULE_ROW("E22"), .test = Last(3, " aki äki "_w), .tries = {L(2, "hda")}, .then = {SetTense(1)}},
    // E23: "-ene": "-taa" and "-nä" stems.
    {RULE_ROW("E23"), .test = Last(3, " ene "), .tries = {L(1, "taa"), L(1, "nä"_w)}},
    // E24: "-esta" with "a" added.
    {RULE_ROW("E24"), .test = Last(4, " esta estä "_w), .tries = {L(0, "a")}},
    // E25: "tulisivat" -- "would" + "come".
    {RULE_ROW("E25"), .test = Last(6, " isivat isivät "_w), .tries = {L(6, "a")}, .then = {Pending("would")}},
    // E26: "ajattelisivat" -- "would" + "think".
    {RULE_ROW("E26"), .test = Last(9, " telisivat telisivät "_w), .tries = {L(9, "ella")},
     .then = {Pending("would")}},
    // E27: "suomalaisina" -- "as" + "Finnish", plural.
    {RULE_ROW("E27"), .test = Last(6, " aisina äisinä "_w), .tries = {L(4, "nen")},
     .then = {Pending("as"), Plural()}},
    // E28: "kodittoman" -- "homeless", a genitive.
    {RULE_ROW("E28"), .test = Last(5, " toman tömän "_w), .tries = {L(3, "n"), L(5, "on")}, .then = {Genitive()}},
    // E29: "-vet" read through "-vi" -- plural.
    {RULE_ROW("E29"), .test = Last(3, " vet "), .tries = {L(2, "i")}, .then = {Plural()}},
};

}  // namespace

const RuleTable kBlockE(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage03
