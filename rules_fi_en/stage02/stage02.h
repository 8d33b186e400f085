#pragma once
// The second stage of the Finnish-to-English rule chain: its frame, its
// rule blocks in running order and the words they are written in.
//
// Each block is a function that returns kLeave when one of its rules
// finished the word (with or without appending a code) and kGoOn when the
// next block is to run. The rules address slots relative to the current
// word (Tr(-2), Sr(2), codeR(-2) ...; rules_fi_en/relative_slots.h). Their
// tests are evaluated whole, as the rule tables read; a plain C++ test in
// front of a rule (a "gate") only ever skips a rule whose other parts
// cannot fail, so it changes nothing but the time taken.
#include "core/text_head.h"
#include "core/text_sentence.h"
#include "english/finishing.h"
#include "rules_fi_en/relative_slots.h"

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

// The position of the first occurrence of a two-digit code in the history.
inline Num FirstCodePosition(const char* c) { return InStr(ClassHistory, c); }
// The code occurs nowhere in the history (also across two codes).
inline Tri HistoryLacks(const char* c) { return !Contains(ClassHistory, c); }

// "finish with NN" of this stage: the code alone, no capitals.
inline bool Finish(const Text& codes) { return AppendAndLeave(codes); }
// The source word's capitals first, then the code.
inline bool CapitaliseAndFinish(const Text& codes) {
  ApplySourceCapitalisation();
  return AppendAndLeave(codes);
}
// Appends the code, tags the current slot and leaves.
inline bool FinishTagged(const Text& codes, const Text& t) {
  AppendCode(codes);
  SetTagR(0, t);
  return kLeave;
}

// "merge into the previous word": the current word joins the slot before
// with a blank and that slot becomes the current one (two statements).
inline void MergeIntoPrevious() {
  Tr(-2) = Tr(-2) + " " + Tr(0);
  TargetIndex = TargetIndex - 2;
}

// The last n characters of x, framed by blanks, stand in the list.
inline Tri EndsInOneOf(const Text& x, const Text& list, int n) { return InList(Right(x, n), list); }
// The last character of x is a digit; an empty x counts as one.
inline Tri EndsInDigit(const Text& x) { return CharIn(Right(x, 1), "0123456789"); }
// The last character of x is a digit; an empty x has none.
inline Tri EndsInDigitStrictly(const Text& x) { return Len(x) > 0 && CharIn(Right(x, 1), "0123456789"); }
// The tags of the slots from TI + k on, as one window ("prpp").
inline Tri TagsFrom(int k, const char* window) {
  return Mid(TargetTags, TargetIndex + k, static_cast<int>(std::char_traits<char>::length(window))) == window;
}
// The outer test of a rule whose inner test is nested under it: true when
// it held or failed (a failed test lets its block run).
inline bool Holds(Tri t) { return static_cast<bool>(t); }
// Plain checks of the word's own numbers, for gates.
inline bool Is(const Num& n, int v) { return n.value() == v; }
inline bool Below(const Num& n, int v) { return n.value() < v; }
inline bool Above(const Num& n, int v) { return n.value() > v; }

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

}  // namespace parlento::stage02
