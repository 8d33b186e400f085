#pragma once
// The first stage of the English-to-Finnish rule chain: the words it is
// written in and its rule blocks, in running order.
//
// The rules address slots relative to the current word: Tr(0) is the
// current target slot, Tr(-2) the word before it (Tr(-1) the separator
// between them), Sr(2) the next source word; codeR(-2) and tagR(-2) are the
// class code and the tag of the word before. All are counted from
// TargetIndex and SourceIndex as they stand when the rule reads or writes
// them, so after a rule moves an index the next one sees the moved slots.
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "core/dispatch.h"
#include "core/list_gate.h"
#include "rules_en_fi/gates.h"
#include "core/rules.h"
#include "core/text_head.h"
#include "core/text_finnish.h"
#include "core/word_marks.h"
#include "engine/procedures.h"
#include "engine/stop_abbreviations.h"

namespace parlento::enfi01 {

inline SlotRef<Text> Tr(int k) { return T(TargetIndex + k); }
inline SlotRef<Text> Sr(int k) { return S(SourceIndex + k); }
inline Text codeR(int k) { return code(TargetIndex + k); }
inline Text tagR(int k) { return tag(TargetIndex + k); }
inline SlotRef<Num> G(int k) { return gen(TargetIndex + k); }
// Overwrites the codes from slot TI+k on: "8888" sets two slots' codes.
inline void SetCodesR(int k, const Text& c) { MidSet(ClassHistory, TargetIndex + k, Len(c), c); }
inline void SetTagR(int k, const Text& t) { SetTag(TargetIndex + k, t); }

// The codes end with `codes` ("tail 4 = 9001"); an empty history ends with
// no code.
inline Tri Tail(const Text& codes) { return CodesEndWith(codes); }
// The same with a literal, making no text of it.
[[gnu::always_inline]] inline Tri Tail(const char* codes) { return CodesEndWith(codes); }

// The next source word of this sentence begins with a capital. The slots
// past the sentence's end hold words of earlier sentences (or nothing, which
// would pass the capital test), so a word there is no next word. Nor is
// an abbreviation with its stop ("on Jan. 3") a name.
// A symbol held aside (a heart in "I ... you") is none.
inline Tri NextWordCapitalised() {
  return BeginsWithCapital(Sr(2)) && SourceIndex + 2 <= SourceTokenCount && !KeepsAbbreviationStop(Sr(2).get()) &&
         !BeginsWithHeldSymbol(Sr(2).get());
}

// The gate words (core/dispatch.h and the stage's own slots).
using namespace enfi;

// A block's verdict: leave the stage, or go on to the next rule.
constexpr bool kLeave = true;
constexpr bool kGoOn = false;

inline bool AppendAndLeave(const Text& codes) {
  AppendCode(codes);
  return kLeave;
}

// Leaves with the word's codes, unless the rules since the history was
// `history_before` long wrote them already: the case rules write "01" for
// a number or an abbreviation before a mark ("in 3, not": "3:ssa"), and a
// second code put the history ahead of the slots.
inline bool AppendOnceAndLeave(const Num& history_before, const Text& codes) {
  if (Len(ClassHistory) > history_before) return kLeave;
  return AppendAndLeave(codes);
}

// Values taken once per call, before the clause rules.
struct CallValues {
  Num first_preposition;  // position of the first whole code "90", 0 if none
  Num first_auxiliary;    // position of the first whole code "95", 0 if none
};
inline CallValues g_call;

// Position of the first whole code (or code sequence) c in ClassHistory,
// starting at a code position,
// 0 when there is none.
int FirstCode(std::string_view c);
inline int FirstCode(const Text& c) { return FirstCode(std::string_view(c.str())); }
inline int FirstCode(const char* c) { return FirstCode(std::string_view(c)); }
// Every whole code sequence `from` (starting at a code position) becomes `to`.
void ReplaceCodes(const Text& from, const Text& to);
// Sum of the positions of the first codes "61", "90", "91" and "95".
// The places FirstCode gives of the codes "61", "90", "91" and "95" (0 for
// none), and their sum.
struct ClauseCodes {
  int c61 = 0, c90 = 0, c91 = 0, c95 = 0;
};
ClauseCodes FirstClauseCodes();
int ClauseSum();

// The source word is a language and the slot holds its noun ("Finnish",
// "suomi"): Finnish writes language names in lower case.
bool LanguageNoun();
// A language looked up with its "in" ("in Swedish": "ruotsiksi"), which
// keeps its small letter.
bool LanguageWithIn();

// Builds the paradigm of target slot i (mode 1 nominal, 2 verb); the
// builder may rewrite the slot's word.
void Paradigm(int mode, const Num& i);
// T(i) without its last FormCut letters, after Paradigm.
Text Stem(const Num& i);
// Its stem and FormTable(form), after Paradigm; a word with no paradigm
// (its stem and its forms nothing: an unknown word, "x") stays as typed.
Text FormOf(const Num& i, const Num& form);
// T(i) := FormOf(i, form), the paradigm built for T(i) first.
void Inflect(const Num& i, int mode, const Num& form);
// Splits T(TI) at its first blank: T(TI) keeps the first word, the rest
// (with its leading blank) is returned; "" when there is no blank.
Text SplitRest();
// The connegative of the verb in T(TI), which holds its dictionary form:
// the present stem ("ymmärrä", "tule"), or with `past` the active past
// participle ("tullut", with `plural` "tulleet"). The words after the verb
// in its slot stay.
void WriteConnegative(bool past, bool plural);
// The negation verb of a subject pronoun's person ("minä" "en", "he"
// "eivät"); false when `pronoun` is none.
bool NegationOfPronoun(const Text& pronoun, Text& negation, bool& plural);
// ConjugateFinnishVerb on the current slot with an empty person ending.
void Conjugate(const Num& form);
// The separator at slot TI+k as a merge writes it between two words: a
// blank, or the user's own mark (", ", ") ") kept as typed. The stop of an
// abbreviation the dictionary translated goes ("Mr. Virtanen": "Herra
// Virtanen"); the stop after a number stays ("2. second": "2. sekunti"),
// and so does a title's that the dictionary left as typed ("Dr. Jones").
Text Joint(int k);
// `word` is a title written with a stop, as typed ("Dr", "Prof"), not a
// translation of one ("Herra").
bool IsTitleAsTyped(const Text& word);
// T(TI-2) := T(TI-2) & " " & T(TI); TI -= 2. A mark between them stays
// ("kissaa) ja" keeps its bracket).
void MergeBlank();
// T(TI-2) := T(TI-2) & T(TI-1) & T(TI); TI -= 2.
void MergeSeparator();
// The first character of target slot i upper-cased.
void CapitaliseR(int k);
// "a" after a back vowel a e i o u, "ä" otherwise.
Text PartitiveVowel(const Text& w);
// The third person present of `verb` (its dictionary form) whose present
// stem, as the paradigm gives it, is `stem`: on the strong grade, "ottaa"
// (not "otaa"), "juo" (not "juoo"); a verb whose strong stem ends in "e"
// keeps the stem with its "e" doubled ("suljee", "tulee"), which the
// sentence's post-edit cuts back to "sulje", "tule".
Text ThirdPersonOfStem(const Text& verb, const Text& stem);
// The first word of s; all of s when it holds no blank ("Voitko").
inline Text LeadingWord(const Text& s) { return Contains(s, " ").is_true() ? FirstWordOf(s) : s; }
// A Finnish negation verb ("en", "ei", "eiv\xE4t", the imperative's "\xE4l\xE4"
// ...), alone or leading its slot, in any capital, stands `nearest` to `farthest` slots back (even offsets): the
// object after the verb is partitive.
bool NegationBefore(int nearest, int farthest);
// "for three hours", "for a week", "all day" stands after the object in its
// clause: an action that went on for the time takes its object in the
// partitive, as a negation does ("I have painted the fence for three
// hours." Olen maalannut aitaa kolme tuntia, was "aidan"); not after a verb
// of renting, lending, booking, taking or leaving, whose time is that of
// having the thing ("I rented a car for a week." Vuokrasin auton viikoksi).
bool DurationInClause();
// The object after the verb is partitive: a negation before it
// (NegationBefore) or a duration after it (DurationInClause).
bool PartialObjectBefore(int nearest, int farthest);
// The source word before this noun is the adjective of "the" + adjective +
// noun ("the big dogs").
bool AdjectiveBefore();
// An infinitive after a necessive verb and its owner in the genitive
// ("minun t\xE4ytyy ostaa"), `k` slots further back than the word's.
bool NecessiveBefore(int k = 0);
// "the" stands k source slots before this plural noun and makes it the
// known, whole set, the nominative plural as subject or object ("Pesin
// astiat."): not after a negation, a verb in -ing, "some", "many", "of", or
// a verb that governs a case of its own.
bool KnownWholeSet(int k);
// The determiner `k` slots back (its own test is the caller's) makes no
// part of the set: no negation, -ing form or word of quantity before it,
// nor a verb that governs a case of its own.
bool WholeSetOfItsVerb(int k);
// "these" or "those" stands two or four source slots before this plural
// noun (one adjective or noun between, "these heavy bags", "those apple
// trees") and shows the whole set, on the terms of WholeSetOfItsVerb.
bool ShownWholeSet();
// This plural noun is one Finnish has only in the plural ("tikapuut") after
// "a" or "an" (an adjective between): one thing, not under a negation.
bool OnePluralOnlyThing();
// The last character of s.
inline Text LastChar(const Text& s) { return Right(s, 1); }

// The current slot holds a postposition ("takana", "vieressä") and a word
// follows it: its noun, which the postposition follows in Finnish.
inline bool PostpositionBeforeItsNoun() {
  return InList(Tr(0), PostpositionList).is_true() && (Sr(1) == " ").is_true();
}

// "know" of a person is "tuntea": the form of "tietää" in slot TI+k becomes
// that of "tuntea" in its person ("tiedän" "tunnen"); false when the slot
// holds none.
bool KnowAsTuntea(int k);
// The people one knows, is addressed by or calls ("brother", "friend").
inline constexpr const char* kPeopleNouns =
    " mother father brother sister wife husband son daughter friend parents boss teacher neighbour neighbor"
    " mum mom dad grandmother grandfather aunt uncle cousin girlfriend boyfriend ";

inline constexpr const char* kPersonNouns =
    " man woman boy girl person friend teacher doctor guy lady child neighbour neighbor student family ";

// A noun of a person or of people, or the plural of one ("children",
// "students", "guests").
inline bool PersonNounOrPlural(const Text& word) {
  static constexpr const char* kMorePeople =
      " guest customer colleague pupil kid patient visitor passenger tourist worker employee player relative"
      " grandchild nephew niece ";
  const Text lower = LCase(word);
  if (LCaseIn(lower, kPersonNouns).is_true() || LCaseIn(lower, kPeopleNouns).is_true() ||
      LCaseIn(lower, kMorePeople).is_true() || LCaseIn(lower, " children grandchildren people men women ").is_true())
    return true;
  if (!EndsWith(lower, "s").is_true() || (Len(lower) < 4).is_true()) return false;
  const Text singular = Left(lower, Len(lower) - 1);
  return (LCaseIn(singular, kPersonNouns) || LCaseIn(singular, kPeopleNouns) || LCaseIn(singular, kMorePeople))
      .is_true();
}

// The rule blocks, in running order; each returns kLeave when a rule
// finished the word.
// Before the blocks: a verb's sense its subject chooses ("It works." "Se
// toimii.").
void ChooseVerbSenseBySubject();
bool RunAuxiliaryRules();
// The necessive of "must" and "should" (the English modal before the verb):
// the pronoun subject two slots back in the genitive, the modal's Finnish
// in the third person ("meid\xE4n t\xE4ytyy").
void NecessiveSubjectOfModal(const Text& modal);
// "does she speak?": the verb's tense after "did" on entry, and after the
// chain the verb with -ko/-kö in the slot of "does" ("puhuuko hän").
// 2k.person: "I know her." gives "Tunnen hänet."; true when it finished the
// word.
bool KnownPerson();
void PrepareDoQuestion();
void FinishDoQuestion(const Num& slot, const Num& word_class, const Text& as_found = Text());
// "olen ei koskaan ollut" after the chain: "en ole koskaan ollut".
void FinishNeverPerfect();
bool RunEntryRepairs();
bool RunSubjectRules();
// The last whole object the subject rules put in the genitive ("auton"),
// for the one after "and" ("auton ja talon"); cleared for each translation.
struct WholeObject {
  std::uint64_t translation = 0;  // TranslationCount() when it was written
  Num sentence = -1;
  Num source = 0;  // its noun's source word
  bool plural = false;  // a whole set, the nominative plural ("lautaset")
};
WholeObject& LastWholeObject();
// Whether the word at `SI` is the next of a list after the last whole
// object: "a car and a house", "a dress and a black hat"; `at` is where
// "and" stands relative to SI.
bool AfterWholeObjectAndAnd(int& at);
bool RunPossessiveRules();
bool RunPrepositionRules();
bool RunObjectRules();
bool RunRelativeRules();
bool RunNameRules();
bool RunPassiveRules();
bool RunSuffixRules();
// "ovat hyvin pitki\xE4": the adjective after the copula and an adverb of
// degree agrees with its subject.
// "You look tired.": the adjective right after a verb of how a thing
// seems, and its ablative ("n\xE4yt\xE4t v\xE4syneelt\xE4").
bool AfterLinkingVerb();
void AblativeAfterLinkingVerb();
bool AfterCopulaAndDegreeAdverb();
void AgreeAfterDegreeAdverb();
bool RunSettlingRules();
bool RunOfPhraseRules();
bool RunPerfectRules();
bool RunPluralRules();

}  // namespace parlento::enfi01
