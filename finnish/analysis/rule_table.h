#pragma once
// The ending rules of the Finnish word analysis stages as rows of a table,
// read by one interpreter. Most rules of a stage share one shape:
//
//   test the end of W (and the words around it), try candidate base forms
//   through the look-up, check the class of the word found, then set what the
//   ending asks of the English word, and end the analysis or go on.
//
// A row holds those parts; RunRows runs a block of rows in order. Each row is
// a named rule site (counted, traced and listed like RULE). Example, "kissan"
// read as the genitive of "kissa":
//
//   #define PARLENTO_RULE_GROUP "fi.analysis.stage02"
//   constexpr Row kRows[] = {
//       // R4: "kissan" -- "cat", a genitive; a verb found is given back.
//       {RULE_ROW("R4"), .test = Is(1, "n"), .tries = {L(1)}, .accept = ClassBelow(3),
//        .then = {Genitive()}, .otherwise = kTakeBack},
//   };
//   const RuleTable kBlock(PARLENTO_RULE_GROUP, kRows);
//   ...
//   if (RunRows(kBlock) == kEnd) return;
//
// See docs/finnish-analysis.md for every part of a row.
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/rules.h"
#include "core/text_finnish.h"
#include "engine/procedures.h"

namespace parlento::analysis {

// What a rule or a block of rules did: the analysis of the word is over
// (kEnd), or the next rule is tried (kGoOn).
enum Outcome : std::uint8_t { kGoOn, kEnd };

// A test of the state written by hand (a neighbour, a code, a flag). Joined
// tests inside it are evaluated whole, as Tri does; a failed test passes.
using Test = Tri (*)();
// A piece of a rule written by hand.
using Action = void (*)();
// A whole rule written by hand, run when the row's test holds.
using Body = Outcome (*)();

// ---- The ending test on W (CurrentWord) ----
enum class Tail : std::uint8_t {
  kAlways,      // no ending test
  kIn,          // end n " a b ": the last n letters are an entry of the list
  kWithin,      // end n within "...": the last n letters occur in the text
  kIs,          // end n = "..."
  kIsNot,       // end n <> "..."
  kLead,        // a blank and the last n letters occur in the list
  kWord,        // W = "..."
  kWordNot,     // W <> "..."
  kWordWithin,  // W occurs in the text
  kAfter,       // the test of the row before held (and that row did not end)
};
struct Ending {
  Tail kind = Tail::kAlways;
  std::uint8_t n = 0;
  const char* text = nullptr;
};
constexpr Ending Last(int n, const char* list) { return {Tail::kIn, static_cast<std::uint8_t>(n), list}; }
constexpr Ending Within(int n, const char* text) { return {Tail::kWithin, static_cast<std::uint8_t>(n), text}; }
constexpr Ending Is(int n, const char* tail) { return {Tail::kIs, static_cast<std::uint8_t>(n), tail}; }
constexpr Ending IsNot(int n, const char* tail) { return {Tail::kIsNot, static_cast<std::uint8_t>(n), tail}; }
constexpr Ending Lead(int n, const char* list) { return {Tail::kLead, static_cast<std::uint8_t>(n), list}; }
constexpr Ending Word(const char* word) { return {Tail::kWord, 0, word}; }
constexpr Ending WordNot(const char* word) { return {Tail::kWordNot, 0, word}; }
constexpr Ending WordWithin(const char* text) { return {Tail::kWordWithin, 0, text}; }
constexpr Ending After() { return {Tail::kAfter, 0, nullptr}; }
constexpr Ending Always() { return {}; }

// ---- A test of WordClass ----
enum class Cmp : std::uint8_t { kAny, kEq, kNe, kLt, kLe, kGt, kGe };
struct ClassTest {
  Cmp cmp = Cmp::kAny;
  std::int8_t value = 0;
};

// ---- Attempts: the candidates, in order ----
enum class Op : std::uint8_t {
  kNone,
  kLook,       // LookUpWord(cut, ending)
  kVerb,       // RebuildVerbBaseForm(set, cut, ending)
  kNoun,       // RebuildNounBaseForm(set, cut, ending)
  kCase,       // AnalyseFinnishCaseForm(cut, ending)
  kCompare,    // AnalyseFinnishComparison
  kTakeBack,   // a found word whose class fails `cls` is taken back here
  kCut,        // W := W without its last `cut` letters
  kRestore,    // W := StageWord
  kCall,       // a step written by hand
  kStem,       // LookUpParticipleStemAndPerfect(cut, ending)
  kPossessive, // AnalyseFinnishPossessiveForm
  kPassive,    // AnalyseFinnishPassive
};
struct Attempt {
  Op op = Op::kNone;
  std::int8_t cut = 0;
  std::int8_t set = 0;  // rule set or case code of a rebuild
  const char* ending = "";
  Test when = nullptr;  // made only when this holds ("L(3) only when ...")
  ClassTest cls{};      // kTakeBack: the class that stays
  Action call = nullptr;
  // The same attempt, made only when `test` holds.
  constexpr Attempt When(Test test) const {
    Attempt a = *this;
    a.when = test;
    return a;
  }
};
// Attempts are made while nothing is found; the first one of a row always.
constexpr Attempt L(int cut, const char* ending = "") { return {Op::kLook, static_cast<std::int8_t>(cut), 0, ending}; }
constexpr Attempt V(int set, int cut, const char* ending = "") {
  return {Op::kVerb, static_cast<std::int8_t>(cut), static_cast<std::int8_t>(set), ending};
}
constexpr Attempt N(int set, int cut, const char* ending = "") {
  return {Op::kNoun, static_cast<std::int8_t>(cut), static_cast<std::int8_t>(set), ending};
}
constexpr Attempt Case(int cut = 0, const char* ending = "") { return {Op::kCase, static_cast<std::int8_t>(cut), 0, ending}; }
constexpr Attempt Compare() { return {Op::kCompare}; }
constexpr Attempt Stem(int cut = 0, const char* ending = "") { return {Op::kStem, static_cast<std::int8_t>(cut), 0, ending}; }
constexpr Attempt PossessiveForm() { return {Op::kPossessive}; }
constexpr Attempt PassiveForm() { return {Op::kPassive}; }
// "then a found word whose class is not 3 is taken back"
constexpr Attempt TakeBackUnless(ClassTest keep) {
  Attempt a{Op::kTakeBack};
  a.cls = keep;
  return a;
}
constexpr Attempt CutW(int n) { return {Op::kCut, static_cast<std::int8_t>(n)}; }
constexpr Attempt RestoreW() { return {Op::kRestore}; }
constexpr Attempt Call(Action fn) {
  Attempt a{Op::kCall};
  a.call = fn;
  return a;
}

// ---- Accept: when the row fires after its attempts ----
struct Accept {
  bool found = true;   // false: always (a step, or a word written by hand)
  ClassTest cls{};     // the class the found word must have
  Test also = nullptr; // a further test (last S = "?", T ends "ing" ...)
};
constexpr Accept IfFound() { return {}; }
constexpr Accept Anyway() { return {false}; }
constexpr Accept ClassIs(int c) { return {true, {Cmp::kEq, static_cast<std::int8_t>(c)}}; }
constexpr Accept ClassNot(int c) { return {true, {Cmp::kNe, static_cast<std::int8_t>(c)}}; }
constexpr Accept ClassBelow(int c) { return {true, {Cmp::kLt, static_cast<std::int8_t>(c)}}; }
constexpr Accept ClassAbove(int c) { return {true, {Cmp::kGt, static_cast<std::int8_t>(c)}}; }
constexpr Accept ClassAtLeast(int c) { return {true, {Cmp::kGe, static_cast<std::int8_t>(c)}}; }
constexpr Accept FoundAnd(Test also, ClassTest cls = {}) { return {true, cls, also}; }
constexpr ClassTest Eq(int c) { return {Cmp::kEq, static_cast<std::int8_t>(c)}; }
constexpr ClassTest Ne(int c) { return {Cmp::kNe, static_cast<std::int8_t>(c)}; }
constexpr ClassTest Lt(int c) { return {Cmp::kLt, static_cast<std::int8_t>(c)}; }
constexpr ClassTest Ge(int c) { return {Cmp::kGe, static_cast<std::int8_t>(c)}; }

// ---- Effects, in order ----
enum class Set : std::uint8_t {
  kNone,
  kPending,             // PendingWord := text
  kPendingPossessive,   // PendingWord := SubjectPossessive
  kTense,               // Tense := n
  kPlural,              // PluralFlag := n
  kGenitive,            // GenitiveFlags(TI) := 1
  kClass,               // WordClass := n
  kPossessive,          // SubjectPossessive := text
  kIngFlag,             // IngFormFlag := n
  kPrefix,              // T := text & T
  kSuffix,              // T := T & text
  kTarget,              // T := text
  kDeferTarget,         // DeferredWord := T
  kDeferVerbTarget,     // DeferredVerb := T
  kDeferred,            // DeferredWord := text
  kDeferredVerb,        // DeferredVerb := text
  kPast,                // Tense := n, MakePastForm, Tense := 0
  kPastKeep,            // Tense := n, MakePastForm (Tense stays)
  kIng,                 // Ing := 1, MakeIngForm, Ing := 0
  kIngKeep,             // Ing := 1, MakeIngForm (Ing stays as the form left it)
  kPluralS,             // Plural := 1, MakeSForm, Plural := 0
  kNewWord,             // WordHandled := 1, TI := TI + 1, T := text
  kCut,                 // W := W without its last n letters
  kRestore,             // W := StageWord
  kCall,                // an effect written by hand
};
struct Effect {
  Set what = Set::kNone;
  std::int16_t n = 0;
  const char* text = "";
  Action call = nullptr;
};
constexpr Effect Pending(const char* text) { return {Set::kPending, 0, text}; }
constexpr Effect PendingPossessive() { return {Set::kPendingPossessive}; }
constexpr Effect SetTense(int n) { return {Set::kTense, static_cast<std::int16_t>(n)}; }
constexpr Effect Plural(int n = 1) { return {Set::kPlural, static_cast<std::int16_t>(n)}; }
constexpr Effect Genitive() { return {Set::kGenitive}; }
constexpr Effect SetClass(int n) { return {Set::kClass, static_cast<std::int16_t>(n)}; }
constexpr Effect Possessive(const char* text) { return {Set::kPossessive, 0, text}; }
constexpr Effect IngFlag(int n = 1) { return {Set::kIngFlag, static_cast<std::int16_t>(n)}; }
constexpr Effect Prefix(const char* text) { return {Set::kPrefix, 0, text}; }
constexpr Effect Suffix(const char* text) { return {Set::kSuffix, 0, text}; }
constexpr Effect Target(const char* text) { return {Set::kTarget, 0, text}; }
constexpr Effect DeferTarget() { return {Set::kDeferTarget}; }
constexpr Effect DeferVerbTarget() { return {Set::kDeferVerbTarget}; }
constexpr Effect Deferred(const char* text) { return {Set::kDeferred, 0, text}; }
constexpr Effect DeferredVerbIs(const char* text) { return {Set::kDeferredVerb, 0, text}; }
constexpr Effect Past(int tense) { return {Set::kPast, static_cast<std::int16_t>(tense)}; }
constexpr Effect PastKeep(int tense) { return {Set::kPastKeep, static_cast<std::int16_t>(tense)}; }
constexpr Effect Ing() { return {Set::kIng}; }
constexpr Effect IngKeep() { return {Set::kIngKeep}; }
constexpr Effect PluralS() { return {Set::kPluralS}; }
constexpr Effect NewWord(const char* text) { return {Set::kNewWord, 0, text}; }
constexpr Effect CutWord(int n) { return {Set::kCut, static_cast<std::int16_t>(n)}; }
constexpr Effect RestoreWord() { return {Set::kRestore}; }
constexpr Effect Do(Action fn) { return {Set::kCall, 0, "", fn}; }

// ---- The slots a sure test reads ----
// A read outside the token arrays fails, and a failed test lets its row run.
// A test whose reads are its only way to fail names them: it is made, like
// any sure test, only where the ending holds, as long as every slot named
// lies inside the arrays; where one does not, it is joined whole like
// `also`. Counted from the value SI or TI has when the test is made.
enum class Slots : std::uint8_t { kNone, kSource, kTarget };
struct SlotRead {
  Slots array = Slots::kNone;
  std::int8_t offset = 0;
};
constexpr SlotRead SourceAt(int k) { return {Slots::kSource, static_cast<std::int8_t>(k)}; }  // S(SI + k)
constexpr SlotRead TargetAt(int k) { return {Slots::kTarget, static_cast<std::int8_t>(k)}; }  // T(TI + k)
constexpr int kMaxReads = 3;

// ---- What a row does when its test held and it did not fire ----
enum Otherwise : std::uint8_t {
  kNothing,     // the next row is tried
  kTakeBack,    // a found word is given back (WordHandled 0, TI - 1)
  kRestoreW,    // W := StageWord
  kEndAnyway,   // the analysis ends without the word
};

constexpr int kMaxTries = 12;
constexpr int kMaxEffects = 8;

// One rule. Only `name` and `test` are needed; the rest has defaults.
struct Row {
  const char* name = "";
  int line = 0;
  Ending test{};
  const char* codes = nullptr;  // ClassHistory ends with these codes
  Test also = nullptr;          // joined with the ending test, evaluated whole
  // Joined with the ending test like `also`, for a test that cannot fail
  // (state values only: no number that may be bad, no side effect, and no
  // slot read but those named in `reads`): it is made only when the ending
  // holds, and the row is met only by the words its ending can match.
  Test sure = nullptr;
  // The slots the sure test reads (see SlotRead): where one lies outside
  // the arrays, the test is joined whole like `also`.
  SlotRead reads[kMaxReads] = {};
  Test inner = nullptr;         // enclosed: tested only when the rest held
  // A group: when the test holds, the effects run and the next `group` rows
  // are tried; when it fails, they are skipped.
  std::uint8_t group = 0;
  Attempt tries[kMaxTries] = {};
  Accept accept{};
  Effect then[kMaxEffects] = {};  // the effects, in order
  bool ends = true;             // the row ends the analysis when it fires
  Otherwise otherwise = kNothing;
  Body body = nullptr;          // a rule written by hand, in place of the rest
};

// A block of rows with their rule sites, made once at start-up.
class RuleTable {
 public:
  template <std::size_t N>
  RuleTable(const char* group, const Row (&rows)[N]) : RuleTable(group, std::span<const Row>(rows, N)) {}
  RuleTable(const char* group, std::span<const Row> rows);
  std::span<const Row> rows() const { return rows_; }
  core::RuleSite& site(std::size_t i) const { return *sites_[i]; }
  // The last letters the ending test of row i can match (a quick reject).
  const std::bitset<256>& last_letters(std::size_t i) const { return last_[i]; }
  // The first row from `from` on that a word ending in `last` can meet:
  // a row whose ending test can hold for that letter or that has a test of
  // its own; the rows of a group whose own test cannot hold are passed over
  // with it. The size of the table when there is none.
  std::size_t NextFor(unsigned char last, std::size_t from) const {
    return next_[letter_class_[last] * (rows_.size() + 1) + from];
  }
  // Whether row i's ending cannot hold for a word of two letters or more
  // whose last two letters are these (neither a blank): none of its entries
  // ends so.
  bool PairShut(std::size_t i, unsigned char before, unsigned char last) const {
    const PairMask& m = pairs_[i];
    const unsigned bit = PairBit(before, last);
    return m.on && !((m.bits[bit >> 6] >> (bit & 63)) & 1U);
  }
  static unsigned PairBit(unsigned char before, unsigned char last) { return (before * 31U + last) & 127U; }
  // The same for a word of three letters or more and its last three letters
  // (none a blank).
  bool TripleShut(std::size_t i, unsigned char third, unsigned char before, unsigned char last) const {
    const TripleMask& m = triples_[i];
    const unsigned bit = TripleBit(third, before, last);
    return m.on && !((m.bits[bit >> 6] >> (bit & 63)) & 1U);
  }
  static unsigned TripleBit(unsigned char third, unsigned char before, unsigned char last) {
    return (third * 961U + before * 31U + last) & 255U;
  }
  // The same bit for the last four letters (none a blank).
  static unsigned QuadBit(unsigned char fourth, unsigned char third, unsigned char before, unsigned char last) {
    return ((fourth * 29791U + third * 961U + before * 31U + last) * 0x9E3779B1U) >> 24;
  }
  // The last letters of a word, read once for the rows of a table: the last
  // four (a blank where the word is shorter), and whether the last two,
  // three and four are letters of a word long enough (no blank among them).
  struct WordEnd {
    unsigned char fourth, third, before, last;
    bool pair, triple, quad;
  };
  // The first row from `from` on that a word with this end meets: NextFor,
  // with the rows whose entries cannot end in the word's last two, three or
  // four letters (and their groups) passed over too. For a word whose
  // sure-test slots all lie inside the arrays.
  std::size_t NextMet(std::size_t from, const WordEnd& end) const;
  // The first row from `from` on whose sure test names slots it reads, and
  // that the index may pass over (not inside a group); the size of the
  // table when there is none.
  std::size_t NextWithReads(std::size_t from) const { return next_reads_[from]; }
  // Whether some sure test of the table names slots it reads.
  bool HasReadRows() const { return has_reads_; }
  // Whether every slot the table's sure tests read lies inside the arrays
  // now (then none of those tests can fail).
  bool ReadsInside() const;

 private:
  struct PairMask {
    bool on = false;
    std::uint64_t bits[2] = {0, 0};
  };
  struct TripleMask {
    bool on = false;
    std::uint64_t bits[4] = {0, 0, 0, 0};
  };
  static PairMask PairsOf(const Row& row);
  static TripleMask TriplesOf(const Row& row);
  static TripleMask QuadsOf(const Row& row);
  std::span<const Row> rows_;
  std::vector<std::unique_ptr<core::RuleSite>> sites_;
  std::vector<std::bitset<256>> last_;
  std::vector<PairMask> pairs_;
  std::vector<TripleMask> triples_;
  std::uint8_t letter_class_[256] = {};
  std::vector<std::uint16_t> next_;  // a column of NextFor for each class of last letters
  std::vector<std::uint16_t> next_reads_;
  // The same as sets of rows, 64 rows a word (words_ words a set): the rows
  // each class of last letters meets, the rows each pair bit and each triple
  // bit (and quad bit) leaves open, and the heads of groups.
  std::size_t words_ = 1;
  std::vector<std::uint64_t> letter_rows_;
  std::vector<std::uint64_t> pair_rows_;
  std::vector<std::uint64_t> triple_rows_;
  std::vector<std::uint64_t> quad_rows_;
  std::vector<std::uint64_t> heads_;
  // The lowest and highest offsets the sure tests read, from SI and from TI.
  struct ReadSpan {
    bool any = false;
    int low = 0;
    int high = 0;
  };
  ReadSpan source_reads_;
  ReadSpan target_reads_;
  bool has_reads_ = false;
};

// Whether the row's sure test names slots it reads, and whether one of them
// lies outside the arrays now.
constexpr bool HasReads(const Row& row) { return row.sure && row.reads[0].array != Slots::kNone; }
bool ReadFails(const Row& row);

// Whether RunRows goes only through the rows a word's ending can meet (on by
// default); off, every row is tested, as a test compares.
inline bool g_rows_by_ending = true;

// Runs the rows of a block in order until one ends the analysis.
Outcome RunRows(const RuleTable& table);

// ---- Helpers for rules written by hand ----
// WordHandled > 0.
bool Found();
// The found word is given back: WordHandled := 0, TI := TI - 1.
void TakeBack();
// Whether WordClass passes the class test.
bool ClassPasses(ClassTest test);
// The ending tests on W, for hand-written rules. The list of EndIn is a
// literal: what it can end a word in is learnt once, by its address.
bool EndIn(int n, const char* list);
bool EndWithin(int n, const char* text);
// W ends in the tail (inline, so that the literal's length is known where
// the rule is written).
[[gnu::always_inline]] inline bool EndIs(const char* tail) {
  const std::string_view w(CurrentWord.str());
  const std::string_view t(tail);
  return w.size() >= t.size() && w.substr(w.size() - t.size()) == t;
}
// One look-up: W without `cut` letters, `ending` added.
void LookUp(int cut, const char* ending = "");
// RebuildVerbBaseForm(set, cut, ending).
void RebuildVerb(int set, int cut, const char* ending = "");
// One candidate, made whatever was found before: Make(N(4, 0)).
void Make(const Attempt& attempt);
// AnalyseFinnishCaseForm(cut 0, no ending): the analyser finds the ending.
void CaseFormOfW();
// Runs one effect.
void Apply(const Effect& effect);
// Candidates written by hand: the attempts are made as a row makes them (the
// first always, each later one only while nothing is found). True when a
// word is found.
bool Try(std::initializer_list<Attempt> tries);
// A found word whose class fails the test is given back. True when a word
// stays found.
bool Keep(ClassTest keep);

}  // namespace parlento::analysis

// The name and line of a row: {RULE_ROW("R4"), .test = ...}.
#define RULE_ROW(id) .name = id, .line = __LINE__
