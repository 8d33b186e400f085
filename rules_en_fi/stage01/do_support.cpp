// First stage, do-support: the English "do", "does", "did" with "not"
// before a verb. Finnish negates with the negation verb, which takes the
// person of the subject, and the main verb stands in its connegative form:
// "he does not understand" gives "hän ei ymmärrä", "they did not come"
// "he eivät tulleet", "don't go" "älä mene". The transfer has by then
// written the person form of "tehdä" for "do" and "ei" for "not"; the rules
// here turn the first into the negation verb, empty the second and write
// the verb.
#include "rules_en_fi/stage01/stage01.h"

#define PARLENTO_RULE_GROUP "en-fi.stage01.do-support"

namespace parlento::enfi01 {

namespace {

struct NegationRow {
  const char* tehda_ending;  // the person ending of "tehdä" the subject gave
  const char* negation;      // the negation verb of that person
  bool plural;
};

// "teen" gives "en", "tekivät" "eivät"; the third person singular ("tekee",
// "teki") has no ending of its own and is the last row.
constexpr NegationRow kNegationVerbs[] = {
    {"v\xE4t", "eiv\xE4t", true}, {"mme", "emme", true}, {"tte", "ette", true},
    {"n", "en", false},           {"t", "et", false},     {"", "ei", false},
};

const NegationRow& NegationOf(const Text& tehda) {
  for (const NegationRow& row : kNegationVerbs) {
    if (EndsWith(tehda, row.tehda_ending).is_true()) return row;
  }
  return kNegationVerbs[std::size(kNegationVerbs) - 1];
}

// The connegative of the verb in T(TI): the present stem ("ymmärrä",
// "tule"), or after "did" the active past participle ("tullut", plural
// "tulleet").
void WriteConnegative(bool past, bool plural) {
  Text rest;
  rest = SplitRest();
  Paradigm(2, TargetIndex);
  if (!past) Tr(0) = Stem(TargetIndex) + FormTable(1) + rest;
  if (past && !plural) Tr(0) = Stem(TargetIndex) + FormTable(4) + rest;
  if (past && plural) Tr(0) = Stem(TargetIndex) + FormTable(5) + rest;
}

}  // namespace

bool RunDoSupportRules() {
  Num& SI = SourceIndex;
  if (!(WordClass == 3 && SI > 4).is_true()) return kGoOn;
  if (!(Sr(-2) == "not" && InList(LCase(Sr(-4)), " do does did ") && Tr(-2) == "ei").is_true()) return kGoOn;
  // "have" after "do not" is possession ("I don't have time"): not here.
  if (RULE("a0", Sr(0) == "have")) return kGoOn;
  // b: "Don't go." -- a "do" that opens a sentence without a question mark
  //    is the imperative: "Älä mene."
  if (SI == 5) {
    if (RULE("b", S(SourceTokenCount) != "?" && LCase(Sr(-4)) == "do")) {
      WriteConnegative(false, false);
      Tr(-4) = "\xC4l\xE4";
      Tr(-2) = "";
      SetCodesR(-2, "88");
      return AppendAndLeave("03");
    }
    return kGoOn;
  }
  // a: "he does not understand" -- "tekee ei ymmärtää" gives "ei ymmärrä";
  //    "we did not go" gives "emme menneet".
  if (RULE("a", SI > 6)) {
    const NegationRow& row = NegationOf(Tr(-4));
    WriteConnegative((Sr(-4) == "did").is_true(), row.plural);
    Tr(-4) = row.negation;
    Tr(-2) = "";
    SetCodesR(-2, "88");
    return AppendAndLeave("03");
  }
  return kGoOn;
}

}  // namespace parlento::enfi01
