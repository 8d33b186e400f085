#pragma once
// What a Finnish verb, adjective or noun asks of a word in a case after it
// (data/fixed/government_fi_en.inc): the English preposition, or none, that
// the case becomes after it ("kuuntele minua" -- "listen to me", "soitti
// minulle" -- "called me"), and the English verb where the pair means
// something else ("pidän musiikista" -- "I like music"). One table, read
// here, where the word in the case gets its preposition.
#include <string>

#include "core/text.h"

namespace parlento::fixed {

struct GovernmentRow {
  Text preposition;  // empty: none
  Text verb;         // empty: the governing word's own English
};

// The row of a governing headword and a case ("par", "ela", ...), or nullptr.
const GovernmentRow* FindGovernment(const std::string& headword, const std::string& finnish_case);

// The case of a Finnish word form by its ending (a possessive suffix taken
// off first): "ela", "abl", "all", "ine", "ade", "tra", "ill", "par", or ""
// for none of them. `headword` tells a partitive from a base form ("kala"
// is no partitive of "kala").
std::string CaseOfForm(const std::string& lower, const std::string& headword);

// The English forms of a verb gloss with the base form `from` in `text`
// become those of `to` ("do you hold" -- "do you like", "held" -- "liked");
// a gloss of more words keeps its tail after the first word's form ("takes
// care of"). Whether anything changed.
// `past`: the Finnish verb is a past, which decides where the old verb's
// base and past are one word ("laittoi" -- "put" -- "cooked"); `participle`:
// it is the active past participle, for base and participle ("laittanut").
bool ReplaceEnglishVerb(std::string& text, const std::string& from, const std::string& to, bool past = false,
                        bool participle = false);

// The per-word step's word before the rule chain: the government of the
// governing word before it, if a row holds, chooses its preposition (and
// the governing verb's English). Finnish to English only.
void ApplyGovernment();
// The word now translated took its preposition (or none) from the word
// right before it: "ylpeä pojasta" -- "proud of the boy", where "proud" is
// no modifier of "boy" and takes no article.
bool GovernedByWordBefore();
// The word now translated took its preposition from a row of the table.
bool PrepositionGovernedHere();
// The source word k slots from the current one (-2, -4) is a noun the thing
// goes to, in the allative after a verb of giving that takes no preposition
// before it, and its English took none: "Annoin naapurille kirjan." (the
// neighbour); a pronoun ("h\xE4nelle") is none.
bool NounReceiverAt(int k);
// The word now translated took its English from a row of the verb-and-noun
// pairs ("katsoa televisiota" -- "watch television"): it keeps the words
// the row gives, with no article of its own.
bool CollocationNounHere();
// So the word at source slot `source`.
bool CollocationNounAt(long long source);
// The word after the rule chain: remembered as a governing word for the
// words after it (`gloss` its English before the chain, `source` its
// source slot before the chain, `word_class` its class before the chain).
void NoteGoverningWord(const Text& gloss, const Num& source, const Num& word_class);

}  // namespace parlento::fixed
