// Stage 3, block N: the participle -telut, the perfect infinitive of
// reported speech in -neen ("to have" + the participle, also with the
// possessive suffixes), -kin on participles and on -paan ("also", "to
// also"), the translative of the passive participle ("to have been"), short
// -vat plurals, -kaan, adverbs in -sesti, the essive plural -neina ("as"),
// elatives with possessive suffixes ("from", "our", "your", "my"), plurals
// in -kset and one verb form in -vietä.
#include "finnish/analysis/stage03/stage03.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage03"

namespace parlento::analysis::stage03 {
namespace {

Num& TI = TargetIndex;

// N2: "tehneen", "tehneeni", "tehneensä" -- "to have done"; the word with
// its suffix brought back to "-neen" is kept when its rules find nothing.
Outcome ReportedPerfect() {
  StageWord = CurrentWord;
  if (EndIn(4, " eeni eeni ")) CurrentWord = Left(CurrentWord, Len(CurrentWord) - 2) + "n";
  if (EndIn(4, " eesi eesi ")) CurrentWord = Left(CurrentWord, Len(CurrentWord) - 2) + "n";
  if (EndIn(5, " eemme eemme ")) CurrentWord = Left(CurrentWord, Len(CurrentWord) - 3) + "n";
  if (EndIn(5, " eensa eensä "_w)) CurrentWord = Left(CurrentWord, Len(CurrentWord) - 2);
  if (EndIn(4, " neen ")) {
    LookUp(2);
    if (Found()) return kEnd;
    LookUp(6, "a");
    if (!Found()) LookUp(6, "da");
    if (!Found()) LookUp(7, "da");
    if (!Found()) LookUp(6, "ta");
    if (!Found()) LookUp(5, "aa");
    if (Found()) {
      if (WordClass == 3) {
        Tense = 2;
        g_analysis_calls.make_past_form();
        Tense = 0;
        T(TI) = "to have " + T(TI);
        WordClass = 8;
        return kEnd;
      }
      TakeBack();
    }
  }
  CurrentWord = StageWord;
  return kGoOn;
}

constexpr Row kRows[] = {
    // N1: "-telut" -- the perfect.
    {RULE_ROW("N1"), .test = Last(5, " telut telyt "), .tries = {L(5, "ella")}, .then = {SetTense(2)}},
    // N2: "tehneen" -- "to have done".
    {RULE_ROW("N2"), .body = ReportedPerfect},
    // N3: "Ollutkin" as the first word -- "also" + the perfect.
    {RULE_ROW("N3"), .test = Last(6, " lutkin lytkin "), .sure = [] { return SourceIndex < 2; }, .tries = {L(5, "a")},
     .then = {Pending("also"), SetTense(2)}},
    // N4: "-tetuksi" -- "to have been" + the participle.
    {RULE_ROW("N4"), .test = Last(7, " tetuksi tetyksi "), .tries = {L(6, "aa"), L(6, "taa")}, .accept = ClassIs(3),
     .then = {PastKeep(3), Prefix("to have been "), SetTense(0), SetClass(8)}, .otherwise = kTakeBack},
    // N5: a short "-vat" noun -- plural.
    {RULE_ROW("N5"), .test = Last(3, " vat vät "_w), .sure = [] { return Len(CurrentWord) < 7; }, .tries = {L(1)},
     .accept = ClassBelow(3), .then = {Plural()}, .otherwise = kTakeBack},
    // N6: "-tkaan" -- plural.
    {RULE_ROW("N6"), .test = Last(5, " tkaan tkään "_w), .tries = {L(5)}, .then = {Plural()}},
    // N7: "talokaan" -- "house" (the clitic dropped).
    {RULE_ROW("N7"), .test = Last(4, " kaan kään "_w), .tries = {L(4)}},
    // N8: "luonnollisesti" -- through "-nen".
    {RULE_ROW("N8"), .test = Last(5, " sesti "), .tries = {L(5, "nen")}},
    // N9: "-paankin" -- "to also".
    {RULE_ROW("N9"), .test = Last(7, " paankin päänkin "_w), .tries = {L(6, "i")}, .then = {Pending("to also")}},
    // N10: "kadonneina" -- "as" + the participle.
    {RULE_ROW("N10"), .test = Last(5, " neina neinä "_w), .tries = {L(5, "ta")},
     .then = {SetTense(3), Pending("as")}},
    // N11: "-eistaan" -- "from", plural.
    {RULE_ROW("N11"), .test = Last(7, " eistaan eistään "_w), .tries = {L(6), L(7, "i")},
     .then = {Pending("from"), Plural()}},
    // N12: "talostamme" -- "our" + "house".
    {RULE_ROW("N12"), .test = Last(6, " stamme stämme "_w), .tries = {L(5)}, .then = {Pending("our")}},
    // N13: "talostanne" -- "your" + "house".
    {RULE_ROW("N13"), .test = Last(6, " stanne stänne "_w), .tries = {L(5)}, .then = {Pending("your")}},
    // N14: "talostani" -- "my" + "house".
    {RULE_ROW("N14"), .test = Last(5, " stani stäni "_w), .tries = {L(4)}, .then = {Pending("my")}},
    // N15: "talostasi" -- "your" + "house".
    {RULE_ROW("N15"), .test = Last(5, " stasi stäsi "_w), .tries = {L(4)}, .then = {Pending("your")}},
    // N16: "kokoukset" -- "meetings".
    {RULE_ROW("N16"), .test = Last(4, " kset "), .tries = {L(4, "s")}, .then = {Plural()}},
    // N17: "-vietä" read through "-vidä".
    {RULE_ROW("N17"), .test = Last(5, " vietä "_w), .tries = {L(2, "dä"_w)}},
};

}  // namespace

const RuleTable kBlockN(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage03
