// Stand-ins for the rule chains and the procedures they call.
#include "engine/procedures.h"

namespace parlento {

// The chain passes the word on to its end, which appends the word's code.
PARLENTO_STUB void ApplyFiEnRulesStage01() { ApplyFiEnRulesStage02(); }
PARLENTO_STUB void ApplyFiEnRulesStage02() { ApplyFiEnChainEnd(); }
PARLENTO_STUB void ApplyFiEnChainEnd() { AppendCode(WordClass); }
PARLENTO_STUB void TranslateVerbalNounMinen(Num&) {}
PARLENTO_STUB void RewriteAdessiveClauseAsHave(Num&) {}
// The English-to-Finnish chain leaves the word as it is; the driver appends
// its code.
PARLENTO_STUB void ApplyEnFiRulesStage01() {}

PARLENTO_STUB void MakeIngForm() {}
PARLENTO_STUB void MakePastForm() {}
PARLENTO_STUB void MakeSForm() {}
PARLENTO_STUB void ApplySourceCapitalisation() {}
PARLENTO_STUB void ChooseArticleForWord(Text&, Text& article) { article = ""; }
PARLENTO_STUB void ChooseArticleForSlot(Num&, Text& article) { article = ""; }
PARLENTO_STUB void AssembleProperNamePhrase() {}
PARLENTO_STUB void StripArticleAndToBe() {}
PARLENTO_STUB void InsertEnglishArticle() {}
PARLENTO_STUB void BuildParticipleClause(Num&) {}

// The analysis gives up: the word stays unhandled.
PARLENTO_STUB void AnalyseInflectedFinnishWord() {}
PARLENTO_STUB void AnalyseFinnishSuffixesStage02() {}

// An empty paradigm: no forms, nothing cut.
PARLENTO_STUB void BuildFinnishParadigm(Num&, Text&) {
  FormTable.Allocate(kFormSlots);
  FormCut = 0;
}

PARLENTO_STUB void TranslateEnglishWord(Num&) {}
PARLENTO_STUB void StripAffixesOfUnknownWord() {}

}  // namespace parlento
