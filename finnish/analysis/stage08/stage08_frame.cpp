// Stage 8 of the Finnish word analysis, the last: stage 7 hands it the
// words none of the earlier stages recognised. Its blocks run in order; a
// capitalised word in -n or -in that no rule recognised becomes a name, and
// any other word still unrecognised goes to the handler of unrecognised
// words. The stage is strict: its first failing statement ends it.
#include "core/rules.h"
#include "core/window.h"
#include "finnish/analysis/stage08/stage08.h"
#include "finnish/verb_forms.h"
#include "finnish/clause_openings.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage08"

namespace parlento {

using namespace analysis;

namespace {

Outcome RunBlocks() {
  for (Outcome (*block)() : {&stage08::RunBlockA, &stage08::RunBlockB, &stage08::RunBlockC, &stage08::RunBlockD,
                             &stage08::RunBlockE, &stage08::RunBlockF, &stage08::RunBlockG, &stage08::RunBlockH}) {
    if (block() == kEnd) return kEnd;
  }
  return kGoOn;
}

// How many words H6 has handed to the handler of unrecognised words.
long g_hand_overs = 0;

}  // namespace

void CountFinnishAnalysisHandOvers(Num& count) { count = g_hand_overs; }

void AnalyseFinnishSuffixesStage08() {
  core::RunStrict([] {
    Num& TI = TargetIndex;
    Num& SI = SourceIndex;
    // A0: the word as it entered the analysis.
    STEP("A0");
    StageWord = AnalysisWord;
    CurrentWord = StageWord;
    stage08::CliticWord = "";
    stage08::NameCut = 0;
    stage08::HeadWord = "";
    if (RunBlocks() == kEnd) return;
    // H5: "Virtasen" in mid-sentence -- the name "Virtas", genitive.
    STEP("H5");
    CurrentWord = AnalysisWord;
    stage08::NameCut = 0;
    if (TI > 2 && BeginsWithCapital(S(SI))) {
      if (EndsWith(CurrentWord, "n")) stage08::NameCut = 1;
      if (EndsWith(CurrentWord, "in")) stage08::NameCut = 2;
    }
    if (Contains(CurrentWord, "-")) stage08::NameCut = 0;
    if (stage08::NameCut > 0 && WordHandled == 0) {
      // The name as typed is the analysed word's own letters: where that is
      // the last part of a hyphenated token ("Xy-Zqn", the compound rules
      // analysing "zqn"), the token's end, not the whole token ("Xy-Zqn"
      // gave "Xy-Xy-Zq").
      Text typed;
      typed = S(SI);
      // So is its start where the analysed word is the first part
      // ("Xyzn-\x96.y", the compound rules analysing "xyzn", gave
      // "Xyzn-\x96.-\x96.y": the whole token less its last letter).
      if (Len(CurrentWord) < Len(typed) && LCaseIs(Right(typed, Len(CurrentWord)), CurrentWord)) {
        typed = Right(typed, Len(CurrentWord));
      } else if (Len(CurrentWord) < Len(typed) && LCaseIs(Left(typed, Len(CurrentWord)), CurrentWord) &&
                 Mid(typed, Len(CurrentWord) + 1, 1) == "-") {
        typed = Left(typed, Len(CurrentWord));
      }
      WordHandled = 1;
      TI = TI + 1;
      T(TI) = Left(typed, Len(typed) - stage08::NameCut);
      WordClass = 2;
      gen(TI) = 1;
      return;
    }
    // H5a: "kirkossa" -- a case ending no rule of the stages took: the case
    // analyser restores the stem ("kirko" to "kirkko") and leaves "in"
    // pending. Nothing found: the word and the pending word as they were.
    if (RULE("H5a", WordHandled == 0 && InStr(CaseEndingList, " " + Right(CurrentWord, 3) + " ") > 0)) {
      Text pending;
      pending = PendingWord;
      Num cut = 0;
      Text ending;
      g_analysis_calls.analyse_case_form(cut, ending);
      if (WordHandled > 0) return;
      CurrentWord = AnalysisWord;
      PendingWord = pending;
    }
    // H5b: "Kerro minulle." -- a sentence's first word that nothing took is
    // tried as the imperative, the present stem ("kerro" of "kertoa"); so is
    // the first word of the main clause after a clause opening the sentence
    // ("Jos näet hänet, kerro hänelle.").
    // (So after "please": "Ole hyv\xE4 ja kerro minulle.")
    const bool opens = (TI == 0).is_true() || (TI == 2 && LCase(T(1)) == "please").is_true() ||
                       ((SI > 4).is_true() && verb_forms::OpensMainClauseAfterOpeningClause(SI.Int()));
    if (RULE("H5b", WordHandled == 0 && Tri(opens) && !Contains(CurrentWord, "-"))) {
      Num row = 1;
      Num cut = 0;
      Text ending;
      g_analysis_calls.rebuild_verb_base_form(row, cut, ending);
      if (WordHandled > 0) return;
      CurrentWord = AnalysisWord;
    }
    // H6: the handler of unrecognised words takes the word, unless it is
    // the one taking the word apart. The source word stays as typed (the
    // handler lower-cases it while it works), as when the driver calls it.
    STEP("H6");
    if (WordHandled == 0 && UnknownWordTried == 0) {
      Text typed;
      typed = S(SI);
      ++g_hand_overs;
      g_analysis_calls.translate_unknown_word();
      S(SI) = typed;
    }
    Window().Yield();
  });
}

}  // namespace parlento
