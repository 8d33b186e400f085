// English sentences through the engine on the real data, with the first
// English-to-Finnish rule stage at work: possessive suffixes, person
// endings, objects in the genitive, "of" phrases. The noun-phrase and
// verb-phrase procedures are still stand-ins, so nouns after prepositions
// miss their cases; each row names the behaviour it shows.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

const SentenceRow kSentences[] = {
    {"'is' and an -ing verb become a simple present", "The cat is sleeping on the sofa.", "Kissa nukkua yön yli sohvan."},
    {"'my' gives the possessive suffix", "My house is big.", "Taloni on iso."},
    {"the person ending after the subject pronoun", "They went to the shop.", "He menivät kauppaan."},
    {"an object after a verb and an article takes the genitive", "The boy read a book yesterday.",
     "Poika luki kirjan eilen."},
    {"a noun, 'of' and a noun before the copula, the adjective after it", "The roof of the house is red.",
     "Talon ulkokatto on punaista."},
    {"'was' and a past verb", "The door was opened.", "Ovi avattiin."},
    {"'her' before a noun: 'hänen' and the suffix", "She forgot her umbrella.", "Hän unohti hänen sateenvarjonsa."},
    {"a language after a verb of speaking is partitive, in lower case", "We speak Finnish.", "Me puhumme suomea."},
    {"the same after a modal (\"can\" before a skill is \"osata\")", "She can speak French.", "Hän osaa puhua ranskaa."},
    {"a language before a noun is no object of the verb", "They study French grammar.",
     "He opiskelevat Ranskan kielioppi."},
};

using EnFiStage01RealData = WithRealData;

TEST_F(EnFiStage01RealData, Sentences) {
  ExpectSentences(kSentences, Direction::kEnglishToFinnish);
}

}  // namespace
}  // namespace parlento
