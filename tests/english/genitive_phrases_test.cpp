// GenitivePhraseFor: the English of a Finnish genitive and its noun, by the
// owner: "'s" for people and animals, a compound for things, "of" for a
// country and for a part of a thing.
#include "english/genitive_phrases.h"

#include <gtest/gtest.h>

#include <string>

namespace parlento {
namespace {

TEST(GenitivePhrases, TheOwnerChoosesTheShape) {
  struct Case {
    const char* owner;
    bool name;
    bool country;
    const char* head;
    const char* english;
  };
  const Case cases[] = {
      {"Dog", false, false, "name", "the dog's name"},               // "Koiran nimi"
      {"my mother", false, false, "house", "my mother's house"},     // "Äitini talo"
      {"Father", false, false, "car", "father's car"},               // a family word takes no "the"
      {"Children", false, false, "room", "the children's room"},     // "Lasten huone"
      {"Boys", false, false, "room", "the boys' room"},              // "Poikien huone"
      {"Car", false, false, "door", "the car door"},                 // "Auton ovi"
      {"House", false, false, "roof", "the roof of the house"},      // "Talon katto"
      {"his house", false, false, "roof", "the roof of his house"},  // "Hänen talonsa katto"
      {"Matti", true, false, "car", "Matti's car"},                  // "Matin auto"
      {"Finland", true, true, "capital", "the capital of Finland"},  // "Suomen pääkaupunki"
      {"my father's friend", false, false, "car", "my father's friend's car"},  // "Isäni ystävän auto"
      {"the neighbour's boy", false, false, "dog", "the neighbour's boy's dog"},  // "Naapurin pojan koira"
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GenitivePhraseFor(c.owner, c.name, c.country, c.head), c.english) << c.owner << " + " << c.head;
  }
}

// An owner of more than a determiner and a noun is left to the rules as
// written, and so is an empty slot.
TEST(GenitivePhrases, OtherShapesAreNotHandled) {
  EXPECT_EQ(GenitivePhraseFor("the old car", false, false, "door"), "");
  EXPECT_EQ(GenitivePhraseFor("new car", false, false, "door"), "");
  EXPECT_EQ(GenitivePhraseFor("", false, false, "door"), "");
  EXPECT_EQ(GenitivePhraseFor("car", false, false, ""), "");
}

// A chain's first link: a possessive and a person, nothing longer.
TEST(GenitivePhrases, APossessedPersonOpensAChain) {
  EXPECT_TRUE(IsPossessedPerson("my father"));
  EXPECT_TRUE(IsPossessedPerson("Her friend"));
  EXPECT_FALSE(IsPossessedPerson("my house"));
  EXPECT_FALSE(IsPossessedPerson("the father"));
  EXPECT_FALSE(IsPossessedPerson("my old father"));
}

TEST(GenitivePhrases, OwnerTakesSByItsLastWord) {
  EXPECT_TRUE(OwnerTakesS("my sister"));
  EXPECT_TRUE(OwnerTakesS("Neighbour"));
  EXPECT_FALSE(OwnerTakesS("my house"));
}

}  // namespace
}  // namespace parlento
