#pragma once
// The shape of an English question the rules of both stages read.

#include "core/text.h"

namespace parlento::enfi {

// The current word is the subject after the "do" of a question opened by a
// question word ("Where does Tom live?", "When does the film start?"), no
// object of that "do".
bool SubjectOfQuestionDo();

// The current word stands right after the noun subject of a question
// opened by "do" ("Where does the girl work?", "Does Tom drive?"): it is
// the question's verb.
bool VerbAfterSubjectOfQuestionDo();
// The word stands between a subject's determiner and its noun: an
// adjective that is no noun ("the next train", "the old man").
bool AdjectiveOfSubject(const Text& word);
// The current word is the adjective of the subject of a question of "do"
// after a question word, or the determiner before it ("When does the next
// train leave?"): a subject, no object of "tekee".
bool AdjectiveOfQuestionSubject();

// The current word is the "have" that ends a question of "how many" or
// "how much" after "do" and a noun subject ("How many rooms does your flat
// have?"): how many source slots back the "do" form stands (4 or 6), else 0.
int HaveOfHowManyQuestion();

// The word (in small letters) is the subject pronoun of a question opened
// by "would" ("Would you like some tea?"): the verb after it is read as
// after "would".
bool PronounAfterOpeningWould(const Text& before);

// The current word is a verb's base form right after the comma that closes
// an opening clause of time or condition ("When you arrive, call me."): an
// order, the imperative.
bool OrderAfterOpeningClause();

// The current word is a verb's base form right after ", so" ("It is cold,
// so close the window."): an order, the imperative.
bool OrderAfterSo();

// The clause so far is an order: the sentence opens with an imperative (or
// "please" and one), no question, no "\xE4l\xE4", and every word since a
// verb, an object, an adverb or a word the rules absorbed ("Open the window and").
bool ClauseOfAnOrder();

// The current word is a verb's base form right after "and" in a sentence
// that opens with an order ("Sit down and wait a moment."): an order too.
bool OrderAfterAndOfAnOrder();

// The current word, or the noun after its determiner, follows "been" of a
// perfect whose Finnish is "ollut" or "olleet" ("He has been ill.", "She has
// been a teacher."): a predicate, no object.
bool ComplementOfBeen();

}  // namespace parlento::enfi
