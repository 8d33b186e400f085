#pragma once
// The forms of the commonest Finnish verbs, made by the paradigm builder
// and kept by the form: "juoksi" is the past of "juosta", "lähdin" its first
// person, "tulee" the present of "tulla". The analysis asks here before its
// ending rules, which would read such a form as another word's ("jäi", "kävi"
// and "vei" as nothing, "juoksimme" as a noun's) or not at all.
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"

namespace parlento::verb_forms {

enum class Kind : unsigned char {
  kPresentPerson,      // "tulen", "tulet", "tulemme", "tulette": the subject pending
  kPresentThird,       // "tulee"
  kPresentPlural,      // "tulevat" (not indexed: as often the participle)
  kPastPerson,         // "tulin", "tulit", "tulimme", "tulitte": the subject pending
  kPastThird,          // "tuli"
  kPastPlural,         // "tulivat"
  kConditionalPerson,  // "tulisin", "tulisit", "tulisimme", "tulisitte": "i would" ...
  kConditionalThird,   // "tulisi", "tulisivat": "would"
  kImperativePlural,   // "tulkaa": "come"
  kImperativeWe,       // "tulkaamme": "let us come"
  kImperativeThird,    // "tulkoon", "tulkoot": "let" (him, them) "come"
  kPassivePresent,     // "tullaan": first in a sentence "let's come"
  kPassivePast,        // "tultiin", "pidettiin": "was" and the past participle
};

struct Reading {
  std::string headword;  // Windows-1252
  Kind kind;
  const char* subject;   // the pending subject of a person form ("i", "you", "we"), else ""
};

// The forms of one verb (its base form in Windows-1252) as the builder makes
// them, each with its reading. The builder's tables must be loaded.
std::vector<std::pair<std::string, Reading>> FormsOf(const std::string& verb);

// The commonest verbs, commonest first (Windows-1252).
const std::vector<std::string>& CommonVerbs();

// The word is the base form of a common verb ("ajaa", "uida").
bool IsCommonVerb(std::string_view word);

// Makes the index of the common verbs' forms anew, from the builder's tables
// as loaded now. A form two verbs share keeps the commoner verb's reading.
void Build();

// The word (Windows-1252, lower case) is one of time to come ("huomenna",
// "ensi"); a joined phrase ("ensi viikolla") counts by its first word.
bool IsFutureTimeWord(const std::string& word);

// "kohta" after this word (Windows-1252, lower case) is the noun, a point
// ("tämä kohta"), not "soon".
bool KohtaIsNounAfter(std::string_view previous);

// The verb is one English says as a modal ("voida": can): no "will" before it.
bool IsModal(const std::string& verb);

// The verb's English is a modal that takes the bare infinitive ("voida":
// can, "pitää" in "pitäisi": should).
bool TakesBareInfinitive(const std::string& verb);

// The verb whose present stem the word is ("tule" of "tulla", "asu" of
// "asua"): the form after the negative verb and the imperative. Null where
// the word is none of the common verbs'.
const std::string* VerbOfPresentStem(std::string_view word);

// The verb whose present third person plural the word is ("tulevat" of
// "tulla"), or null. The form is as often the participle ("tulevat
// vuodet"): the caller knows a plural subject stands before it.
const std::string* VerbOfPresentPlural(std::string_view word);

// The reading of a form of a common verb, or null.
const Reading* Find(std::string_view word);

// The reading of a form that Find leaves to the ending rules, as another
// word's far more often ("soi" of "soida", "tuo"), or null: for a rule that
// knows the word was read as the verb.
const Reading* FindLeftToTheRules(std::string_view word);

// The word (in small letters) is a finite form: of "olla", of the negative
// verb, or a form of a common verb other than an imperative ("tuli",
// "menee", "sanoivat").
bool IsFinite(std::string_view word);

// The common verb (its base form) whose negative imperative of the plural
// the word is ("puhuko" of "puhua", "tulko" of "tulla", as in "Älkää
// puhuko.": don't speak), or null. Kept apart from the index: alone, most
// such forms are questions ("saako", "syökö").
const std::string* NegativeImperativeOf(std::string_view word);

// The second infinitive of a common verb with a possessive ending
// ("lukiessani" of "lukea", "puhuessaan" of "puhua"): the verb and the
// possessor ("i", "you", "we"; "" for the third person), or null.
struct SecondInfinitive {
  std::string headword;   // Windows-1252
  const char* possessor;  // "i", "you", "we" or ""
};
const SecondInfinitive* SecondInfinitiveOf(std::string_view word);

// The clause of the source word at `index` holds a finite verb other than
// that word: a form of a common verb, of "olla" or of the negative verb, or
// an imperative of a common verb. The clause ends at a comma and at a
// conjunction ("ja", "kun", "että" ...). "Tuli on kuuma." holds "on"; in
// "Lääkäri tuli." "tuli" is the only candidate.
// A word for which `is_name` holds is a name, no verb ("Anna tuli.").
bool ClauseHasOtherFiniteVerb(long long index, bool (*is_name)(long long) = nullptr);

// The clause of the source word at `index` holds a word of time to come
// ("huomenna", "ensi viikolla", "pian"): a present verb there is said of the
// future ("Soitan huomenna.": "I'll call tomorrow.").
bool ClauseHasFutureTimeWord(long long index);

// The clause of the source word at `index` holds a word of time gone
// ("eilen", "viime kesänä"): a person form that is the present and the past
// at once ("opin") is the past there.
bool ClauseHasPastTimeWord(long long index);

// The word is the third person plural of the present and of the past of
// one verb at once ("leikkivät", "uivat", "oppivat", "voivat").
bool IsPresentAndPastPlural(std::string_view word);

// The word is the third person singular of the present and of the past of
// one verb at once ("soi" of "soida", "voi" of "voida").
bool IsPresentAndPastThird(std::string_view word);

// The sentence of the source word at `index` tells of time gone: its clause
// holds a word of time gone ("eilen"), or another word of the sentence is a
// past of a common verb or of "olla" ("Kun tulimme kotiin, lapset
// leikkivät." -- the children were playing).
bool SentenceTellsOfPast(long long index);

// The form (Windows-1252, lower case) is also a past of a person of the verb
// ("opin" of "oppia", "ehdin" of "ehtiä").
bool IsAlsoPastPerson(const std::string& word, const std::string& verb);

// The clause of the source word at `index` holds a span of time and
// "päästä" ("viiden minuutin päästä": in five minutes).
bool ClauseHasSpanOfTimeToCome(long long index);

// The clause of the source word at `index` names a part of the day
// ("illalla", "aamulla", "iltapäivällä") and no word of habit ("aina",
// "usein", "joka"): the present of a first person's one act there is a plan
// ("Soitan sinulle illalla.": "I will call you in the evening"; a habit
// says "iltaisin").
bool ClauseHasPlannedPartOfDay(long long index);

// The verb (its base form, Windows-1252) is one act rather than a habit or
// a state when said of a part of the day: "soittaa", "tulla", "käydä" ...
bool IsActOfOnce(const std::string& headword);

// The verb (its base form, Windows-1252) tells a state that holds now as
// well as later, which English says in the present beside a word of time to
// come: "tarvita" (need), "haluta", "tietää" ... ("Tarvitsetko apua tänä
// iltana?" -- "Do you need help tonight?").
bool IsStateVerb(const std::string& headword);

}  // namespace parlento::verb_forms
