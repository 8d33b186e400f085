// The final stage of the English-to-Finnish rule chain, run once for every
// English word that the chain entry did not finish: its rule blocks in
// order, then the closing block, which appends the word's class code and
// writes its tag ("talot" for "houses" gets "01" and "pl").
#include "rules_en_fi/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "en-fi.stage02.close"

namespace parlento {

using namespace enfi02;

void ApplyEnFiRulesStage02() {
  core::Tolerant tolerant;
  if (RunPossessionAndPresentVerbs()) return;
  if (RunPastVerbsAndNumerals()) return;
  if (RunWordFixes()) return;
  if (RunPronounCases()) return;
  if (RunHomographs()) return;
  if (RunPossessorPhrases()) return;
  if (RunNormalisation()) return;
  if (RunAuxiliaries()) return;
  if (RunGenitiveJoins()) return;
  if (RunPerfectWithOlla()) return;
  if (RunPostpositions()) return;
  if (RunTimeSpansAndCodes()) return;
  if (RunProgressiveForms()) return;
  if (RunQuestionWords()) return;
  if (RunModals()) return;
  if (RunTemporalForms()) return;
  if (RunObjectCase()) return;
  if (RunNecessity()) return;
  if (RunGoingTo()) return;
  CloseWord();
}

namespace enfi02 {

// The closing block: the code of WordClass ("3" gives "03"), then the tags
// in order, the last that holds standing.
void CloseWord() {
  Num& TI = TargetIndex;
  STEP("code");
  AppendCode(WordClass);
  // 1-3: "meni" in the simple past is "pt", a participle "pp".
  if (GATED(NumIs(Tense, 1), "1", Tense == 1)) SetTag(TI, "pt");
  if (GATED(NumIs(Tense, 2), "2", Tense == 2)) SetTag(TI, "pp");
  if (GATED(NumIs(Tense, 3), "3", Tense == 3)) SetTag(TI, "pp");
  // 4: "lukemassa" from an -ing form.
  if (GATED(IngFormFlag.value() > 0, "4", IngFormFlag > 0)) SetTag(TI, "ct");
  // 5: "talot" is plural.
  if (GATED(PluralFlag.value() > 0, "5", PluralFlag > 0)) SetTag(TI, "pl");
  // 6, 7: "talon" a genitive, "talojen" a genitive in the plural.
  if (GATED(GenitiveFlagSet(), "6", gen(TI) > 0)) SetTag(TI, "g1");
  if (GATED(GenitiveFlagSet(), "7", gen(TI) > 0 && PluralFlag > 0)) SetTag(TI, "g2");
  // 8, 9: "5" and "viisi" are numerals.
  if (GATED(WordHoldsDigit(), "8", Val(T(TI)) > 0)) SetTag(TI, "Nu");
  if (GATED(ClassIs(5), "9", WordClass == 5 && InList(CasedSourceWord, NumberWords))) SetTag(TI, "Nu");
  // 10: a verb in a past form after a subject pronoun: "pt".
  if (GATED(ClassIs(3) && Tense.value() > 1 && CodesEnd("2903"), "10", CodesEndWith("2903") && WordClass == 3 && Tense > 1)) SetTag(TI, "pt");
}

}  // namespace enfi02
}  // namespace parlento
