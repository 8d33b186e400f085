#pragma once
// Words whose English depends on whether they speak of a person: "pitkä" is
// "long", but of a person "tall" ("hän on pitkä" -- "he is tall", "pitkä
// mies" -- "a tall man"); "kipeä" is "sore", but of a person "ill". And
// adjectives whose English depends on their noun. The English post-edit reads it;
// rules_fi_en/fixed/people.cpp holds it.
#include <string>

namespace parlento::fixed {

// In an English sentence: "long", "longer", "longest" become "tall",
// "taller", "tallest" before a noun of a person, or after "is", "am", "are",
// "was", "were" (and "very", "so", "as", "not" ...) with a personal pronoun
// or a noun of a person as the subject.
void TallOfPeople(std::string& sentence);

// "hard" before a noun that English gives another adjective of strength:
// "a bad cough", "a high fever", "strong wind", "heavy rain", "loud music".
void AdjectiveOfItsNoun(std::string& sentence);

// "finish" said of a supply is "run out": "The milk has run out", "The
// coffee ran out yesterday".
void RunOutOfSupplies(std::string& sentence);

// "ilma" said with a word of the weather is the weather: "The weather is
// cold", "beautiful weather".
void WeatherOfAir(std::string& sentence);

// "tunti" of a school subject is a lesson: "the hour of England" is "the
// English lesson", "the history hour" "the history lesson".
void LessonOfSubject(std::string& sentence);

// "a police" standing alone is one of the police: "a police officer".
void OfficerOfPolice(std::string& sentence);

// An illness said in the inessive of the Finnish typed ("Hän on
// kuumeessa.") is had: "He has a fever", "I had a cold".
void IllnessHad(std::string& sentence, const std::string& typed);

// What is heard or seen from the radio, the television or the paper is
// heard on the radio, seen on television, read in the paper.
void HeardOnTheRadio(std::string& sentence);

// What is read, eaten, drunk, watched or written "loppuun" (to the end) is
// finished: "Luin kirjan loppuun." -- "I finished the book".
void FinishedToTheEnd(std::string& sentence, const std::string& typed);

}  // namespace parlento::fixed
