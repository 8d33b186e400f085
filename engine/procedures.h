#pragma once
// The procedures that the subsystems call across their borders. They take
// no arguments, or take shared state by reference (the done flag, a slot
// index, a cut and an ending, a form number, a word), and return nothing:
// all their input and output goes through the shared state (core/state.h).
//
// A procedure whose subsystem is not built yet has a stand-in in stubs/,
// defined weak, so that the real definition replaces it as soon as it is
// linked in. Declaring a procedure again in another header is harmless.
#include "core/state.h"

namespace parlento {

// ---- Lexicon and data files ----
void SetUpWordLists();
void LoadDictionaries();
void LoadMorphologyTables();
// Looks CurrentWord up, `cut` trailing letters cut off and `ending` added
// ("0": none), in the user database and then the dictionary bucket.
void LookUpWord(Num& cut, Text& ending);
void SelectDictionaryBucket(Text& word);
void RebuildVerbBaseForm(Num& row, Num& cut, Text& ending);
void RebuildNounBaseForm(Num& row, Num& cut, Text& ending);
// marker: ":1" noun, ":3" verb, ":5" adjective.
void LookUpEnglishWord(Text& marker, Num& cut, Text& ending);
void LookUpMultiWordPhrase(Num& done);

// ---- Sentence splitting and preparation ----
void SplitSourceIntoSentences();
void PrepareSentenceTokens();

// ---- Translation driver and output ----
void TranslateText();
void WriteTranslation();
void FinaliseOutputSentence();
void CorrectFinnishOutput();

// ---- Per-word step ----
void TranslateSourceWord();

// ---- English word forms ----
void MakeIngForm();
void MakePastForm();
void MakeSForm();

// ---- English finishing procedures ----
void ApplySourceCapitalisation();
void ChooseArticleForWord(Text& word, Text& article);
void ChooseArticleForSlot(Num& slot, Text& article);
void AssembleProperNamePhrase();
void StripArticleAndToBe();
void InsertEnglishArticle();

// ---- Finnish-to-English chain head and end ----
void ApplyFiEnRulesStage01();
void ApplyFiEnRulesStage02();
void ApplyFiEnRulesStage03();
void ApplyFiEnChainEnd();
void TranslateVerbalNounMinen(Num& done);
void RewriteAdessiveClauseAsHave(Num& done);

// ---- Finnish fixed expressions and postpositions ----
// Glosses of the Finnish verbs of appearance made English ("näyttää
// hyvältä": "look good").
void TranslateAppearanceVerbs();

// ---- Finnish word analysis ----
void AnalyseInflectedFinnishWord();
void AnalyseFinnishSuffixesStage02();

// ---- Finnish inflection paradigms ----
// mode 1: nominal paradigm, mode 2: verb paradigm; fills FormTable, FormCut.
void BuildFinnishParadigm(Num& mode, Text& word);

// ---- English-to-Finnish ----
void TranslateEnglishWord(Num& done);
void ApplyEnFiRulesStage01();

// ---- Unrecognised words ----
void TranslateUnknownWord();
void StripAffixesOfUnknownWord();

// ---- Participle clauses ----
void BuildParticipleClause(Num& done);

}  // namespace parlento

// Marks a stand-in definition in stubs/: the real one replaces it.
#define PARLENTO_STUB __attribute__((weak))
