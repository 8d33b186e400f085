#pragma once
// The handler of unrecognised words: the vocabulary its sections are
// written in, the procedures it calls (a table, so that tests can put a
// fixture dictionary in place of the look-up) and its working values, which
// live for the whole run of the program.
//
// The handler runs in four sections, each a function that returns true when
// it ended the handler (a word produced, or given up):
//   EntryAndDerivatives  -- pass-through, -lainen words, first part and head
//   CompoundHeads        -- fixed heads, "lais" splits, names, case stems
//   PrefixSplit          -- the prefix table and the first-part pass
//   SplitPasses          -- part-by-part passes and the last fall-backs
#include <string>

#include "core/text_finnish.h"
#include "engine/procedures.h"

namespace parlento {

struct UnknownWordCalls {
  void (*look_up_word)(Num& cut, Text& ending) = &LookUpWord;
  void (*analyse_inflected_word)() = &AnalyseInflectedFinnishWord;
  void (*hyphen_compound)() = nullptr;  // TranslateFinnishHyphenCompound
  void (*rebuild_noun_base_form)(Num& row, Num& cut, Text& ending) = &RebuildNounBaseForm;
  void (*genitive_base_form)() = &LookUpGenitiveBaseForm;
  void (*list_unknown_word)(const std::string& token) = nullptr;  // the window's list
  void (*yield)() = nullptr;                                       // the window's event loop
};
UnknownWordCalls& UnknownCalls();

namespace unknown {

// Working values; they keep their values between calls, and every section
// sets a value before it reads it.
inline Num ScratchPosition;
inline Text SavedWord;
inline Num LoopIndex;
inline Text ScratchText;
inline Text SavedRemainder;
inline Num JoinTargetIndex;
// The split state of the compound passes.
inline Text SplitWord;
inline Text SourceLetter;
inline Text SplitRemainder;
inline Num SplitLength;
inline Text FirstPartGloss;
inline Num FirstPartLength;
inline Text CompoundGloss;
inline bool SplitStop = false;
inline Num CompoundTargetIndex;
inline Num LastFirstPartLength;
inline Num WorkPosition;
inline Num SecondBlankPosition;
inline Text ScratchWord;
inline Num CutCount;

// The prefix table and the pair of last parts with a gloss of their own:
// column-aligned strings, an entry and its gloss starting in one column.
const Text& CompoundPrefixes();
const Text& CompoundPrefixGlosses();
inline const Text CompoundTailWords = " syöpä  piiri    "_w;
inline const Text CompoundTailGlosses = " cancer district ";
// The position of " entry " in `entries` (0: none), and the gloss that
// starts in that column of `glosses`: one word, blanks trimmed.
Num AlignedPosition(const Text& entries, const Text& entry);
Text AlignedGloss(const Text& glosses, const Num& position);

// The calls.
bool Found();
// CurrentWord less `cut` letters, plus `ending`; true when found.
bool LookUp(int cut, const char* ending = "");
bool LookUp(int cut, const Text& ending);
void Analyse();
void HyphenCompound();
// The look-up, the hyphen translation for a part holding "-", the analysis.
bool FullTry();
void Yield();
void ListUnknownWord();

// Slots.
void NewSlot(const Text& english);
void Append(const Text& text);
// The found word is given back: WordHandled 0, TargetIndex one lower.
void GiveUp();
// The two found parts in one slot, the first part's: "X Y".
void Join();

// Texts.
Text DropFirst(const Text& s, const Num& n);  // fails when n > Len(s)
Text DropLast(const Text& s, const Num& n);
bool CurrentEndsIn(int n, const char* list);
bool CurrentEnds(const char* tail);
// A leading "a ", "an " and "the " taken off, in this order.
Text WithoutLeadingArticles(Text english);
// The token as typed is in capitals throughout.
Tri TypedInCapitals(const Text& token);

// The sections, in their running order.
bool EntryAndDerivatives();
bool CompoundHeads();
bool PrefixSplit();
void SplitPasses();

}  // namespace unknown
}  // namespace parlento
