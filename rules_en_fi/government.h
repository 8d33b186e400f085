#pragma once
// What an English verb or adjective governs in Finnish: the case of its
// object (a thing, and a person as its addressee) and the infinitive a
// "to" + verb after it takes. One table (government.cpp), read here only.
#include <string_view>

#include "core/text.h"
#include "rules_en_fi/question_shape.h"

namespace parlento::enfi {

// English adverbs of frequency, which stand between the subject and its
// verb ("He always smokes.", "I never drink milk.").
inline constexpr const char* kFrequencyAdverbs = " always never often sometimes usually rarely seldom ";

// The forms of "help", after which a bare verb (with or without the person
// helped between) is the third infinitive: "help me carry" gives "auttaa
// minua kantamaan".
inline constexpr const char* kHelpForms = " help helps helped helping ";

// English verbs of how a thing seems, every form ("You look tired.", "It
// tastes good."), and the Finnish verbs they are before an adjective, which
// takes the ablative: "N\xE4yt\xE4t v\xE4syneelt\xE4.", "Se maistuu hyv\xE4lt\xE4.".
inline constexpr const char* kLinkingVerbForms =
    " look looks looked taste tastes tasted smell smells smelled smelt seem seems seemed sound sounds sounded"
    " feel feels felt ";
inline constexpr const char* kLinkingVerbsFinnish =
    " n\xE4ytt\xE4\xE4 n\xE4yt\xE4n n\xE4yt\xE4t n\xE4yt\xE4mme n\xE4yt\xE4tte n\xE4ytt\xE4v\xE4t n\xE4ytti n\xE4ytin n\xE4ytit"
    " n\xE4ytimme n\xE4ytitte n\xE4yttiv\xE4t maistuu maistuvat maistui maistuivat tuoksuu tuoksuvat tuoksui"
    " tuoksuivat vaikuttaa vaikutan vaikutat vaikutamme vaikutatte vaikuttavat vaikutti vaikutin vaikutit"
    " vaikutimme vaikutitte vaikuttivat kuulostaa kuulostavat kuulosti kuulostivat tuntuu tuntuvat tuntui"
    " tuntuivat ";

// The case a governed word asks for; kNone: the rules' default (the whole
// object, the genitive or accusative, partitive under a negation).
enum class Governed : unsigned char { kNone, kPartitive, kElative, kIllative, kAllative, kAblative, kInessive };

struct Government {
  const char* forms;  // every English form the row holds, " like likes liked "
  Governed object;    // a thing or a noun: "pidän kahvista", "vastasi kysymykseen"
  Governed person;    // a person pronoun or a name; kNone: as `object`
  bool first_infinitive;  // "to" + verb is the dictionary form: "haluaa ostaa"
  // The prepositions that join the verb to its object, separated by
  // blanks ("look at", "look for": "at for"; "wait for"), or nullptr; with
  // `only_joined` the cases hold only after one ("I think you are right"
  // has no object of "think").
  const char* particle = nullptr;
  bool only_joined = false;
};

// The row joins its object by `word` (one of its prepositions: "look"
// takes "at" and "for").
bool JoinedBy(const Government* g, std::string_view word);

// The row of a lower-case English word, or nullptr.
const Government* GovernmentOf(const Text& word);

// The row that governs an object after `word`: the word's own row (unless
// it governs only through its preposition), or, when the word is the
// preposition of the verb `before` it, the verb's: "look at" + "me" gives
// "katso minua", "wait for" + "the bus" "odota bussia".
const Government* GovernmentBefore(const Text& word, const Text& before);

// The verb whose sense a lower-case verb has after "would" ("like":
// "want"), or nullptr.
const char* SenseAfterWould(const Text& verb);

// The case a person (pronoun or name) takes after the word.
inline Governed PersonCase(const Government* g) {
  if (g == nullptr) return Governed::kNone;
  return g->person != Governed::kNone ? g->person : g->object;
}
inline Governed ObjectCase(const Government* g) { return g == nullptr ? Governed::kNone : g->object; }

// "to" + verb after the word is the first infinitive; a word that cannot be
// read fails the test (and the rule's block runs, as for any failed test).
// With the word before it: "would like" as "want" ("haluaisin nukkua").
inline Tri TakesFirstInfinitive(const Text& word, const Text& before = Text()) {
  if (word.bad()) return Tri::Fail();
  const char* sense =
      !before.bad() && (before.str() == "would" || PronounAfterOpeningWould(before)) ? SenseAfterWould(word) : nullptr;
  const Government* g = GovernmentOf(sense != nullptr ? Text(sense) : word);
  return Tri(g != nullptr && g->first_infinitive);
}

}  // namespace parlento::enfi
