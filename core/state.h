#pragma once
// The shared translation state. Every rule procedure reads and changes it
// directly and takes no arguments. The state is grouped by how long a value
// lives: the whole program run, one translation, one sentence, one word. The
// driver resets each group at its own points; ResetAllState() resets
// everything, for tests that need a fresh engine.
//
// Add a field to the list of its lifetime: X(type, Name, initial value).
#include "core/cp1252.h"
#include "core/slots.h"
#include "core/text.h"

namespace parlento {

// Upper bounds of the arrays.
constexpr int kTokenSlots = 2000;       // SourceTokens, TargetTokens, GenitiveFlags: 0..2000
constexpr int kMessageSlots = 1500;     // MessageTable: 0..1500
constexpr int kSentenceBufferSlots = 6; // SentenceBuffer: 0..6
constexpr int kFormSlots = 10;          // FormTable: 0..10

// The sentence-boundary mark, and the character that stands for a hyphen
// between two digits ("û", code 251).
inline const Text SentenceMark = "@@";
inline const Text RangeMark = "\xFB";

// Kept for the whole run of the program.
#define PARLENTO_RUN_STATE(X)                                                   \
  X(Text, ModeString, "Kalvio_SE")      /* direction; chars 8, 9: S Finnish, E English */ \
  X(Text, PrepositionList, "")                                                  \
  X(Text, CaseEndingList, "")                                                   \
  X(Text, NumberWords, "")                                                      \
  X(Text, CalendarWords, "")                                                    \
  X(Text, PostpositionList, "")                                                 \
  X(Text, TitleList, "")                                                        \
  X(Text, AuxiliaryList, "")                                                    \
  X(Text, FinnishMaleNames, "")                                                 \
  X(Text, FinnishFemaleNames, "")                                               \
  X(Text, EnglishMaleNames, "")                                                 \
  X(Text, EnglishFemaleNames, "")                                               \
  X(Text, PunctuationChars, "")                                                 \
  X(Text, IrregularVerbTable, "")                                               \
  X(Num, FormCut, 0)                                                            \
  X(Num, TablesLoaded, 0)                                                       \
  X(Num, SynonymSectionStart, 0)                                                \
  X(Num, WindowLookupMode, 0)                                                   \
  X(Num, SingleWordLookup, 0)                                                   \
  X(Num, RunningFlag, 0)                                                        \
  X(Num, InterruptFlag, 0)                                                      \
  X(Num, GenitiveTagIndex, 0)                                                   \
  X(Text, LastPendingNounEnding, "")                                            \
  X(Num, FirstMention, 0)                                                       \
  X(Num, PreviousEnFiClass, 0)                                                  \
  X(Num, SourceBox, 0)                                                          \
  X(Num, TargetBox, 1)                                                          \
  X(Num, FocusedBox, 0)                                                         \
  X(Text, UserDatabaseFileName, "")                                             \
  X(Text, InputText, "")                                                        \
  X(Text, SFormSkipWord, "")            /* a name the -s form leaves alone; kept across words */ \
  X(Num, PopeMentioned, 0)   /* "paavi" has occurred: "messun" is the mass; never reset while the program runs */ \
  X(Num, SourceMenuEnglishToFinnish, 0) /* the Source menu's first item (English to Finnish) is checked */\
  X(Text, PreviousSentenceEnding, "")   /* last character of the last assembled sentence; never reset */\
  X(Text, ModifierWords, "")            /* pre-modifiers of the target language */ \
  X(Text, ListsDirection, "")           /* "SE" or "ES": the direction the word lists were set for */ \
  X(Text, PostpositionPhrases, "")      /* "*"-framed English prepositional phrases */ \
  X(Text, PrepositionPhrases, "")       /* "*"-framed English multi-word prepositions */ \
  X(Num, EnglishPluralFound, 0)         /* the English look-up reduced an -s form; cleared by its user */ \
  /* source slot after the last number word met by StripArticleAndToBe */      \
  X(Num, NumeralNextSourceIndex, 0)                                             \
  /* source slot whose compound split last began; cleared per word by the   */ \
  /* first Finnish-to-English stage                                          */ \
  X(Num, CompoundDoneIndex, 0)                                                  \
  /* SavedWordClass as it stood before the first stage saved the word's own */ \
  X(Num, PriorSavedWordClass, 0)

// Per translation.
#define PARLENTO_TRANSLATION_STATE(X)                                           \
  X(Num, SentenceCount, 0)                                                      \
  X(Num, SentenceIndex, -1)                                                     \
  X(Num, SentenceSearchPos, 1)                                                  \
  X(Text, SubjectPossessive, "its")                                             \
  X(Num, TextTopicFlag, 0)                                                      \
  X(Text, TextTopicWords, "*text*sentence*paragraph*article*story*book*document*write*")\
  X(Text, MentionedNouns, "*")                                                  \
  X(Text, SeenWords, "")                                                        \
  X(Text, UnknownWordsListed, "*")   /* "*" and each listed unknown word, lower case, with "*" */\
  /* nouns given "a"/"an" by ChooseArticleForWord: "*house*idea*" */          \
  X(Text, IntroducedNouns, "*")                                                \
  /* the genitive flag of the word one stage-13 rule reads, for the next */  \
  X(Num, CurrentGenitiveFlag, 0)

// Per sentence.
#define PARLENTO_SENTENCE_STATE(X)                                              \
  /* the target slot of the sentence's latest number word: a slot of an    */ \
  /* earlier sentence or translation makes no noun of this one plural      */ \
  X(Num, NumeralIndex, 0)                                                       \
  X(Num, SourceIndex, 0)                                                        \
  X(Num, TargetIndex, 0)                                                        \
  X(Num, SourceTokenCount, 0)                                                   \
  X(Text, ClassHistory, "")                                                     \
  X(Text, TargetTags, "")                                                       \
  X(Text, SentenceResult, "")                                                   \
  X(Num, PluralVerbFlag, 0)                                                     \
  X(Text, DeferredWord, "")                                                     \
  X(Text, DeferredVerb, "")                                                     \
  X(Num, MovedAdverbSlot, 0)      /* an adverb to go after its verb */          \
  X(Num, MovedAdverbVerbSlot, 0)                                                \
  X(Text, MovedAdverb, "")                                                      \
  X(Text, MovedAdverbVerb, "")                                                  \
  X(Num, PluralSubjectMark, 0)                                                  \
  X(Num, PluralNounIndex, 0)                                                    \
  X(Num, NameGenitiveSlot, 0)     /* the slot of a name in the genitive ("Matin") */ \
  X(Num, SFormNounIndex, 0)                                                     \
  X(Num, AdjectiveSourceIndex, 0)                                               \
  X(Num, AdjectiveBaseIndex, 0)   /* the source word of the last adjective looked up */ \
  X(Text, AdjectiveBaseForm, "")  /* ... and its Finnish word as looked up */ \
  X(Num, PartitiveMassIndex, 0)   /* the source word of the last mass object made partitive ("maitoa") */ \
  X(Text, OwnerGenitive, "")      /* the last owner in 's in its genitive ("pojan") */ \
  X(Text, OwnerBaseForm, "")      /* ... and its Finnish word before it ("poika") */ \
  X(Text, OwnedDeterminer, "")    /* "my" read as "the" before an adjective and its noun ("my old car") */ \
  X(Num, OwnedSentence, -1)       /* ... the sentence it stood in */ \
  X(Num, OwnedAdjectiveSource, 0) /* ... the source word of its adjective */ \
  X(Num, OwnedNounSource, 0)      /* ... and of its noun */ \
  X(Text, OwnedAdjective, "")     /* ... the adjective's Finnish word as looked up ("vanha") */ \
  X(Text, OwnedNoun, "")          /* ... and the noun's ("auto") */ \
  X(Num, DashTokenIndex, 0)                                                     \
  X(Num, TokenIndexKiinni, 0)                                                   \
  X(Num, TokenIndexPitaa, 0)                                                    \
  X(Num, CapitalisedInSentence, 0)                                              \
  X(Num, SentenceStartsWithName, 0)                                             \
  X(Num, ClauseClassSum, 0)                                                     \
  X(Num, PreviousWordClass, 0)                                                  \
  X(Num, PreviousTense, 0)                                                      \
  X(Text, PreviousPendingWord, "")                                              \
  X(Text, PreviousLookedUpForm, "")                                             \
  X(Num, PluralSubject, 0)                                                      \
  X(Num, GenitiveWordIndex, 0)                                                  \
  X(Num, PunctuationTokenIndex, 0)                                              \
  X(Num, UnknownWordSkip, 0)                                                    \
  X(Num, SavedPluralSubject, 0)     /* PluralSubject kept by the per-word step's last rules */ \
  X(Num, NumeralTargetIndex, 0)                                                 \
  X(Num, IngFormDoneIndex, 0)    /* SourceIndex of the last word given -ing */   \
  X(Num, KeepRequestedSense, 0)                                                 \
  X(Num, PastFormTense, 0)       /* Tense as that word's past form began */      \
  X(Num, RemainderSlotIndex, 0)                                                 \
  X(Text, SFormDoneList, "*")    /* "*3*7*": source indexes given an -s form */  \
  X(Num, PastFormDoneIndex, 0)   /* SourceIndex of the last word given a past */ \
  X(Text, AnalysisDoneWord, "")                                                 \
  X(Num, AnalysisDoneIndex, 0)                                                  \
  /* source slot of the last number word met by stage 13; also cleared   */  \
  /* after every placement of a translation                               */  \
  X(Num, NumeralSourceIndex, 0)

// Per word.
#define PARLENTO_WORD_STATE(X)                                                  \
  X(Text, CurrentWord, "")                                                      \
  X(Text, CasedSourceWord, "")                                                  \
  X(Text, TypedSourceWord, "")                                                  \
  X(Text, TypedWordEarly, "")                                                   \
  X(Text, AnalysisWord, "")                                                     \
  X(Text, AnalysisWordBackup, "")   /* the word as stage 3 of the analysis kept it */ \
  X(Text, StageWord, "")                                                        \
  X(Num, WordHandled, 0)                                                        \
  X(Num, WordClass, 0)                                                          \
  X(Num, SavedWordClass, 0)                                                     \
  X(Num, Tense, 0)                                                              \
  X(Num, PluralFlag, 0)                                                         \
  X(Text, PendingWord, "")                                                      \
  X(Num, WordDoneFlag, 0)                                                       \
  X(Text, LookedUpForm, "")                                                     \
  X(Text, LookUpResultLine, "")                                                 \
  X(Text, CandidateForm, "")                                                    \
  X(Text, DictionaryHeadword, "")                                               \
  X(Text, DictionaryEntry, "")                                                  \
  X(Text, SavedDictionaryEntry, "")                                             \
  X(Text, LastFullEntry, "")                                                    \
  X(Text, WordFileLine, "")                                                     \
  X(Num, IngFormFlag, 0)                                                        \
  X(Num, PreferNounSense, 0)                                                    \
  X(Num, PreferVerbSense, 0)                                                    \
  X(Num, TokenIndexEika, 0)                                                     \
  X(Num, TokenIndexSeka, 0)                                                     \
  X(Num, CapitalisedWord, 0)                                                    \
  X(Num, GivenNameFound, 0)                                                     \
  X(Num, UnknownWordTried, 0)                                                   \
  X(Num, SFormSuppress, 0)                                                      \
  X(Text, TypedWordLate, "")        /* the token as typed, taken again after the "will" skip */ \
  X(Num, SavedTargetIndex, 0)      /* TargetIndex at the word start, before its look-ups */\
  X(Num, AnalysisFoundFlag, 0)                                                  \
  X(Num, UnknownWordPrefixSplit, 0)                                             \
  X(Num, UnknownWordCompoundSplit, 0)                                           \
  X(Text, EnglishHeadword, "")          /* headword of the line the English look-up found */ \
  X(Num, IrregularFormCode, 0)          /* 1 irregular simple past, 2 irregular participle */ \
  X(Text, NameBaseForm, "")    /* the one base form the look-up finds ("anna" for "Annan"), or "" */ \
  X(Text, NameBaseEnglish, "") /* that name's English ("Anna") */

#define PARLENTO_DECLARE_STATE(type, name, init) inline type name = type(init);
PARLENTO_RUN_STATE(PARLENTO_DECLARE_STATE)
PARLENTO_TRANSLATION_STATE(PARLENTO_DECLARE_STATE)
PARLENTO_SENTENCE_STATE(PARLENTO_DECLARE_STATE)
PARLENTO_WORD_STATE(PARLENTO_DECLARE_STATE)
#undef PARLENTO_DECLARE_STATE

// Arrays. The token arrays and the genitive flags are allocated per
// translation (not cleared per sentence: slots past the end of a sentence
// keep the text of earlier sentences).
inline TextArray SourceTokens;
inline TextArray TargetTokens;
inline NumArray GenitiveFlags;
inline TextArray SentenceBuffer;
inline TextArray SourceSentences;
inline TextArray TargetSentences;
inline TextArray MessageTable(kMessageSlots);
inline TextArray FormTable(kFormSlots);

// Resets each group to its initial values.
void ResetRunState();
void ResetTranslationState();  // also allocates the token arrays anew
// The token arrays (SourceTokens, TargetTokens, GenitiveFlags) of 2001
// empty slots each, as allocated anew: an array of that size has only its
// slots that hold something emptied.
void EmptyTokenArrays();
// How many times the translation state was reset: a value kept for one
// translation is stale once this moves.
std::uint64_t TranslationCount();
void ResetSentenceState();     // ClassHistory "", TargetTags 2000 blanks
void ResetWordState();
// Everything, and every reset hook: a fresh engine for a test.
void ResetAllState();
// Every group and every hook but those of the loaded data files: a loaded
// engine as though no text had been translated with it yet.
void ResetAllStateKeepingData();

// Subsystems with state of their own register a hook that ResetAllState
// runs:  static const ResetHook hook([] { my_state = MyState{}; });
// What the data files load (the dictionaries) registers as loaded data.
enum class ResetKind { kState, kLoadedData };
class ResetHook {
 public:
  explicit ResetHook(void (*fn)(), ResetKind kind = ResetKind::kState);
};

// ---- Short names the rules use. ----

// Slot i of the target and source token arrays.
inline SlotRef<Text> T(const Num& i) { return TargetTokens(i); }
inline SlotRef<Text> S(const Num& i) { return SourceTokens(i); }
// The genitive flag of slot i.
inline SlotRef<Num> gen(const Num& i) { return GenitiveFlags(i); }
// The class code of slot i: two characters of ClassHistory from character
// i. Start below 1 fails; past the end gives "".
inline Text code(const Num& i) { return Mid(ClassHistory, i, 2); }
// The tag of slot i: two characters of TargetTags from character i.
inline Text tag(const Num& i) { return Mid(TargetTags, i, 2); }
// Overwrites the class code or the tag of slot i in place (fails past the end).
inline void SetCode(const Num& i, const Text& c) { MidSet(ClassHistory, i, 2, c); }
inline void SetTag(const Num& i, const Text& t) { MidSet(TargetTags, i, 2, t); }
// ClassHistory ends with the given codes.
inline Tri CodesEndWith(const Text& codes) { return EndsWith(ClassHistory, codes); }
[[gnu::always_inline]] inline Tri CodesEndWith(const char* codes) { return EndsWith(ClassHistory, codes); }
// The character position of the first whole two-digit code c (at an odd
// position, so it never straddles two codes), 0 when it stands nowhere:
// "0978" holds no "97" and "9781" no "78".
inline Num WholeCodePosition(const char* c) {
  if (ClassHistory.bad()) return Num::Bad();
  const std::string& h = ClassHistory.str();
  for (std::size_t i = 0; i + 1 < h.size(); i += 2) {
    if (h[i] == c[0] && h[i + 1] == c[1]) return Num(static_cast<long long>(i + 1));
  }
  return 0;
}
// The negation code "78" looked for as the code of a word, never across two
// codes: "9788" (a "would be" and an absorbed word) holds no negation, so
// "Olisin kotona mutta voisin tulla." keeps its "could come". Every stage
// and the word analysis ask these, never a plain text search for "78".
inline Num WholeNegationPosition() { return WholeCodePosition("78"); }
inline Tri HistoryHasNegation() {
  const Num at = WholeNegationPosition();
  if (at.bad()) return Tri::Fail();
  return at.value() > 0;
}
inline Tri HistoryLacksNegation() {
  const Num at = WholeNegationPosition();
  if (at.bad()) return Tri::Fail();
  return at.value() == 0;
}
// Appends a code; a number is written with two digits ("3" gives "03").
void AppendCode(const Num& word_class);
void AppendCode(const Text& two_digits);
// Drops the last n codes (2n characters) of ClassHistory.
void DropCodes(int n = 1);

// The character at `position` (from 1) of ModeString, in upper case, is
// `letter` (false past its end): Mid(UCase(ModeString), position, 1) = letter,
// without building a text.
bool ModeLetterIs(int position, char letter);
// UCase(ModeString) = `upper`, without building a text.
bool ModeIs(const char* upper);

// The direction: character 8 of ModeString is the source language, 9 the
// target ("S" Finnish, "E" English); compared ignoring case. Inline: the
// direction is asked at many places for every word. A bad ModeString is
// left to ModeLetterIs, whose failure runs the block.
namespace state_detail {
[[gnu::always_inline]] inline bool SourceLetterIs(char letter) {
  if (ModeString.bad()) [[unlikely]] return ModeLetterIs(8, letter);
  const std::string& mode = ModeString.str();
  return mode.size() >= 8 && cp1252::Upper(static_cast<unsigned char>(mode[7])) == static_cast<unsigned char>(letter);
}
}  // namespace state_detail
inline bool FinnishToEnglish() { return state_detail::SourceLetterIs('S'); }
inline bool EnglishToFinnish() { return state_detail::SourceLetterIs('E'); }

}  // namespace parlento
