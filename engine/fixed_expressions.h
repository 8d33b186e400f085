#pragma once
// Finnish fixed expressions (data/fixed/expressions_fi_en.inc): word
// sequences whose words mean something else together ("ei kestä" is
// "you're welcome", "samaa mieltä" "in agreement"). The sentence
// preparation joins a sequence into one token; the per-word step gives the
// token its English.
// The engine reads this table (sentence preparation, per-word step, post-edits);
// rules_fi_en/fixed/expressions.cpp holds it.
#include <string_view>

#include "core/text.h"

namespace parlento::fixed {

struct FixedExpression {
  Text english;
  int word_class = 8;
};

// The longest number of words of an expression.
constexpr int kMaxExpressionWords = 5;

// The expression whose words, in small letters and separated by single
// blanks, are `phrase`, or nullptr. `whole`: the words are the whole
// sentence, where the rows written for a sentence alone also count ("Ei
// kestä." is "You're welcome.", "se ei kestä kauan" is no thanks).
const FixedExpression* FindFixedExpression(std::string_view phrase, bool whole = false);

// `lowered` (a Windows-1252 word in small letters) is an answer word that
// may open a sentence before a comma ("kiitos", "kyllä", "joo", "ei", "no"):
// what follows the comma counts as a whole sentence ("Kiitos, voin hyvin."
// -- "Thank you, I am fine").
bool OpensAnswer(std::string_view lowered);

// Some expression ends with `lowered` (a word in small letters): the cheap
// test before the preparation looks back for the rest of it.
bool MayEndFixedExpression(std::string_view lowered);

}  // namespace parlento::fixed
