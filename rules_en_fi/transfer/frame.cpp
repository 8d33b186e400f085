// The English-to-Finnish word transfer, run by the per-word step for every
// English source word: the entry ("will go" gives the verb alone, "so"
// gives "niin"), then the rule blocks in order, each of which may take the
// word and end the transfer; a word none of them takes goes to the
// verb-phrase transfer.
#include "rules_en_fi/transfer/transfer.h"

#define PARLENTO_RULE_GROUP "en-fi.transfer.entry"

namespace parlento {

using namespace transfer;

void TranslateEnglishWord(Num& done) {
  core::Tolerant tolerant;
  WordCall c(done);
  if (RunEntry(c)) return;
  if (RunProgressiveAfterCopulaPhrase(c)) return;
  if (RunContextLookUps(c)) return;
  if (RunPlainLookUp(c)) return;
  if (RunClassByContextFirst(c)) return;
  if (RunClassByContextSecond(c)) return;
  if (RunIngAndGenitives(c)) return;
  if (RunIngAfterAuxiliaries(c)) return;
  if (RunContextAndFixedWords(c)) return;
  if (RunPossessivesAndForms(c)) return;
  if (RunModalsAndDeterminers(c)) return;
  if (RunCutLookUps(c)) return;
  if (RunProgressivesAndOpeners(c)) return;
  if (RunQuestionsAndPronouns(c)) return;
  if (RunNeighboursAndVerbalNouns(c)) return;
  if (RunClosingRules(c)) return;
  TranslateEnglishVerbPhrase();
}

namespace transfer {

bool RunEntry(WordCall& c) {
  // 1: "will go" -- "will" gets no word of its own; "go" takes its place.
  //    1a: "Will" opening a question stays, as "Do" does, for the question
  //    rules: "Will you come?" gives "Tuletko sinä?" (before a personal
  //    pronoun, whose verb the question rules take).
  const bool opens_question = (SI == 1 && S(SourceTokenCount) == "?").is_true() &&
                              LCaseIn(S(3), " i you we they he she ").is_true();
  //    1b: only before a blank: a backslash word the split left in the
  //    separator after it ("will\\1 x"), or a mark there ("will!" ending
  //    the sentence, "will, but"), was lost with "will".
  const bool backslash_after = (CurrentWord == "will").is_true() && !(S(SI + 1) == " ").is_true();
  if (RULE("1", CurrentWord == "will" && !opens_question && !backslash_after)) {
    SI = SI + 2;
    CurrentWord = LCase(S(SI));
  }
  STEP("2");
  CasedSourceWord = S(SI);
  CurrentWord = LCase(S(SI));
  IrregularFormCode = 0;
  // 4: a name met earlier in the sentence counts as a noun from here on.
  ReplaceCode("02", "01");
  // 5: "so" gives "niin".
  if (RULE("5", CurrentWord == "so")) {
    Write("niin", 8);
    return kEnd;
  }
  return kGoOn;
}

}  // namespace transfer
}  // namespace parlento
