// The interpreter of the analysis rule tables: ending tests, joined and
// enclosed tests under the failure tolerance, candidates, take-backs, groups.
#include <cstdio>
#include <vector>

#include "finnish/analysis/rule_table.h"
#include "tests/finnish/analysis_fixture.h"

#define PARLENTO_RULE_GROUP "test.rule_table"

namespace parlento::testing_analysis {
namespace {

using namespace analysis;

// The ending forms on the words they must and must not pass.
constexpr Row kEndings[] = {
    {RULE_ROW("in"), .test = Last(3, " sta stä "_w), .ends = false},
    {RULE_ROW("short"), .test = Last(6, " aisiin äisiin "_w), .ends = false},
    {RULE_ROW("within"), .test = Within(2, "aaää"_w), .ends = false},
    {RULE_ROW("is"), .test = Is(1, "n"), .ends = false},
    {RULE_ROW("isnot"), .test = IsNot(3, "ksi"), .ends = false},
    {RULE_ROW("lead"), .test = Lead(3, " eta etä "_w), .ends = false},
    {RULE_ROW("word"), .test = Word("tuliko"), .ends = false},
    {RULE_ROW("wordwithin"), .test = WordWithin(" lämpeneekö "_w), .ends = false},
};
const RuleTable kEndingTable(PARLENTO_RULE_GROUP, kEndings);

class RuleTableTest : public AnalysisFixture {
 protected:
  std::string Passes(const std::string& word) {
    Prepare(word);
    Trace();
    RunRows(kEndingTable);
    return Fired();
  }
};

TEST_F(RuleTableTest, EndingTests) {
  EXPECT_EQ(Passes("talosta"), "in isnot ");
  EXPECT_EQ(Passes("sta"), "in isnot ");
  EXPECT_EQ(Passes("ta"), "isnot ");  // shorter than 3: taken whole, not an entry
  EXPECT_EQ(Passes("aisiin"), "short is isnot ");
  EXPECT_EQ(Passes("tulisiin"), "is isnot ");
  EXPECT_EQ(Passes("saa"), "within isnot ");
  EXPECT_EQ(Passes("a"), "within isnot ");  // a piece of "aaää"
  EXPECT_EQ(Passes("aä"_w), "within isnot ");
  EXPECT_EQ(Passes("kuuksi"), "");
  EXPECT_EQ(Passes("tuliko"), "isnot word ");
  EXPECT_EQ(Passes("neekö"_w), "isnot wordwithin ");
  EXPECT_EQ(Passes("teet"), "isnot ");
  EXPECT_EQ(Passes("kieta"), "isnot lead ");
  EXPECT_EQ(Passes("et"), "isnot lead ");  // a blank and "et" begin an entry
}

Tri TiAbove1() { return TargetIndex > 1; }
Tri PreviousEndsT() { return EndsWith(T(TargetIndex - 1), "t"); }
int g_calls = 0;
void Count() { ++g_calls; }

constexpr Row kRules[] = {
    // A joined test that fails at the first word passes whatever the ending says.
    {RULE_ROW("joined"), .test = Last(3, " xyz "), .also = PreviousEndsT, .tries = {L(1)}},
    // An enclosed read is guarded: never made at the first word.
    {RULE_ROW("guarded"), .test = Last(3, " kkk "), .also = TiAbove1, .inner = PreviousEndsT, .tries = {L(1)}},
    // A verb only: a noun found is given back, and the next row writes into the same slot.
    {RULE_ROW("verb"), .test = Last(1, " n "), .tries = {L(1)}, .accept = ClassIs(3), .otherwise = kTakeBack},
    // The same test: a second set of candidates.
    {RULE_ROW("after"), .test = After(), .tries = {L(1, "a")}, .then = {Pending("of"), SetTense(1)}},
    // A group: its rows run only when its test holds; its effects first.
    {RULE_ROW("group"), .test = Last(2, " ko "), .group = 2, .then = {Do(Count)}},
    {RULE_ROW("g1"), .tries = {L(2), TakeBackUnless(Eq(3)), L(2, "a")}, .then = {Pending("do")}},
    {RULE_ROW("g2"), .test = Always(), .accept = Anyway(), .then = {Do(Count)}, .ends = false},
    {RULE_ROW("step"), .test = Last(3, " kin "), .accept = Anyway(), .then = {CutWord(3), Plural()}, .ends = false},
    {RULE_ROW("short"), .test = Last(3, " sta "), .tries = {L(3).When(TiAbove1), L(2)},
     .then = {Pending("from")}},
    {RULE_ROW("end"), .test = Word("loppu"), .accept = Anyway(), .otherwise = kEndAnyway},
};
const RuleTable kRuleTable(PARLENTO_RULE_GROUP, kRules);

TEST_F(RuleTableTest, JoinedTestsFailOpen) {
  g_lexicon = {{"kiss", {"cat", 1}}};
  Prepare("kissa");  // TI 0: T(-1) cannot be read
  Trace();
  EXPECT_EQ(RunRows(kRuleTable), kEnd);
  EXPECT_EQ(Fired(), "joined ");
  EXPECT_EQ(Target(), "cat");
  // Later in the sentence the joined test is false.
  Prepare("kissa", 2);
  TargetTokens.items()[1] = "dog";
  Trace();
  EXPECT_EQ(RunRows(kRuleTable), kGoOn);
  EXPECT_EQ(Fired(), "");
  // The enclosed test waits for its guard.
  g_lexicon = {{"kk", {"kk", 1}}};
  Prepare("kkk", 1);
  TargetTokens.items()[0] = "it";
  Trace();
  EXPECT_EQ(RunRows(kRuleTable), kGoOn);
  EXPECT_EQ(Fired(), "");
}

TEST_F(RuleTableTest, TakeBackAndAfter) {
  g_lexicon = {{"kissa", {"cat", 1}}, {"kissaa", {"cat-verb", 3}}};
  Prepare("kissan", 2);
  Trace();
  EXPECT_EQ(RunRows(kRuleTable), kEnd);
  EXPECT_EQ(Fired(), "verb after ");
  EXPECT_EQ(TargetIndex.value(), 3);  // the noun was given back first
  EXPECT_EQ(Target(), "cat-verb");
  EXPECT_EQ(PendingWord.str(), "of");
  EXPECT_EQ(Tense.value(), 1);
}

TEST_F(RuleTableTest, GroupsStepsAndConditionalCandidates) {
  g_calls = 0;
  g_lexicon = {{"tule", {"come", 1}}, {"tulea", {"come", 3}}};
  Prepare("tuleko");
  EXPECT_EQ(RunRows(kRuleTable), kEnd);
  EXPECT_EQ(g_calls, 1);
  EXPECT_EQ(PendingWord.str(), "do");
  EXPECT_EQ(TargetIndex.value(), 1);
  // Nothing found in the group: its step row runs, then the rows after it.
  g_calls = 0;
  Prepare("mennäko"_w);
  EXPECT_EQ(RunRows(kRuleTable), kGoOn);
  EXPECT_EQ(g_calls, 2);
  // A word not in the group skips its rows; the step cuts W for the rows after it.
  g_calls = 0;
  g_lexicon = {{"talos", {"house", 1}}};
  Prepare("talostakin");
  g_looked_up.clear();
  EXPECT_EQ(RunRows(kRuleTable), kEnd);
  EXPECT_EQ(g_calls, 0);
  EXPECT_EQ(PluralFlag.value(), 1);
  EXPECT_EQ(PendingWord.str(), "from");
  EXPECT_EQ(g_looked_up.back(), "talos");  // (3) only when TI > 1: not made at TI 0
  // An ending row that ends the analysis without a word.
  Prepare("loppu");
  EXPECT_EQ(RunRows(kRuleTable), kEnd);
  EXPECT_EQ(WordHandled.value(), 0);
}

// Rows that a word's last letters rule out are passed over; the rows that
// are met must decide as if every row had been tested: a row after one that
// was passed over finds its test false, a group whose test cannot hold is
// passed over with its rows, a joined test is always met, and a row that
// cuts the word changes the rows met after it (but not the row after it
// that goes with its test).
constexpr Row kDispatch[] = {
    {RULE_ROW("d.group"), .test = Last(3, " sta stä "_w), .group = 2},
    {RULE_ROW("d.g1"), .test = Is(1, "a"), .accept = Anyway(), .ends = false},
    {RULE_ROW("d.g2"), .test = Last(2, " ta "), .accept = Anyway(), .ends = false},
    {RULE_ROW("d.after"), .test = After(), .accept = Anyway(), .ends = false},
    {RULE_ROW("d.ssa"), .test = Last(3, " ssa ssä "_w), .accept = Anyway(), .ends = false},
    {RULE_ROW("d.after2"), .test = After(), .accept = Anyway(), .ends = false},
    {RULE_ROW("d.joined"), .test = Last(2, " xq "), .also = PreviousEndsT, .accept = Anyway(), .ends = false},
    {RULE_ROW("d.cut"), .test = Last(3, " kin "), .accept = Anyway(), .then = {CutWord(3)}, .ends = false},
    {RULE_ROW("d.after3"), .test = After(), .accept = Anyway(), .ends = false},  // met on the cut word
    {RULE_ROW("d.word"), .test = Word("talossa"), .accept = Anyway(), .ends = false},
    {RULE_ROW("d.one"), .test = Last(2, " a n "), .accept = Anyway(), .ends = false},
    {RULE_ROW("d.is"), .test = Is(2, "ta"), .accept = Anyway(), .ends = false},
    {RULE_ROW("d.not"), .test = IsNot(2, "ta"), .accept = Anyway(), .ends = false},
    {RULE_ROW("d.within"), .test = Within(2, "ssaa"), .accept = Anyway(), .ends = false},
    {RULE_ROW("d.within4"), .test = Within(4, " kaan kään "_w), .accept = Anyway(), .ends = false},
    {RULE_ROW("d.long"), .test = Last(5, " aisiin ssa "), .accept = Anyway(), .ends = false},
    {RULE_ROW("d.lead"), .test = Lead(3, " kissa "), .accept = Anyway(), .ends = false},
    // Entries that share their last three letters with words they do not end.
    {RULE_ROW("d.four"), .test = Last(4, " tiin siin "), .accept = Anyway(), .ends = false},
};
const RuleTable kDispatchTable(PARLENTO_RULE_GROUP, kDispatch);

TEST_F(RuleTableTest, RowsPassedOverByTheEndingWouldNotHaveFired) {
  struct Case {
    const char* word;
    int target_index;
    const char* fired;  // "" : only compared with every row tested
  };
  const Case cases[] = {
      {"talosta", 2, "d.group d.g1 d.g2 d.after d.is "},
      {"talossakin", 2, "d.cut d.after3 d.word d.not d.within "},  // cut to "talossa"
      {"talossa", 2, "d.ssa d.after2 d.word d.not d.within "},
      {"talosta", 0, ""},  // the joined test fails open
      {"talostakin", 2, ""}, {"kissa", 2, ""}, {"ssa", 2, ""}, {"sta", 2, ""},
      {"a", 2, ""},          {"n", 2, ""},       {"an", 2, ""},    {"ta", 2, ""},  {"tä"_w, 2, ""},
      {"on ta", 2, ""},      {"xq", 0, ""},      {"kis", 2, ""},   {"", 2, ""},    {"stä"_w, 2, ""},
      // Three letters: a tail found inside the text, or an entry it ends.
      {"rikkaan", 2, "d.not d.within4 "}, {"aan", 2, ""}, {"maan", 2, ""}, {"kään"_w, 2, ""}, {"n kaan", 2, ""},
      {"isiin", 2, ""}, {"saisiin", 2, ""}, {"ssa", 2, ""}, {"a ssa", 2, ""},
      // Four letters: an entry's, another word's ending in the same three, a
      // blank among them, the whole word.
      {"kotiin", 2, "d.not d.four "}, {"enkymppiin", 2, "d.not "}, {"a iin", 2, ""}, {"x tiin", 2, "d.not d.four "},
      {"siin", 2, "d.not d.four "}, {"iin", 2, ""},
  };
  for (const Case& c : cases) {
    std::string fired[2];
    std::string word[2];
    for (int by_ending = 0; by_ending < 2; ++by_ending) {
      g_rows_by_ending = by_ending == 1;
      Prepare(c.word, c.target_index);
      TargetTokens.items()[1] = "cat";
      Trace();
      RunRows(kDispatchTable);
      fired[by_ending] = Fired();
      word[by_ending] = CurrentWord.str();
    }
    g_rows_by_ending = true;
    SCOPED_TRACE(c.word);
    EXPECT_EQ(fired[1], fired[0]);
    EXPECT_EQ(word[1], word[0]);
    if (*c.fired) EXPECT_EQ(fired[1], c.fired);
  }
}

// A table of more than 64 rows, the ending forms in turn, with groups and a
// row that cuts the word.
std::vector<Row> LongRows() {
  static char names[100][5];
  const Ending endings[] = {Last(2, " ta tä "_w), Is(1, "n"),   Last(3, " sta ssa "), Within(2, "aan"),
                            IsNot(1, "a"),          Word("talo"), Lead(2, " ta "),      Always(),
                            Last(3, " kin "),       After()};
  std::vector<Row> rows(std::size(names));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::snprintf(names[i], sizeof names[i], "L%02zu", i);
    rows[i].name = names[i];
    rows[i].line = static_cast<int>(i);
    rows[i].test = endings[i % std::size(endings)];
    rows[i].accept = Anyway();
    rows[i].ends = false;
  }
  rows[12].group = 3;
  // A group across the 64th row, one inside it, and none in the rows before
  // the 64th that "taa" passes over.
  rows[53].test = Is(1, "a");
  rows[53].group = 12;
  rows[55].group = 2;
  rows[63].test = Word("zzz");
  rows[90].group = 9;
  rows[48].then[0] = CutWord(3);
  return rows;
}
const std::vector<Row> kLong = LongRows();
const RuleTable kLongTable(PARLENTO_RULE_GROUP, std::span<const Row>(kLong));

TEST_F(RuleTableTest, ALongTableMeetsTheRowsEveryRowWouldFire) {
  for (const char* word : {"talossa", "talosta", "talossakin", "kissan", "taa", "ta", "tä"_w, "a", "n", "", "x",
                           "aan", "maan", "sta", "on ta", "talo", "kin", "akin"}) {
    for (int target_index : {0, 2}) {
      std::string fired[2];
      for (int by_ending = 0; by_ending < 2; ++by_ending) {
        g_rows_by_ending = by_ending == 1;
        Prepare(word, target_index);
        Trace();
        RunRows(kLongTable);
        fired[by_ending] = Fired();
      }
      g_rows_by_ending = true;
      SCOPED_TRACE(word);
      EXPECT_EQ(fired[1], fired[0]);
    }
  }
}

// A test that cannot fail, marked `sure`, is made only when the ending
// holds. The same rows with the test joined by `also` (made for every
// word) must fire the same: where the ending holds and the test does, and
// nowhere its ending fails; the row after it and a group behind it see its
// test false.
Tri SubjectIsPlural() { return PluralSubject > 0; }
#define SURE_ROWS(test_field)                                                                                   \
  {RULE_ROW("s.ti"), .test = Last(3, " sta stä "_w), test_field = TiAbove1, .accept = Anyway(), .ends = false}, \
      {RULE_ROW("s.after"), .test = After(), .accept = Anyway(), .ends = false},                                 \
      {RULE_ROW("s.group"), .test = Is(1, "n"), test_field = SubjectIsPlural, .group = 1},                      \
      {RULE_ROW("s.g1"), .accept = Anyway(), .ends = false},                                                     \
      {RULE_ROW("s.cut"), .test = Last(3, " kin "), .accept = Anyway(), .then = {CutWord(3)}, .ends = false},    \
      {RULE_ROW("s.word"), .test = Word("talossa"), .codes = "01", test_field = TiAbove1, .accept = Anyway(),   \
       .ends = false},                                                                                           \
      {RULE_ROW("s.after2"), .test = After(), .accept = Anyway(), .ends = false},
constexpr Row kSure[] = {SURE_ROWS(.sure)};
constexpr Row kAlso[] = {SURE_ROWS(.also)};
#undef SURE_ROWS
const RuleTable kSureTable(PARLENTO_RULE_GROUP, kSure);
const RuleTable kAlsoTable(PARLENTO_RULE_GROUP, kAlso);

TEST_F(RuleTableTest, ASureTestIsMadeOnlyWhereTheEndingHolds) {
  struct Case {
    const char* word;
    int target_index;
    int plural_subject;
    const char* fired;
  };
  const Case cases[] = {
      {"talosta", 2, 0, "s.ti s.after "},
      {"talosta", 0, 0, ""},  // the test is false at the first word
      {"talon", 2, 1, "s.group s.g1 "},
      {"talon", 2, 0, ""},
      {"talossakin", 2, 0, "s.cut s.word s.after2 "},  // cut to "talossa"
      {"talossa", 0, 0, ""},
      {"kissa", 2, 1, ""},
      {"n", 2, 1, "s.group s.g1 "},
      {"", 2, 1, ""},
      {"talostakin", 0, 1, "s.group s.g1 s.cut "},
  };
  for (const Case& c : cases) {
    std::string fired[2];
    std::string word[2];
    for (int sure = 0; sure < 2; ++sure) {
      Prepare(c.word, c.target_index);
      PluralSubject = c.plural_subject;
      ClassHistory = "0201";
      Trace();
      RunRows(sure ? kSureTable : kAlsoTable);
      fired[sure] = Fired();
      word[sure] = CurrentWord.str();
    }
    SCOPED_TRACE(c.word);
    EXPECT_EQ(fired[1], c.fired);
    EXPECT_EQ(fired[1], fired[0]);
    EXPECT_EQ(word[1], word[0]);
  }
  PluralSubject = 0;
  ClassHistory = "";
}

// A test marked sure that can fail (a read before the first slot) is
// named by the gate check where its ending was false.
constexpr Row kWrongMark[] = {
    {RULE_ROW("m.wrong"), .test = Last(2, " xq "), .sure = PreviousEndsT, .accept = Anyway(), .ends = false},
};
const RuleTable kWrongMarkTable(PARLENTO_RULE_GROUP, kWrongMark);

TEST_F(RuleTableTest, TheGateCheckNamesASureTestThatFails) {
  auto faults_after = [&](int target_index) {
    core::g_gate_faults.clear();
    core::g_check_gates = true;
    Prepare("talo", target_index);
    TargetTokens.items()[1] = "cat";
    Trace();
    RunRows(kWrongMarkTable);
    core::g_check_gates = false;
    const std::string fired = Fired();
    const bool named = core::g_gate_faults.size() == 1 && core::g_gate_faults[0] == &kWrongMarkTable.site(0);
    core::g_gate_faults.clear();
    return fired + (named ? "named" : "");
  };
  EXPECT_EQ(faults_after(0), "m.wrong named");  // T(-1) cannot be read: the row runs, as joined
  EXPECT_EQ(faults_after(2), "");               // the test holds, the ending does not
}

// A sure test that names the slots it reads is made only where the ending
// holds while they lie inside the arrays; where one lies outside, the read
// fails and the row runs whatever its ending, as the same test joined by
// `also` does, also where the row's letters would pass it by.
Tri NextIsJa() { return S(SourceIndex + 2) == "ja"; }
Tri PreviousIsCat() { return T(TargetIndex - 1) == "cat"; }
#define READ_ROWS(test_field)                                                                                    \
  {RULE_ROW("r.next"), .test = Last(3, " sta stä "_w), test_field = NextIsJa, .reads = {SourceAt(2)},            \
   .accept = Anyway(), .ends = false},                                                                           \
      {RULE_ROW("r.after"), .test = After(), .accept = Anyway(), .ends = false},                                 \
      {RULE_ROW("r.prev"), .test = Is(2, "an"), test_field = PreviousIsCat, .reads = {TargetAt(-1)},              \
       .accept = Anyway(), .ends = false},
constexpr Row kReadSure[] = {READ_ROWS(.sure)};
constexpr Row kReadAlso[] = {READ_ROWS(.also)};
#undef READ_ROWS
const RuleTable kReadSureTable(PARLENTO_RULE_GROUP, kReadSure);
const RuleTable kReadAlsoTable(PARLENTO_RULE_GROUP, kReadAlso);

TEST_F(RuleTableTest, ASureTestThatReadsOutsideTheArraysIsJoinedWhole) {
  struct Case {
    const char* word;
    int target_index;
    int source_index;
    const char* fired;
  };
  const int last = kTokenSlots;
  const Case cases[] = {
      {"talosta", 2, 5, "r.next r.after "},
      {"talosta", 2, 3, ""},                            // the next word is not "ja"
      {"kissan", 2, 5, "r.prev "},                      // the previous target is "cat"
      {"kissan", 3, 5, ""},
      {"talon", 2, last - 1, "r.next r.after "},        // S(SI + 2) lies past the end
      {"kissa", 2, last - 1, "r.next r.after "},        // passed by its last two letters otherwise
      {"talosta", 2, last, "r.next r.after "},
      {"talo", 0, 5, "r.prev "},                        // T(TI - 1) lies before the first
      {"talo", 2, -3, "r.next r.after "},               // S(SI + 2) lies before the first
      {"talo", 2, 5, ""},
  };
  for (const Case& c : cases) {
    for (int check = 0; check < 2; ++check) {
      std::string fired[2];
      for (int sure = 0; sure < 2; ++sure) {
        core::g_gate_faults.clear();
        core::g_check_gates = check == 1;
        Prepare(c.word, c.target_index);
        SourceIndex = c.source_index;
        SourceTokens.items()[7] = "ja";
        TargetTokens.items()[1] = "cat";
        Trace();
        RunRows(sure ? kReadSureTable : kReadAlsoTable);
        core::g_check_gates = false;
        fired[sure] = Fired();
        SCOPED_TRACE(std::string(c.word) + " at " + std::to_string(c.source_index) + (check ? ", gates checked" : ""));
        EXPECT_TRUE(core::g_gate_faults.empty());
      }
      SCOPED_TRACE(c.word);
      EXPECT_EQ(fired[1], c.fired);
      EXPECT_EQ(fired[1], fired[0]);
    }
  }
  SourceTokens.items()[7] = "";
  TargetTokens.items()[1] = "";
}

TEST_F(RuleTableTest, RowsAreNamedSites) {
  int sites = 0;
  for (const core::RuleSite* s : core::AllRules()) {
    if (std::string(s->group) == PARLENTO_RULE_GROUP) ++sites;
  }
  EXPECT_EQ(sites, static_cast<int>(std::size(kEndings) + std::size(kRules) + std::size(kDispatch) + std::size(kSure) +
                                    std::size(kAlso) + std::size(kWrongMark) + std::size(kReadSure) +
                                    std::size(kReadAlso) + kLong.size()));
}

}  // namespace
}  // namespace parlento::testing_analysis
