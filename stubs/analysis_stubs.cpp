// Stand-ins for the Finnish word analysis stages and analysers not built
// yet. A stage that is not built hands the word on to the next stage, as
// the real stage does when none of its rules recognises the word.
#include "core/text_finnish.h"
#include "finnish/analysis_entry.h"

namespace parlento {

PARLENTO_STUB void AnalyseFinnishSuffixesStage05() { g_analysis_calls.stage[6](); }

// Stage 6 is stood in for by the case and suffix analysers that stages 3
// to 6 call: a case ending ("talossa"), a passive ("sanotaan"), a
// comparative or participle ("suuremman", "lukeva"), a possessive suffix
// ("taloni"; -mme and -nne, mostly verbs' person endings, and -laan, mostly
// genitives, are left to the stages themselves). A word none of them finds
// goes on to stage 7 as it entered the analysis, the target slots as they
// were.
namespace {
void StandInAnalysers() {
  CurrentWord = AnalysisWord;
  Text word;
  word = CurrentWord;
  // (Short words in -ksi and -ni are mostly verbs in the past: "juoksi", "meni".)
  const bool short_word = (Len(CurrentWord) < 7).is_true();
  if (WordHandled == 0 && !(short_word && EndsWith(CurrentWord, "ksi").is_true()) &&
      (InStr(CaseEndingList, " " + Right(CurrentWord, 3) + " ") > 0 ||
                           EndingIn(CurrentWord, 2, Text(" na n\xE4 "))).is_true()) {
    Num cut = 0;
    Text ending;
    AnalyseFinnishCaseForm(cut, ending);
    if (WordHandled > 0) return;
    CurrentWord = word;
  }
  if (WordHandled == 0 && EndingIn(CurrentWord, 4, Text(" taan t\xE4\xE4n d\xE4\xE4n daan "))) {
    AnalyseFinnishPassive();
    if (WordHandled > 0) return;
    CurrentWord = word;
  }
  if (WordHandled == 0 &&
      (EndingIn(CurrentWord, 4, Text(" mman mm\xE4n mmat mm\xE4t mmin ")) ||
       EndingIn(CurrentWord, 5, Text(" vaksi v\xE4ksi viksi ")) ||
       EndingIn(CurrentWord, 3, Text(" iva iv\xE4 ova \xF6v\xE4 eva ev\xE4 uva yv\xE4 ava \xE4v\xE4 ")))) {
    AnalyseFinnishComparison();
    if (WordHandled > 0) return;
    CurrentWord = word;
  }
  if ((WordHandled == 0).is_true() && !short_word && !EndsWith(CurrentWord, "ksi").is_true() &&
      (EndingIn(CurrentWord, 2, Text(" ni si ")) ||
       EndingIn(CurrentWord, 3, Text(" nsa ns\xE4 ")))) {
    AnalyseFinnishPossessiveForm();
    if (WordHandled > 0) return;
    CurrentWord = word;
  }
}
}  // namespace

PARLENTO_STUB void AnalyseFinnishSuffixesStage06() {
  StandInAnalysers();
  if (WordHandled > 0) return;
  CurrentWord = AnalysisWord;
  g_analysis_calls.stage[7]();
}

}  // namespace parlento
