#pragma once
// The lexicon's procedures beyond those it offers the other subsystems
// (lexicon/services.h), and the helpers its tests use.
#include <string>
#include <string_view>

#include "lexicon/lexicon_state.h"
#include "lexicon/services.h"

namespace parlento {

// The target-word file is file number 47 for a whole translation.
constexpr int kTargetWordFile = 47;

// Finishes a look-up whose entry is one sense group: fetches its first
// target word (cut at the first ";") and appends it with the group's class.
void LookUpWordSense(Text& marker, Text& entry);

// The word lists of each source language (called by SetUpWordLists).
void SetUpFinnishSourceLists();
void SetUpEnglishSourceLists();

// Recognises an English irregular simple past or past participle in
// CurrentWord ("smote", "smitten"), puts the base form ("smite") there and
// sets found := 1, Tense and IrregularFormCode (1 past, 2 participle).
void ReadIrregularVerbForms(Num& found);

// Where the line of the headword `form` stands in the held bucket:
// InStr(BucketHolder(1), LF + form + ";"), answered from an index of the
// bucket's headwords.
Num FindHeadwordInHeldBucket(const Text& form);

namespace lexicon {

// The bucket key of a dictionary line as the loader makes it: the first three
// characters of the text up to and including the first ";", blanks trimmed,
// padded with blanks to three characters; "" for a line that gives no key.
std::string LineKey(const std::string& line);
// The same into three characters, copying nothing; false for no key.
bool LineKeyOf(std::string_view line, char key[3]);

// Reads the target-word line at the 1-based byte position written in hex
// digits; false when the digits are not hex or the read fails.
bool ReadTargetLine(std::string_view hex_offset, std::string& line);

// InStr(buffer, LF + form + "{"): where the form's line stands in the user
// database, without the search text made.
Num UserLinePosition(const Text& buffer, const Text& form);

// Whether a form stands at the start of a line of the user database or of
// its dictionary bucket, the bucket selected for it as SelectDictionaryBucket
// selects it: SelectDictionaryBucket(form), then UserLinePosition > 0, else
// FindHeadwordInHeldBucket > 0, without a text made of the form (the test of
// a stem rebuild's candidates).
bool FormPresent(std::string_view form);
// Whether the dictionary of the source language holds `form` as a headword
// with a group of `word_class` ('1' noun, '3' verb, '5' adjective ...).
bool FormHasClass(std::string_view form, char word_class);
// Whether the held bucket holds `word` followed by a blank, as a search of
// BucketHolder(1) finds it, answered from the blanks noted at the load;
// false in `answered` where the held text is not a bucket's lines as read
// (the caller searches the text).
bool HeldBucketHoldsWordAndBlank(std::string_view word, bool& answered);
// The look-up's hints for the sense choice (PreferNounSense after "to" or a
// genitive), as every look-up of a form runs them before its search; a
// caller that knows its form is not found runs them in place of the
// look-up.
void RunLookUpHints();
// Into Finnish, for a current word of several parts ("dog is", "end of
// #"): whether LookUpWord(cut, ending) is sure to find nothing, the form
// being no headword of its bucket, no user's word and no preposition;
// when so, what the look-up of the form writes on a miss is written (the
// form and its bucket, the hints, the result emptied), and the caller
// need not look. False where anything else could happen.
bool LookUpSurelyMisses(std::size_t cut, std::string_view ending);
// The base form of an English simple past: an irregular one from the
// irregular-verb table ("came" come, "knew" know), a regular one whose base
// the dictionary holds as a verb ("called" call, "liked" like, "stopped"
// stop, "cried" cry); "" for a word that is neither.
std::string EnglishBaseOfPast(std::string_view past);
// Whether the word is the past participle of an irregular verb in the
// irregular-verb table ("come", "gone", "seen").
bool IsEnglishIrregularParticiple(std::string_view word);
// The past participle of an English verb's base form: from the irregular-verb
// table ("wait" waited, "sit" sat, "do" done), else the regular one ("live"
// lived, "try" tried, "wait" waited).
std::string EnglishParticipleOf(std::string_view base);
// The simple past of an English verb's base form: from the irregular-verb
// table ("go" went, "have" had), else the regular one ("live" lived, "stop"
// stopped, "try" tried).
std::string EnglishPastOf(std::string_view base);

}  // namespace lexicon
}  // namespace parlento
