#pragma once
// The translation driver's own procedures, beside TranslateText and
// WriteTranslation (engine/procedures.h).
#include "core/state.h"

namespace parlento {

// The set-up's normalisation of the input text into SentenceBuffer slot 1:
// full stops before digits, "päivitetty", the sentence mark and dashes.
Text NormaliseRunInput(const Text& input);

// The clean-up of the sentence's source tokens before its word loop. False
// when an interrupt ends the sentence loop there.
bool CleanUpSentenceTokens();

// How one pass of the word loop ends.
enum class WordLoopEnd { kNextWord, kEndOfSentence, kEndOfRun };

// The word loop over SourceTokens 1 to SourceTokenCount. kEndOfRun when a
// look-up mode ends the whole run after the word.
WordLoopEnd RunWordLoop();

// The special-token pre-pass, once per visited word.
void PreprocessSpecialTokens();

// Joins TargetTokens 1 to TargetIndex into SentenceResult.
void AssembleSentence();

// The sentence end: assembly, post-edit by target language and storing.
void FinishSentence();

// True while a run is in progress, whatever RunningFlag says.
bool RunInProgress();

}  // namespace parlento
