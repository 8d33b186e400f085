#pragma once
// English words that decide an article by themselves. A mass noun, a
// substance, a language or a game in a general sense takes no article
// ("juon kahvia" gives "I drink coffee", "pelaavat jalkapalloa" "are playing
// football") and never "a" or "an". A determiner stands where the article
// would ("two houses", "many houses", "my house"), and a pronoun takes none.
#include "core/text.h"
#include "core/text_head.h"

#include <string>
#include <string_view>

namespace parlento {

inline constexpr const char* kMassNouns =
    " water coffee tea milk juice beer wine bread butter cheese meat rice sugar salt pepper flour honey jam "
    "porridge pasta soup cream chocolate ice cream money music weather information news advice homework "
    "furniture luggage snow rain ice thunder lightning air sand oil petrol electricity fun luck health traffic knowledge "
    "time work football soccer tennis golf hockey basketball volleyball food yoghurt yogurt cereal ketchup "
    "mustard vinegar garlic soap shampoo toothpaste cotton wool leather noise chess badminton ";

// Nouns English counts as an uncountable whole in a general sense, as the
// mass nouns: "Elämä on rankkaa" gives "Life is hard", "herkkä kritiikille"
// "sensitive to criticism", "allerginen soijalle" "allergic to soy",
// "lounaan jälkeen" "after lunch"; and never "a": "I do not drink alcohol".
// So are the feasts: "Vietämme joulun mökillä." -- "We spend Christmas at
// the cottage".
inline constexpr const char* kUncountableNouns =
    " life love happiness nature silence ignorance revenge poetry mathematics math maths physics chemistry "
    "biology geography philosophy psychology economics politics history education patience respect courage "
    "honesty freedom justice violence pollution progress research evidence equipment safety security wealth "
    "poverty beauty literature democracy criticism consciousness laughter anger hatred jealousy kindness "
    "loneliness friendship alcohol soy gold silver iron steel plastic grass dust smoke energy gravity darkness "
    "tourism unemployment heroin nicotine garbage rubbish trash jewellery jewelry clothing mankind humanity "
    "breakfast lunch dinner supper christmas easter midsummer art sleep ";

// Words of those shapes that name a thing one counts: "an organism", "a
// business".
inline constexpr const char* kCountedDespiteShape = " organism mechanism prism business witness harness tactics statistics ";

// Words that pick out one thing of a row and so take "the": "ensimmäinen
// kerta" gives "the first time", "paras ystävä" "the best friend", "oikea koko" "the right size". An
// adjective in "-est" is one too, but for these.
inline constexpr const char* kOrdinalWords =
    " first second third fourth fifth sixth seventh eighth ninth tenth last same only best worst right wrong ";
inline constexpr const char* kAdjectivesInEst = " honest modest ";

inline bool IsOrdinalWord(const Text& word) {
  const Text w = LCase(word);
  if (InList(w, kOrdinalWords).is_true()) return true;
  // A superlative of two words: "kaunein talo" gives "the most beautiful house".
  if (w.str().starts_with("most ") && w.str().find(' ', 5) == std::string::npos && w.str().size() > 7) return true;
  return w.str().size() > 5 && !Contains(w, " ").is_true() && EndsWith(w, "est").is_true() &&
         !InList(w, kAdjectivesInEst).is_true();
}

// Languages and peoples' adjectives, which English writes as names:
// "Puhun englantia" gives "I speak English"; and family words used as a
// name: "Äiti nukkuu" gives "Mother sleeps".
inline constexpr const char* kNameLikeWords =
    " english finnish swedish german french russian spanish italian chinese japanese estonian norwegian danish "
    "mother father mum mom dad grandmother grandfather grandma grandpa granny ";

inline constexpr const char* kDeterminers =
    " many much few several some any all every each no both this that these those my your his her its our "
    "their me you him it us them myself yourself himself herself itself ourselves themselves what which who "
    "whom whose something someone somebody anything anyone anybody everything everyone everybody nothing "
    "nobody such another ";

// Names that keep "the": "the United States", "the BBC", "the Alps"
// (the first word of the name).
inline constexpr const char* kNamesWithThe =
    " United BBC EU UN USA UK Netherlands Philippines Alps Baltic Atlantic Pacific Mediterranean Arctic "
    "Himalayas Caribbean Sahara ";

// Object pronouns: a slot holding one is no possessive before a noun
// ("Kerro minulle lomastasi." gives "Tell me about your holiday", where the
// government of "kertoa" left "minulle" as "me").
// Words opening with a vowel letter and a consonant sound, which take "a":
// "a used car", "a useful book", "a uniform".
inline constexpr const char* kVowelLetterConsonantSound =
    " union university universe universal use used useful user usual unit united unique uniform utility ";

inline Tri TakesAForVowelLetter(const Text& word) { return LCaseIn(word, kVowelLetterConsonantSound); }

// The "a" of "a lot", "a little", "a bit", "a few", "a couple" is no article
// of a noun: the word and the quantity after it.
inline constexpr const char* kQuantitiesAfterA = " lot little bit few couple ";

inline Tri IsQuantityAfterA(const Text& word) {
  if (!BeginsWith(word, "a ").is_true()) return false;
  const Text rest = Mid(word, 3);
  return InList(rest, kQuantitiesAfterA) || InList(FirstWordOf(rest), kQuantitiesAfterA);
}

inline constexpr const char* kObjectPronounWords = " me you him us them it ";

// Whether the phrase, lower-cased, is one of the mass nouns.
// A single word ending in "-ism", "-ness" or "-ics" is one too ("veganism",
// "kindness", "physics").
inline Tri IsMassNoun(const Text& word) {
  const Text w = LCase(word);
  if (w.bad()) return Tri::Fail();
  if (InList(w, kMassNouns).is_true() || InList(w, kUncountableNouns).is_true()) return Tri(true);
  if (w.str().size() < 6 || Contains(w, " ").is_true()) return Tri(false);
  if (!(EndsWith(w, "ism") || EndsWith(w, "ness") || EndsWith(w, "ics")).is_true()) return Tri(false);
  return Tri(!InList(w, kCountedDespiteShape).is_true());
}
// The phrase ends in a verb of eating or drinking ("we ate", "drink"): what
// one eats or drinks in the Finnish partitive is some of it and takes no
// "a" ("Söimme eilen kalaa." -- "We ate fish yesterday").
inline bool EndsInEatingVerb(const Text& phrase) {
  const Text lower = LCase(Trim(phrase));
  if (lower.bad()) return false;
  const std::string& w = lower.str();
  const std::size_t blank = w.rfind(' ');
  const std::string_view last = blank == std::string::npos ? std::string_view(w) : std::string_view(w).substr(blank + 1);
  for (std::string_view verb : {"eat", "eats", "ate", "eating", "drink", "drinks", "drank", "drinking"}) {
    if (last == verb) return true;
  }
  return false;
}
// Whether the word, lower-cased, is an object pronoun.
inline Tri IsObjectPronoun(const Text& word) { return LCaseIn(word, kObjectPronounWords); }
// Whether the word, lower-cased, is one of the determiners or pronouns:
// "what", "something", "this" take no article ("tiedätkö mitä tapahtui"
// gives "what happened", not "the what").
inline Tri IsPronounWord(const Text& word) { return LCaseIn(word, kDeterminers); }
// Whether the word, lower-cased, is one of the determiners or pronouns, or
// a word English writes as a name.
inline Tri IsDeterminer(const Text& word) {
  return LCaseIn(word, kDeterminers) || LCaseIn(word, kNameLikeWords);
}

}  // namespace parlento
