#pragma once
// What the per-word step calls in other subsystems, and the table it calls
// them through.
//
// The step never calls a neighbour directly: every look-up and handler goes
// through PerWordCalls, whose entries point at the real procedures. Tests put
// recording fakes into the table to see which attempts the step makes, in
// what order, and to give each attempt the result they want.
#include "core/state.h"
#include "engine/procedures.h"

namespace parlento {

// ---- Finnish fixed expressions and postpositions ----
// The current word as an abbreviation, also with a case ending after ":".
void ExpandFinnishAbbreviation();
// A hyphenated or numeric Finnish compound, part by part; once per word.
void TranslateFinnishHyphenCompound();
// Names, organisation abbreviations, months, Roman numerals, as typed.
void TranslateFinnishSpecialWords();
// The current word, typed with its capital, is a name the name lists hold
// that its place in the sentence says is one ("Anna" inside a sentence,
// beside another name, or first before a finite verb).
bool KeepsFinnishNameHere();
// The same of the source word at `index`.
bool FinnishNameAt(long long index);
// The source word at `index` is an inflected form of such a name ("Annan",
// "Annalle") where its place says it is one; `base` and `english` (where
// given) take the name's base form in lower case and its English.
bool FinnishNameFormAt(long long index, Text* base, Text* english);
// The source word at `index` is such a name, in its base form or another.
bool FinnishNameOrFormAt(long long index);
// In English, the current word, typed with its capital, is a name the name
// lists hold ("Python", "Java") that its place says is one:
// inside a sentence, or first beside another name.
bool KeepsEnglishNameHere();
// "talotta" gives "house" with "without" pending; done 1 when found.
void TranslateFinnishAbessive(Num& done);
// Word-specific Finnish rules; done 1 when one produced the word.
void ApplyFinnishWordSpecials(Num& done);
// A short list of Finnish idioms; done 1 when one produced the word.
void ApplyFinnishIdioms(Num& done);
// "kello 9" and the like as "at 09:00".
void TranslateFinnishClockTime();

// ---- English compounds, genitives and pronouns ----
// English word groups and genitives from the current word on.
void TranslateEnglishNounGroup(Num& done);
// The word already found, joined with the following words as a phrase;
// always leaves done at 1.
void LookUpPhraseFromFoundWord(Num& done);
// Hyphenated and prefixed English words ("ex-", "-like", ages).
void TranslateEnglishHyphenCompound();
// English pronouns, possessives and the coordinators "and" and "or".
void TranslateEnglishPronoun(Num& done);

// The table the per-word step calls its neighbours through.
struct PerWordCallTable {
  void (*LookUpWord)(Num& cut, Text& ending) = &parlento::LookUpWord;
  void (*LookUpEnglishWord)(Text& marker, Num& cut, Text& ending) = &parlento::LookUpEnglishWord;
  void (*LookUpMultiWordPhrase)(Num& done) = &parlento::LookUpMultiWordPhrase;
  void (*AnalyseInflectedFinnishWord)() = &parlento::AnalyseInflectedFinnishWord;
  void (*TranslateEnglishWord)(Num& done) = &parlento::TranslateEnglishWord;
  void (*StripAffixesOfUnknownWord)() = &parlento::StripAffixesOfUnknownWord;
  void (*ExpandFinnishAbbreviation)() = &parlento::ExpandFinnishAbbreviation;
  void (*TranslateFinnishHyphenCompound)() = &parlento::TranslateFinnishHyphenCompound;
  void (*TranslateFinnishSpecialWords)() = &parlento::TranslateFinnishSpecialWords;
  bool (*KeepsFinnishNameHere)() = &parlento::KeepsFinnishNameHere;
  bool (*FinnishNameAt)(long long index) = &parlento::FinnishNameAt;
  bool (*FinnishNameFormAt)(long long index, Text* base, Text* english) = &parlento::FinnishNameFormAt;
  bool (*FinnishNameOrFormAt)(long long index) = &parlento::FinnishNameOrFormAt;
  bool (*KeepsEnglishNameHere)() = &parlento::KeepsEnglishNameHere;
  void (*TranslateFinnishAbessive)(Num& done) = &parlento::TranslateFinnishAbessive;
  void (*ApplyFinnishWordSpecials)(Num& done) = &parlento::ApplyFinnishWordSpecials;
  void (*ApplyFinnishIdioms)(Num& done) = &parlento::ApplyFinnishIdioms;
  void (*TranslateFinnishClockTime)() = &parlento::TranslateFinnishClockTime;
  void (*TranslateEnglishNounGroup)(Num& done) = &parlento::TranslateEnglishNounGroup;
  void (*LookUpPhraseFromFoundWord)(Num& done) = &parlento::LookUpPhraseFromFoundWord;
  void (*TranslateEnglishHyphenCompound)() = &parlento::TranslateEnglishHyphenCompound;
  void (*TranslateEnglishPronoun)(Num& done) = &parlento::TranslateEnglishPronoun;
  void (*MakePastForm)() = &parlento::MakePastForm;
};

inline PerWordCallTable PerWordCalls;

}  // namespace parlento
