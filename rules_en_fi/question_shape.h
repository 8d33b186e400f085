#pragma once
// The shape of an English question the rules of both stages read.

namespace parlento::enfi {

// The current word is the subject after the "do" of a question opened by a
// question word ("Where does Tom live?", "When does the film start?"), no
// object of that "do".
bool SubjectOfQuestionDo();

}  // namespace parlento::enfi
