// The gate words over the texts and numbers of the shared state
// (core/gate_words.h): each is open exactly where the rule test it stands
// for holds or fails (a bad value), so a rule behind it is skipped only
// where its block would not have run.
#include <gtest/gtest.h>

#include <string>

#include "core/gate_words.h"
#include "core/text.h"

namespace parlento {
namespace {

using namespace core::gate_words;

// Open where the test holds or fails.
bool MustOpen(Tri test) { return test.is_true() || test.failed(); }

struct TextCase {
  const char* name;
  Text x;
  const char* lit;
};

TEST(GateWords, ATextGateOpensExactlyWhereItsTestHoldsOrFails) {
  const TextCase cases[] = {
      {"same", Text("olla"), "olla"},
      {"a_prefix", Text("olla"), "ol"},
      {"a_suffix", Text("ollaan"), "aan"},
      {"longer_literal", Text("on"), "onko"},
      {"other_first_letter", Text("talo"), "valo"},
      {"same_first_letter_other_length", Text("talo"), "ta"},
      {"empty_text", Text(""), "on"},
      {"empty_literal", Text("on"), ""},
      {"both_empty", Text(""), ""},
      {"a_blank", Text(" "), " "},
      {"bad_text", Text::Bad(), "on"},
  };
  for (const TextCase& c : cases) {
    const Text lit(c.lit);
    EXPECT_EQ(TextIs(c.x, c.lit), MustOpen(c.x == lit)) << c.name;
    EXPECT_EQ(TextIsNot(c.x, c.lit), MustOpen(c.x != lit)) << c.name;
    EXPECT_EQ(TextBegins(c.x, c.lit), MustOpen(Left(c.x, Len(lit)) == lit)) << c.name;
    EXPECT_EQ(TextEnds(c.x, c.lit), MustOpen(Right(c.x, Len(lit)) == lit)) << c.name;
  }
}

TEST(GateWords, ANumberGateOpensExactlyWhereItsTestHoldsOrFails) {
  struct NumCase {
    const char* name;
    Num x;
    int n;
  };
  const NumCase cases[] = {
      {"below", Num(1), 3},
      {"equal", Num(3), 3},
      {"above", Num(5), 3},
      {"a_fraction_below", Num(2.5), 3},
      {"a_fraction_above", Num(3.5), 3},
      {"negative", Num(-2), 0},
      {"bad_number", Num::Bad(), 3},
  };
  for (const NumCase& c : cases) {
    EXPECT_EQ(NumBelow(c.x, c.n), MustOpen(c.x < c.n)) << c.name;
    EXPECT_EQ(NumAbove(c.x, c.n), MustOpen(c.x > c.n)) << c.name;
  }
}

}  // namespace
}  // namespace parlento
