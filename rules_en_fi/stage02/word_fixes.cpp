// Final stage: glosses repaired by their context (classes of single words,
// homographs whose other reading is meant), next source words rewritten
// so that they translate differently, and "eri" joined to the word before.
#include "rules_en_fi/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "en-fi.stage02.fixes"

namespace parlento::enfi02 {

bool RunWordFixes() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1, 2: "olla" is a copula, "yli" a ready phrase.
  if (GATED(WordIs("olla"), "1", T(TI) == "olla")) WordClass = 95;
  if (GATED(WordIs("yli"), "2", T(TI) == "yli")) WordClass = 8;
  // 3, 4: "sanoo" and "kerro" go back to their base forms.
  if (GATED(WordIs("sanoo"), "3", T(TI) == "sanoo")) {
    T(TI) = "sanoa";
    WordClass = 3;
    PluralFlag = 1;
  }
  if (GATED(WordIs("kerro"), "4", T(TI) == "kerro")) {
    T(TI) = "kertoa";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 5: "went" is "mennä" in the simple past.
  if (GATED(WordIs("menn\xE4"), "5", T(TI) == "mennä"_w && LCaseIs(CasedSourceWord, "went"))) Tense = 1;
  // 6, 7: "people" and "ihmisiä" are the plural of "ihminen".
  if (GATED(WordIs("ihminen"), "6", T(TI) == "ihminen" && LCaseIs(CasedSourceWord, "people"))) {
    WordClass = 1;
    PluralFlag = 1;
  }
  if (GATED(WordIs("ihmisi\xE4"), "7", T(TI) == "ihmisiä"_w)) {
    T(TI) = "ihminen";
    WordClass = 1;
    PluralFlag = 1;
  }
  // 8: "case of": the "of" is translated as "from".
  if (GATED(SourceMisses(2) || WordIs("tapaus"), "8", T(TI) == "tapaus" && S(SI + 2) == "of")) S(SI + 2) = "from";
  // 9: "living of": "elämä", a noun.
  if (GATED(SourceMisses(2) || WordIs("el\xE4v\xE4"), "9", T(TI) == "elävä"_w && S(SI + 2) == "of")) {
    T(TI) = "elämä"_w;
    WordClass = 1;
  }
  // 10: "hint to the": "to" is translated as "from".
  if (GATED(SourceMisses(2) || SourceMisses(4) || WordIs("vihje"), "10", T(TI) == "vihje" && S(SI + 2) == "to" && S(SI + 4) == "the")) S(SI + 2) = "from";
  // 11: "PM" in capitals is the prime minister, not the afternoon.
  if (GATED(SourceMisses(0) || WordIs("Ilt\xE4p\xE4iv\xE4ll\xE4"), "11", T(TI) == "Iltäpäivällä"_w && S(SI) == "PM")) {
    T(TI) = "pääministeri"_w;
    WordClass = 1;
  }
  // 12: "which are ...?" opens a question: "ketka ovat".
  if (GATED(LastSourceMisses() || WordIs("jotka ovat"), "12", T(TI) == "jotka ovat" && S(SourceTokenCount) == "?")) {
    T(TI) = "ketka ovat";
    WordClass = 8;
  }
  // 13: "men" is the plural of "mies", not "miehittää".
  if (GATED(SourceMisses(0) || WordIs("miehitt\xE4\xE4"), "13", T(TI) == "miehittää"_w && S(SI) == "men")) {
    T(TI) = "mies";
    WordClass = 1;
    PluralFlag = 1;
  }
  // 14: "propose for": "to".
  if (GATED(SourceMisses(2) || WordIs("ehdottaa"), "14", T(TI) == "ehdottaa" && S(SI + 2) == "for")) S(SI + 2) = "to";
  // 15: "focus on": "to".
  if (GATED(SourceMisses(2) || WordIs("kohdistaa"), "15", T(TI) == "kohdistaa" && S(SI + 2) == "on")) S(SI + 2) = "to";
  // 16: "a few from": a ready phrase.
  if (GATED(Misses(0) || SourceMisses(2) || WordInList({"v\xE4h\xE4n", "muutama", "pala"}), "16", InList(T(TI), " vähän muutama pala "_w) && S(SI + 2) == "from")) WordClass = 8;
  // 17: a ready phrase after a postposition absorbs its code.
  if (GATED(ClassIs(8) && CodesEnd("61"), "17", CodesEndWith("61") && WordClass == 8)) SetCode(TI - 2, "88");
  // 18: "eri" joins the word before it: "kahdeksan eri".
  if (GATED(Misses(0) || (CodesEnd("9005") && WordIs("eri")), "18", CodesEndWith("9005") && T(TI) == "eri")) {
    T(TI - 2) = T(TI - 2) + " eri";
    TI = TI - 2;
    return kLeave;
  }
  return kGoOn;
}

}  // namespace parlento::enfi02
