// Stage 2, block D: words in -a/-ä, possessive suffixes, conditionals in
// -isiko and -sisi, special words, abessives, translatives of comparatives
// and plural endings. Rows run in this order; the frame hands a word that
// none of them recognises to stage 3.
#include "finnish/analysis/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage02"

namespace parlento::analysis::stage02 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// D13: an object pronoun before a passive in -taan reads as its subject.
void ObjectPronounAsSubject() {
  struct Pair {
    const char* object;
    const char* subject;
  };
  static constexpr Pair kPronouns[] = {{"minua", "i"},     {"sinua", "you"}, {"meit\xE4", "we"},
                                       {"heit\xE4", "they"}, {"h\xE4nt\xE4", "he"}, {"sit\xE4", "it"}};
  for (const Pair& p : kPronouns) {
    if ((S(SI - 2) == p.object).is_true()) {
      SetCode(TI - 1, "29");
      T(TI - 1) = p.subject;
    }
  }
}
// D14: "saivatko" -- "did" ... "get"; "saavatko" -- "do" ... "get".
void DidOrDoGet() {
  if (CurrentWord == "saivatko") T(TI) = "did";
  DeferredWord = "get";
}
// D20: "suuremmaksi" -- "to be more" big, "suurimmaksi" "to be the most ".
Outcome ComparativeTranslative() {
  LookUp(6, "n");
  if (Found()) {
    PendingWord = "to be the most ";
  } else {
    LookUp(5, "pi");
    if (!Found()) return kGoOn;
    PendingWord = "to be more";
  }
  if (BeginsWith(T(TI), "more ")) T(TI) = Mid(T(TI), 6);
  if (BeginsWith(T(TI), "most ")) T(TI) = Mid(T(TI), 6);
  WordClass = 9;
  return kEnd;
}

constexpr Row kRows[] = {
    // D1: "kirjastoa" kind: any word in -a/-ä found without that letter.
    {RULE_ROW("D1"), .test = Within(1, "a\xE4"), .tries = {L(1)}},
    // D2: "lapsineen" -- with the subject's possessive, plural.
    {RULE_ROW("D2"), .test = Within(5, " ineen "), .tries = {L(5, "a")}, .then = {PendingPossessive(), Plural()}},
    // D3: "tulisiko" kind "-isiko" -- "would".
    {RULE_ROW("D3"), .test = Within(5, " isiko isikö "_w), .tries = {L(5, "taa")}, .then = {Pending("would")}},
    // D4: "menisi"-like "-sisi" -- "would".
    {RULE_ROW("D4"), .test = Within(4, " sisi "), .tries = {L(2, "a")}, .then = {Pending("would")}},
    // D5: "kirjaansa"-like "-iaan" -- the subject's possessive.
    {RULE_ROW("D5"), .test = Last(4, " iaan iään "_w), .tries = {L(3)}, .then = {PendingPossessive()}},
    // D5a: "lastani", "kaupunkiani" -- a partitive the dictionary holds,
    //      with "my" (the verb readings of "-tani" gave "from laded").
    //      ("-asi" is no such row: "lupasi", "tapasi" are verbs in the past.)
    {RULE_ROW("D5a"), .test = Last(3, " ani \xE4ni "), .tries = {L(2)}, .accept = ClassBelow(3),
     .then = {Pending("my")}, .otherwise = kTakeBack},
    // D6: "vaatteitani"-like "-laitani" -- "my", plural.
    {RULE_ROW("D6"), .test = Last(7, " laitani läitäni "_w), .tries = {L(5, "s")}, .then = {Pending("my"), Plural()}},
    // D7: "-laitasi" -- "your", plural.
    {RULE_ROW("D7"), .test = Last(7, " laitasi läitäsi "_w), .tries = {L(5, "s")},
     .then = {Pending("your"), Plural()}},
    // D8: "-laitamme" -- "our", plural.
    {RULE_ROW("D8"), .test = Last(8, " laitamme läitämme "_w), .tries = {L(6, "s")},
     .then = {Pending("our"), Plural()}},
    // D9: "-laitansa" -- the subject's possessive, plural.
    {RULE_ROW("D9"), .test = Last(8, " laitansa läitänsä "_w), .tries = {L(6, "s")},
     .then = {PendingPossessive(), Plural()}},
    // D10: "kannin"-like "-nnin" -- a genitive.
    {RULE_ROW("D10"), .test = Last(4, " nnin "), .tries = {L(3, "ti")}, .then = {Genitive()}},
    // D11: "loppoi" kind "-ppoi" -- the past.
    {RULE_ROW("D11"), .test = Last(4, " ppoi ppöi "_w), .tries = {L(2, "aa")}, .then = {SetTense(1)}},
    // D12: the rows after this one see the word as it entered the stage.
    {RULE_ROW("D12"), .accept = Anyway(), .then = {RestoreWord()}, .ends = false},
    // D13: "minua sanotaan" -- "i" as the subject of the passive.
    {RULE_ROW("D13"), .test = Last(4, " taan tään "_w), .codes = "98", .accept = Anyway(),
     .then = {Do(ObjectPronounAsSubject)}, .ends = false},
    // D14: "saivatko" -- "did" ... "get".
    {RULE_ROW("D14"), .sure = [] { return InList(CurrentWord, " saivatko saavatko "); }, .accept = Anyway(),
     .then = {NewWord("do"), SetClass(8), Do(DidOrDoGet)}},
    // D15: "maannut" -- "lay", the perfect.
    {RULE_ROW("D15"), .test = Word("maannut"), .accept = Anyway(),
     .then = {NewWord("lay"), SetClass(3), SetTense(2)}},
    // D16: "miettisi" -- "would consider".
    {RULE_ROW("D16"), .test = Word("miettisi"), .accept = Anyway(),
     .then = {NewWord("consider"), SetClass(3), Pending("would")}},
    // D17: "lapsitta"-like "-eitta" -- "without children".
    {RULE_ROW("D17"), .test = Last(5, " eitta eittä "_w), .tries = {L(4)},
     .then = {PluralS(), Prefix("without "), SetClass(8)}},
    // D18: "poika halusi" -- "wanted" after a noun.
    {RULE_ROW("D18"), .test = Last(2, " si "), .codes = "01", .tries = {L(2, "ta")}, .accept = ClassIs(3),
     .then = {SetTense(1)}, .otherwise = kTakeBack},
    // D19: "sanomatta" -- "without saying".
    {RULE_ROW("D19"), .test = Last(5, " matta mättä "_w), .tries = {L(5, "a")},
     .then = {Ing(), Prefix("without "), SetClass(8)}},
    // D20: "suuremmaksi" -- "to be more" big.
    {RULE_ROW("D20"), .test = Last(6, " mmaksi mmäksi mmiksi "_w), .body = ComparativeTranslative},
    // D21: "kauniita kukkaa"-like "-aa" after an adjective -- plural.
    {RULE_ROW("D21"), .test = Last(2, " aa ää "_w), .sure = [] { return PreviousWordClass == 5; },
     .tries = {L(1, "ta")}, .then = {Plural()}},
    // D22: "lapsista"-like "-jista" -- "from", plural.
    {RULE_ROW("D22"), .test = Last(5, " jista jistä "_w), .tries = {L(4, "a")}, .then = {Plural(), Pending("from")}},
};

}  // namespace

const RuleTable kBlockD(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage02
