#pragma once
// Words whose English depends on whether they speak of a person: "pitkä" is
// "long", but of a person "tall" ("hän on pitkä" -- "he is tall", "pitkä
// mies" -- "a tall man"). The English post-edit reads it;
// rules_fi_en/fixed/people.cpp holds it.
#include <string>

namespace parlento::fixed {

// In an English sentence: "long", "longer", "longest" become "tall",
// "taller", "tallest" before a noun of a person, or after "is", "am", "are",
// "was", "were" (and "very", "so", "as", "not" ...) with a personal pronoun
// or a noun of a person as the subject.
void TallOfPeople(std::string& sentence);

}  // namespace parlento::fixed
