// Verbs of appearance: "näyttää hyvältä" glossed "show" and "from good"
// gives "look good"; "vaikuttaa olevan" glossed "impact on" gives "seem".
// Nothing is finished, no code appended, no index moved. Each rule stands
// behind a gate on its gloss or the codes (core/dispatch.h), opened where a
// slot it reads is missing.
#include "rules_fi_en/fixed/fixed.h"

#define PARLENTO_RULE_GROUP "fi.fixed.appearance-verbs"

namespace parlento {
namespace {

// The verb before an ablative complement, and what it becomes.
struct VerbRow {
  core::RuleSite site;
  const char* verb;
  const char* becomes;
};
VerbRow kVerbs[] = {
    {RULE_ROW("6.1"), "feel", "feel"},
    {RULE_ROW("6.2"), "felt", "felt"},
    {RULE_ROW("6.3"), "show", "look"},
    {RULE_ROW("6.4"), "shows", "looks"},
    {RULE_ROW("6.5"), "showed", "looked"},
    {RULE_ROW("6.6"), "is showing", "is looking"},
    {RULE_ROW("6.7"), "impact", "appear"},
    {RULE_ROW("6.8"), "impacts", "appears"},
    {RULE_ROW("6.9"), "impacted", "appeared"},
};

}  // namespace

void TranslateAppearanceVerbs() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num ablative;
  // 1: "vaikuttaa" glossed "impact" before "to have ..." -- "look".
  if (GATED(core::WordBegins("to have "), "1", Left(T(TI), 8) == "to have " && TI > 2)) {
    if (RULE("1.1", T(TI - 2) == "impact")) T(TI - 2) = "look";
    if (RULE("1.2", T(TI - 2) == "impacts")) T(TI - 2) = "looks";
  }
  // 2: "vaikuttaa olevan" -- "seem".
  if (GATED(core::SourceMisses(2) || core::WordIs("impact on"), "2",
            T(TI) == "impact on" && InList(Right(S(SI + 2), 3), " van vän "_cp))) {
    T(TI) = "seem";
  }
  // 3: "vaikuttaa olleen" -- "appear".
  if (GATED(core::SourceMisses(2) || core::WordIs("impact on"), "3",
            T(TI) == "impact on" && InList(Right(S(SI + 2), 4), " neen "))) {
    T(TI) = "appear";
  }
  // 4: "tuntuu olevan" glossed "affect" -- "seem".
  if (GATED(core::SourceMisses(2) || core::WordIs("affect"), "4",
            T(TI) == "affect" && InList(Right(S(SI + 2), 3), " van vän "_cp))) {
    T(TI) = "seem";
  }
  // 5: an ablative after a verb is the verb's complement ("hyvältä").
  if (GATED(core::SourceMisses(0) || (core::CodesEnd("03") && core::PendingIs("from")), "5.1",
            Right(ClassHistory, 2) == "03" && InList(Right(S(SI), 3), " lta ltä "_cp) && PendingWord == "from")) {
    ablative = 1;
  }
  if (GATED(core::SourceMisses(0) || core::Misses(0) || (core::CodesEnd("03") && core::WordBegins("from ")), "5.2",
            Right(ClassHistory, 2) == "03" && InList(Right(S(SI), 3), " lta ltä "_cp) && Left(T(TI), 5) == "from ")) {
    ablative = 1;
  }
  // 6: the complement loses its "from", the verb becomes "look".
  if (!(ablative > 0 && TI > 2)) return;
  T(TI) = Replace(T(TI), "from ", "");
  for (VerbRow& v : kVerbs) {
    if (core::Fire(v.site, T(TI - 2) == v.verb)) {
      T(TI - 2) = v.becomes;
      PendingWord = "";
      break;
    }
  }
}

}  // namespace parlento
