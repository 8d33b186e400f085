#pragma once
// The second stage of the Finnish-to-English rule chain: its frame, its
// rule blocks in running order and the words they are written in.
//
// The words all stages share (slots, finishing, gates, rule rows) are in
// rules_fi_en/chain_helpers.h; this header holds only the stage's own.
#include "core/list_gate.h"
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/checked_blocks.h"
#include "rules_fi_en/list_parts.h"
#include "rules_fi_en/slot_gates.h"
#include "rules_fi_en/word_tests.h"

namespace parlento {

// The two procedures of the stage that single rules call.
// "Tekeekö Matti työtä?": the waiting "does" agrees with the subject and
// the held-back verb is placed; `done` becomes 1 when the word is finished.
void AgreeDoAuxiliary(Num& done);
// "kilo omenoita": "kilo of" before the noun.
void AddQuantityOf();

}  // namespace parlento

namespace parlento::stage02 {

using namespace fi_en;

// Scratch values of one pass through the stage: the positions of the
// first negation ("78") and the first auxiliary ("95") in ClassHistory.
// Because the code of slot i stands at character i, each is also the slot
// of the earliest word that bears the code. Both start at 0 on entry; the
// blocks take them where their rules need them.
inline Num NegationPosition;
inline Num AuxiliaryPosition;

// CalendarWords in lower case, lowered once for the list as it stands.
const Text& LowerCalendarWords();

// "finish with NN" of this stage: the code alone, no capitals.
inline bool Finish(const Text& codes) { return AppendAndLeave(codes); }

// The blocks, in running order.
bool RunGlosses();            // fixed glosses and postposition phrases
bool RunPendingWords();       // pending words, articles and genitive merges
bool RunPerfectAuxiliaries(); // comparatives, perfect auxiliaries, be-complements
bool RunParticiples();        // participles, negation, "could", perfect agreement
bool RunNumberPhrases();      // number phrases, participle order, verbal nouns
bool RunVerbalNouns();        // verbal nouns after a genitive, negated perfects
bool RunCoordination();       // "and", "when" clauses, pending prepositions
bool RunNamesAndArticles();   // names, sentence starts, articles, genitive merges
bool RunCompletePhrases();    // numbers, prepositional and complete phrases
bool RunClauses();            // participle clauses, do-support, possession, passives
bool RunPhrasesAndPronouns(); // fixed phrases, pronoun choices, short merges
bool RunHeldBackVerbs();      // participle phrases, held-back verbs, dates, questions
bool RunCopula();             // postpositions, clause openers, -minen, copula
bool RunNegation();           // negation, tense and pronoun repairs
bool RunGenitivePhrases();    // numeral and genitive phrases, infinitives
bool RunDates();              // dates, genitive merges, sentence-initial words
bool RunLastRules();          // modal perfects, aspect, the last rules

// The owner's word of the subject pronoun before the word ("he" -- "his",
// "they" -- "their"), empty where none stands before it: a possessive
// suffix that repeats the subject ("Hän myi talonsa.").
Text SubjectOwnerWord();
// The owner's word of the person a sentence opens with ("Liisa", "the
// boy"): "her", "his", or "" where it is no person of known gender.
Text OpeningPersonOwner();
// The sentence opens with a noun or a name and its verb follows ("Matti
// myi", "Pieni poika etsii").
bool NounSubjectOpens();
// The owner's word of a third person's suffix ("-nsa", which the analysis
// reads "its") where the subject is "I", "we" or "you", or the owner's word
// found for it is theirs: the owner is someone else, "his" ("Menin isänsä
// kanssa." -- "I went with his father"); "" otherwise.
Text OtherPersonsOwner(const Text& owner);

// ---- Gates of the stage's own tests ----

// EndsInDigitStrictly(x) can hold: x ends in a digit, or cannot be read.
inline bool MayEndInDigit(const Text& x) {
  return x.bad() || (!x.str().empty() && x.str().back() >= '0' && x.str().back() <= '9');
}
// The sentence closes with "?", or its last source slot cannot be read.
inline bool MayCloseWithQuestionMark() {
  const SlotRef<Text> last = S(SourceTokenCount);
  return !last.ok() || last.get().str() == "?";
}
// The source word ends in `tail` (a gate for Right(CasedSourceWord, n) tests).
inline bool SourceEnds(std::string_view tail) { return std::string_view(CasedSourceWord.str()).ends_with(tail); }

}  // namespace parlento::stage02
