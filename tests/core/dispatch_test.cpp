// Rule dispatch: a gated rule fires exactly where its ungated form fires
// (also where its test fails, at the first word), the gate check names a
// gate that would skip a firing, and bucketed rows run as the whole table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dispatch.h"
#include "core/list_gate.h"
#include "core/rules.h"
#include "core/state.h"

#define PARLENTO_RULE_GROUP "test.dispatch"

namespace parlento {
namespace {

using namespace core;

SlotRef<Text> Tr(int k) { return T(TargetIndex + k); }

// The same five rules, ungated and gated; each returns which blocks ran.
std::string Ungated() {
  std::string ran;
  // 1: "would wants": "would want".
  if (RULE("u1", Tr(0) == "wants" && PendingWord == "would")) ran += "1";
  // 2: "ticket" after "the": a read two back, failing at the first word.
  if (RULE("u2", Tr(0) == "ticket" && Tr(-2) == "the")) ran += "2";
  // 3: a verb after "ei".
  if (RULE("u3", CodesEndWith("78") && WordClass == 3)) ran += "3";
  // 4 and 5: two noun rules.
  if (RULE("u4", WordClass < 3 && CasedSourceWord == "talo")) ran += "4";
  if (RULE("u5", WordClass < 3 && PendingWord == "")) ran += "5";
  return ran;
}

std::string Gated() {
  std::string ran;
  if (GATED(Misses(0) || (PendingIs("would") && WordIs("wants")), "g1", Tr(0) == "wants" && PendingWord == "would")) ran += "1";
  if (GATED(Misses(-2) || WordIs("ticket"), "g2", Tr(0) == "ticket" && Tr(-2) == "the")) ran += "2";
  if (GATED(ClassIs(3) && CodesEnd("78"), "g3", CodesEndWith("78") && WordClass == 3)) ran += "3";
  GATE(ClassBelow(3)) {
    if (RULE("g4", WordClass < 3 && CasedSourceWord == "talo")) ran += "4";
    if (RULE("g5", WordClass < 3 && PendingWord == "")) ran += "5";
  }
  return ran;
}

struct Case {
  const char* name;
  int target_index;
  const char* word;
  const char* before;  // the target word two slots back
  int word_class;
  const char* codes;
  const char* pending;
  const char* source;
  const char* ran;  // the blocks that run, gated or not
};

const Case kCases[] = {
    {"would_wants", 5, "wants", "he", 3, "0198", "would", "haluaa", "1"},
    {"wants_without_would", 5, "wants", "he", 3, "0198", "", "haluaa", ""},
    {"ticket_after_the", 5, "ticket", "the", 1, "0190", "x", "talo", "24"},
    {"ticket_after_a", 5, "ticket", "a", 1, "0190", "x", "talo", "4"},
    // At the first word "the" two back lies before the first slot: the
    // test fails and its block runs, for any word.
    {"first_word_read_before_the_slots", 1, "house", "", 1, "", "", "talo", "245"},
    {"verb_after_ei", 5, "go", "not", 3, "0178", "", "mene", "3"},
    {"noun_talo", 5, "house", "a", 1, "0105", "", "talo", "45"},
    {"adjective_meets_none", 5, "big", "a", 5, "0105", "", "iso", ""},
    // TargetIndex outside the slots: the word cannot be read, its gate
    // opens and the failed test runs the block.
    {"target_index_outside_the_slots", 2500, "", "", 5, "", "", "x", "12"},
};

void Prepare(const Case& c) {
  ResetAllState();
  TargetIndex = c.target_index;
  if (c.target_index < 2000) {
    T(c.target_index) = c.word;
    if (c.target_index >= 2) T(c.target_index - 2) = c.before;
  }
  WordClass = c.word_class;
  ClassHistory = c.codes;
  PendingWord = c.pending;
  CasedSourceWord = c.source;
}

TEST(Dispatch, AGatedRuleFiresExactlyWhereItsUngatedFormFires) {
  for (const Case& c : kCases) {
    Prepare(c);
    const std::string plain = Ungated();
    Prepare(c);
    const std::string gated = Gated();
    EXPECT_EQ(plain, c.ran) << c.name;
    EXPECT_EQ(gated, plain) << c.name;
  }
}

TEST(Dispatch, TheCheckFindsAGateThatSkipsAFiring) {
  // A gate that forgets the read before the first slot: at the first word
  // the test fails, so the block must run, but the gate is shut.
  auto careless = [] {
    return GATED(WordIs("ticket"), "careless", Tr(0) == "ticket" && Tr(-2) == "the");
  };
  const Case first = kCases[4];
  Prepare(first);
  EXPECT_FALSE(careless());  // unchecked: the gate skips the failed test
  g_gate_faults.clear();
  g_check_gates = true;
  Prepare(first);
  EXPECT_TRUE(careless());  // checked: the rule runs as if ungated ...
  Prepare(first);
  const std::string all = Gated();
  g_check_gates = false;
  ASSERT_EQ(g_gate_faults.size(), 1u);  // ... and is named; the sound gates are not
  EXPECT_STREQ(g_gate_faults[0]->name, "careless");
  EXPECT_EQ(all, first.ran);
  g_gate_faults.clear();
}

TEST(Dispatch, ARunOfRulesBehindAShutGateIsCheckedToo) {
  g_gate_faults.clear();
  g_check_gates = true;
  Prepare(kCases[7]);  // an adjective
  GATE(ClassIs(1)) {
    if (RULE("wrong-class", WordClass == 5)) PendingWord = "x";
  }
  g_check_gates = false;
  ASSERT_EQ(g_gate_faults.size(), 1u);
  EXPECT_STREQ(g_gate_faults[0]->name, "wrong-class");
  EXPECT_EQ(PendingWord.str(), "x");
  EXPECT_EQ(g_shut_gates, 0);
  g_gate_faults.clear();
}

TEST(Dispatch, HitsAndChecksOfGatedRules) {
  const Case c = kCases[2];  // "ticket" after "the"
  ClearRuleHits();
  Prepare(c);
  Gated();
  for (const RuleSite* s : AllRules()) {
    if (std::string(s->group) != "test.dispatch") continue;
    const std::string n = s->name;
    if (n == "g2" || n == "g4") EXPECT_EQ(s->hits, 1u) << n;
    // Behind a shut gate a rule is not even checked.
    if (n == "g1" || n == "g3") EXPECT_EQ(s->checks, 0u) << n;
  }
}

// Rows of a table bucketed by their word, a row changing the word.
struct Row {
  RuleSite site;
  const char* word;  // null: any word
  const char* becomes;
};
Row kRows[] = {
    {{"test.dispatch", "r1", 0}, "colour", "color"},
    {{"test.dispatch", "r2", 0}, "flat", "apartment"},
    {{"test.dispatch", "r3", 0}, "color", "hue"},  // follows r1's change
    {{"test.dispatch", "r4", 0}, nullptr, nullptr},  // any word: counts
    {{"test.dispatch", "r5", 0}, "colour", "tint"},  // r1 changed the word: never
};
const WordBuckets kBuckets(kRows, [](const Row& r) { return r.word; });

std::string RunWhole(std::string word, int& any) {
  for (Row& r : kRows) {
    if (Fire(r.site, r.word ? Tri(word == r.word) : Tri(true))) {
      if (r.becomes) word = r.becomes;
      else ++any;
    }
  }
  return word;
}

std::string RunBuckets(std::string word, int& any) {
  RunBucketed([&] { return kBuckets.For(word); },
              [&](std::size_t i) {
                Row& r = kRows[i];
                if (!Fire(r.site, r.word ? Tri(word == r.word) : Tri(true))) return RowVerdict::kNoHit;
                if (r.becomes) word = r.becomes;
                else ++any;
                return RowVerdict::kHit;
              });
  return word;
}

TEST(Dispatch, BucketedRowsRunAsTheWholeTable) {
  for (const char* word : {"colour", "flat", "color", "house", ""}) {
    int any_whole = 0, any_buckets = 0;
    EXPECT_EQ(RunBuckets(word, any_buckets), RunWhole(word, any_whole)) << word;
    EXPECT_EQ(any_buckets, any_whole) << word;
  }
  int any = 0;
  EXPECT_EQ(RunBuckets("colour", any), "hue");
}

// A list gate shuts only where the list test is false, and follows a list
// of the shared state that changes (in place, or after it was indexed).
TEST(Dispatch, AListGateShutsOnlyWhereTheWordCannotBeInTheList) {
  struct ListCase {
    const char* name;
    const char* list;
    const char* word;
    bool in_list;
  };
  const ListCase cases[] = {
      {"a word of the list", " two three ", "two", true},
      {"a word not in the list", " two three ", "four", false},
      {"a part of a word of the list", " two three ", "thr", false},
      {"two words of the list", " two three ", "two three", true},
      {"the empty word and a double blank", " two  three ", "", true},
      {"the list changed, same length", " tow three ", "two", false},
      {"the list changed back", " two three ", "two", true},
      // The lengths and first letters of the list's words turn most words
      // away before the word itself is looked for.
      {"a first letter of the list, another length", " two three ", "twos", false},
      {"a length of the list, another first letter", " two three ", "owt", false},
      {"a word of the list beginning with a high byte", " \xE4iti is\xE4 ", "\xE4iti", true},
      {"the same word in upper case", " \xE4iti is\xE4 ", "\xC4iti", false},
  };
  ResetAllState();
  ListGate gate;
  for (const ListCase& c : cases) {
    NumberWords = c.list;
    EXPECT_EQ(static_cast<bool>(InList(Text(c.word), NumberWords)), c.in_list) << c.name;
    EXPECT_EQ(gate.MayHold(Text(c.word), NumberWords), c.in_list) << c.name;
  }
  // Words of 63 letters and more share one length mark: they are told
  // apart by the words themselves.
  const std::string long_word(70, 'a');
  NumberWords = Text(" " + long_word + " x ");
  EXPECT_TRUE(gate.MayHold(Text(long_word), NumberWords));
  EXPECT_FALSE(gate.MayHold(Text(std::string(69, 'a') + "b"), NumberWords));
  EXPECT_FALSE(gate.MayHold(Text(std::string(64, 'a')), NumberWords));
  EXPECT_FALSE(gate.MayHold(Text(std::string(62, 'a')), NumberWords));
  // A long list is indexed (and tagged) by the list test itself.
  std::string names = " matti";
  for (int i = 0; i < 40; ++i) names += " name" + std::to_string(i);
  FinnishMaleNames = Text(names + " ");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(InList(Text("matti"), FinnishMaleNames).is_true());
  EXPECT_TRUE(gate.MayHold(Text("matti"), FinnishMaleNames));
  FinnishMaleNames = Replace(FinnishMaleNames, "matti", "mikko");
  EXPECT_FALSE(gate.MayHold(Text("matti"), FinnishMaleNames));
  EXPECT_TRUE(gate.MayHold(Text("mikko"), FinnishMaleNames));
  // The current word: a literal list, and a word that cannot be read.
  ListGate copulas;
  TargetIndex = 3;
  T(3) = "was";
  EXPECT_TRUE(copulas.MayHoldWord(" is was "));
  T(3) = "be";
  EXPECT_FALSE(copulas.MayHoldWord(" is was "));
  TargetIndex = 2500;
  EXPECT_TRUE(copulas.MayHoldWord(" is was "));
  EXPECT_TRUE(gate.MayHoldWord(NumberWords));
}

// Gates that take one list share its words and its index: each still
// answers for its own list when another moves on to a list of its own, and
// a gate that took a list and is gone leaves the list to the next.
TEST(Dispatch, GatesOverOneListShareItsWords) {
  ResetAllState();
  std::string names = " matti";
  for (int i = 0; i < 40; ++i) names += " name" + std::to_string(i);
  const Text first(names + " ");
  const Text second(" mikko pekka ");
  ListGate a;
  EXPECT_TRUE(a.MayHold(Text("matti"), first));  // indexes the list, and tags it
  {
    ListGate b;
    EXPECT_TRUE(b.MayHold(Text("matti"), first));
    EXPECT_TRUE(b.Holds(Text("name39"), first).is_true());
    EXPECT_FALSE(b.MayHold(Text("mikko"), first));
    EXPECT_TRUE(a.MayHold(Text("mikko"), second));  // a moves on
    EXPECT_FALSE(a.MayHold(Text("matti"), second));
    EXPECT_TRUE(b.MayHold(Text("name7"), first));  // b keeps the first list's words
    EXPECT_FALSE(b.Holds(Text("pekka"), first).is_true());
  }
  ListGate c;  // the gates that took the first list are gone or moved on
  EXPECT_TRUE(c.Holds(Text("matti"), first).is_true());
  EXPECT_FALSE(c.Holds(Text("mikko"), first).is_true());
  {
    ListGate d;
    EXPECT_TRUE(d.MayHold(Text("pekka"), second));
  }
  ListGate e;
  EXPECT_TRUE(e.MayHold(Text("pekka"), second));
  EXPECT_FALSE(e.MayHold(Text("matti"), second));
  EXPECT_TRUE(a.MayHold(Text("matti"), first));  // back to the first list
  EXPECT_FALSE(a.MayHold(Text("pekka"), first));
}

// A list gate's verdict is the list test's, failure included: from the
// gate's words alone where the list begins and ends with a blank, through
// the search elsewhere (a list whose first or last word has no blank
// beside it, a word of several parts). The gate over a word of several
// parts shuts only where the list test is false.
TEST(Dispatch, AListGateGivesTheListTestsVerdict) {
  std::string names = " two";  // long enough to be searched through its index
  for (int i = 0; i < 40; ++i) names += " name" + std::to_string(i);
  const std::string lists[] = {
      "", " ", "  ", " a ", " two three two ", " a b  c ", "two three", " two three", "two three ",
      " two three  ", " i a o ", " \xE4iti is\xE4 ", names + " three ", names + " three",
  };
  const char* const words[] = {
      "", " ", "a", "b", "c", "two", "three", "thre", "tw", "two three", "three two", "two  three", " two",
      "two ", "a b", "b  c", "b c", "\xE4iti", "is\xE4", "i", "o", "x", "name39", "name4 three", "twotwotwotwotwo",
      "two three two three", "seventeen letters",
  };
  ResetAllState();
  ListGate gate;
  ListGate parts;
  for (int round = 0; round < 2; ++round) {  // the second round finds each list changed again
    for (const std::string& list : lists) {
      NumberWords = Text(list);
      for (const char* word : words) {
        const Tri in_list = InList(Text(word), NumberWords);
        EXPECT_EQ(gate.Holds(Text(word), NumberWords).value(), in_list.value()) << "'" << word << "' in '" << list << "'";
        if (in_list.is_true()) {
          EXPECT_TRUE(parts.MayHoldParts(Text(word), NumberWords)) << "'" << word << "' in '" << list << "'";
        }
      }
      EXPECT_TRUE(gate.Holds(Text::Bad(), NumberWords).failed());
      EXPECT_TRUE(gate.Holds(Text("a"), Text::Bad()).failed());
      EXPECT_TRUE(parts.MayHoldParts(Text::Bad(), NumberWords));
    }
  }
  // The parts gate shuts on a part that is none of the list's words.
  NumberWords = Text(" two three ");
  EXPECT_FALSE(parts.MayHoldParts(Text("two four"), NumberWords));
  EXPECT_FALSE(parts.MayHoldParts(Text("four"), NumberWords));
  EXPECT_TRUE(parts.MayHoldParts(Text("three two"), NumberWords));
}

}  // namespace
}  // namespace parlento
