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
// ---- Lexicon and data files: loaders, word lists, look-ups ----
#include "lexicon/services.h"

namespace parlento {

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
// The -s form of a verb its caller knows to be a present of the third
// person singular ("Hän tuo kukkia.": "brings"): the gates that tell the
// person by the Finnish word's shape let it on.
void MakeThirdPersonSForm();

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
void ApplyFiEnRulesStage04();
// Stages 5 to 14: each runs its rules on the word and, when none of them
// finished it, hands it on to the next as its last step; stage 14 hands it
// to the chain end.
void ApplyFiEnRulesStage05();
void ApplyFiEnRulesStage06();
void ApplyFiEnRulesStage07();
void ApplyFiEnRulesStage08();
void ApplyFiEnRulesStage09();
void ApplyFiEnRulesStage10();
void ApplyFiEnRulesStage11();
void ApplyFiEnRulesStage12();
void ApplyFiEnRulesStage13();
void ApplyFiEnRulesStage14();
void ApplyFiEnChainEnd();
void TranslateVerbalNounMinen(Num& done);
void RewriteAdessiveClauseAsHave(Num& done);

// ---- Procedures the Finnish-to-English stages share ----
// A word whose target stands complete with the preposition its case asked
// for: the preposition placed, or the word joined with the slot before
// ("taloksi": "to be a house"). Sets done to 1 when it finished the word.
void AttachPendingPreposition(Num& done);
// The aspect adverbs "jo", "yhä", "myös", "taas", "nyt", "jälleen" moved
// to their English place in the verb phrase. Sets done to 1 when it
// finished the word.
void PlaceAspectAdverbs(Num& done);
// A possessive before "is"/"are" as the subject with the agreeing verb
// ("my ... is cold" gives "i ... am cold"). Never finishes the word.
void ConvertPossessiveToSubjectWithBe();
// Stage 10's sub-stage: present participles, comparatives with "than",
// object pronouns, name sequences, aspect adverbs. Sets done to 1 when it
// finished the word, never back to 0.
void ApplyFiEnParticipleAndComparativeRules(Num& done);
// Stage 7's side block: object-case pronouns as English subjects,
// possessives, agreement and word-specific rewrites. Finishes no word.
void ApplyFiEnPronounSubjectRules();
// Stage 7's word-specific fixes. Sets done to 1 when it finished the word.
void ApplyWordSpecificRulesFiEn(Num& done);

// ---- Finnish fixed expressions and postpositions ----
// Glosses of the Finnish verbs of appearance made English ("näyttää
// hyvältä": "look good").
void TranslateAppearanceVerbs();
// The gloss of a Finnish postposition after a noun as an English
// prepositional phrase of class 81 ("talon edessä": "in front of").
void TranslatePostpositionPhrases();

// ---- Finnish word analysis ----
// The stages of the analysis: each calls the next as its last step when none
// of its rules recognised the word; the last gives the word up.
void AnalyseInflectedFinnishWord();
void AnalyseFinnishSuffixesStage02();
void AnalyseFinnishSuffixesStage03();
void AnalyseFinnishSuffixesStage04();
void AnalyseFinnishSuffixesStage05();
void AnalyseFinnishSuffixesStage06();
void AnalyseFinnishSuffixesStage07();
void AnalyseFinnishSuffixesStage08();
// count: how many words the analysis has handed to the handler of
// unrecognised words (the last step of its last stage) since the program
// started; the driver compares two counts to tell a word the analysis found
// from one only the handler made something of.
void CountFinnishAnalysisHandOvers(Num& count);
// A verb with the question clitic -ko/-kö: "puhutko" gives "do you speak".
void TranslateFinnishQuestionVerb();

// A participle or passive stem ("tehty", "sanottu") found through its verb,
// with the English perfect or passive built around it.
void LookUpParticipleStemAndPerfect(Num& cut, Text& ending);

// ---- Finnish case and suffix analysers ----
// A case form: the base word found, the case's preposition in PendingWord
// ("talossa": "house", "in"). cut 0 finds the ending itself.
void AnalyseFinnishCaseForm(Num& cut, Text& ending);
// An adessive word followed by a form of olla: "talolla oli ollut" gives
// "house had been"; otherwise the adessive's preposition.
void TranslateFinnishPossessionClause();
// The preposition of an adessive word whose pending preposition is "on".
void ChooseAdessivePreposition(Num& cut, Text& ending);
// A possessive suffix: "taloni" gives "house" with "my" pending.
void AnalyseFinnishPossessiveForm();
// Comparatives, translatives in -vaksi and present participles in -va.
void AnalyseFinnishComparison();
// Present passives: "sanotaan" gives "said" with "is" pending.
void AnalyseFinnishPassive();

// ---- Finnish inflection paradigms ----
// mode 1: nominal paradigm, mode 2: verb paradigm; fills FormTable, FormCut.
void BuildFinnishParadigm(Num& mode, Text& word);

// ---- English-to-Finnish ----
void TranslateEnglishWord(Num& done);
void ApplyEnFiRulesStage01();
void ApplyEnFiRulesStage02();
// At the sentence's end: the adverb that the first stage's rule 25 put
// before a pronoun subject goes after its verb ("Minä pidin todella
// elokuvasta.").
void PlaceAdverbAfterVerb();
// A number word before "years", "months", "weeks" or "days": the number
// and the unit in the partitive in one slot ("kaksi vuotta").
void TranslateTimeSpan();
// "olen menossa" before "to" and a verb: the form of "aikoa" ("aion").
void ConvertBeGoingTo();

// ---- English compounds, genitives and pronouns ----
// (the per-word step calls these through engine/per_word_calls.h)
void LookUpPhraseFromFoundWord(Num& done);
// A word that begins with a number: clock times, day ordinals, ages.
void TranslateTimeAndAge();

// ---- English-to-Finnish verb phrases ----
// The verb in T(TI) in the form its English context asks for.
void BuildFinnishVerbPhrase();
// The first word of T(index) becomes its stem, FormTable(form) and
// `ending` ("vat" turns "vät" after a verb in "ä"); the words after it stay.
void ConjugateFinnishVerb(Num& index, Num& form, Text& ending);
// The verb after a subject pronoun: person ending, Finnish pronoun.
void AddPersonEnding();
// "minulla on" before a past verb: "olen" and the active participle.
void ConvertHaveAfterBe(Num& done);
// A verb after "olisi": its conditional with the person ending.
void BuildConditionalOlisi();
// "i was seen": the pronoun in the partitive, the verb in the passive past.
void MakePartitiveObjectPronoun();
// "olen nähty": the pronoun in the partitive, the verb in the passive present.
void BuildPersonalPassive();

// ---- English-to-Finnish noun phrases ----
// The word in T(TI) in the case the preposition before it asks for.
void InflectFinnishNounPhrase();
// The adjective before the noun just finished (looked up as `noun_base` at
// slot `noun_slot`, source word `noun_si`) in the noun's case and number:
// "Pieni lapset" becomes "Pienet lapset"; "koon talon" "koko talon".
void AgreeAdjectiveWithNoun(const Num& noun_slot, const Text& noun_base, const Num& noun_si, bool plural);
// The last word of `phrase` is the singular partitive of the adjective last
// looked up (AdjectiveBaseForm): "tuoretta" of "tuore".
bool IsPartitiveOfAdjective(const Text& phrase);
// The harmony vowel of T(TI): "ä" when it holds ä, ö or y, else "a".
void ChooseHarmonyVowel(Text& vowel);
// The case ending of the preposition in slot `preposition_slot` on the
// stem of `word` (FormTable 5 or 6); `result` the finished tail.
void ChoosePlaceCase(Text& word, Text& ending, Num& preposition_slot, Text& result);
// T(slot) in form `form` of its paradigm.
void ApplyCaseEnding(Num& mode, Num& slot, Num& form);
// T(TI) joined onto T(TI - 2); TI back by 2.
void MergeWithPreviousSlot();
// "for" + "lukeminen": "lukemiseksi".
void InflectVerbalNounAfterPreposition();
// A past verb as a finite past or as a participle used as an adjective.
void ChoosePastFiniteOrParticiple(Num& done);
// English "X of Y" in Finnish genitive order.
void ReorderOfPhraseAsGenitive(Num& done);
// Word-by-word repairs of the English-to-Finnish chain.
void ApplyWordSpecificRulesEnFi();
// Possessive suffixes, and postpositions after their noun phrase.
void AttachPossessiveSuffix(Num& done);
// T(index) "i" gives "minun", "they" "heidän" ...
void MakeGenitivePronoun(Num& index);
// "to my house": "minun talolleni"; "John's", "students'" as genitives.
void TranslateGenitiveAndPossessive(Num& done);
// Older names of two of the above, kept for callers written against them.
void ReclassifyNounOrVerb(Num& done);
void InflectCoordinatedNouns(Num& done);

// ---- Fixed expressions (rules_fi_en/fixed/government.h) ----
namespace fixed {
// Before the rule chain: the government of the word before chooses the
// word's preposition. After it: the word remembered as a governing word.
void ApplyGovernment();
void NoteGoverningWord(const Text& gloss, const Num& source, const Num& word_class);
}  // namespace fixed

// ---- Unrecognised words ----
void TranslateUnknownWord();
void StripAffixesOfUnknownWord();
// A genitive or compound-initial form ("ihmisen", "kirjojen") looked up by
// its base form.
void LookUpGenitiveBaseForm();

// ---- Participle clauses ----
void BuildParticipleClause(Num& done);

}  // namespace parlento

// Marks a stand-in definition in stubs/: the real one replaces it.
#define PARLENTO_STUB __attribute__((weak))
