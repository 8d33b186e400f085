// Comparatives and participles: "suurimman" -- the superlative as the
// dictionary gives it; "valmiiksi" in -vaksi -- "to be"; "on tehtävä" --
// "must" do; "juokseva" -- "running".
#include "core/rules.h"
#include "finnish/case/case_analyser.h"

#define PARLENTO_RULE_GROUP "fi.case.comparison"

namespace parlento {

using namespace fi_case;

namespace {

// Rule 3's candidates: the passive stem rebuilt, or the verb itself.
bool NecessiveVerb() { return TryVerb(6, 3, "iin") || TryVerb(6, 3, "tiin") || Try(2, "a"); }

// Rule 3: "on tehtävä" -- "must do". True when a sub-rule found the verb.
bool Necessive() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  if (!Last(3, " iva ivä ova övä eva evä uva yvä ava ävä  via viä "_w) || !(SI > 2).is_true()) {
    return false;
  }
  // 3a: "minun on mentävä" -- "i must go".
  if (RULE("3a", LCaseIs(S(SI - 2), "on")) && NecessiveVerb()) {
    IngFormFlag = 0;
    PendingWord = "";
    T(TI - 2) = "must";
    if (CodesEndWith("9895").is_true()) {
      static const char* const kPairs[][2] = {
          {"my", "i"}, {"your", "you"}, {"our", "we"}, {"its", "it"}, {"his", "he"}};
      for (const auto& pair : kPairs) {
        if ((T(TI - 4) == pair[0]).is_true()) T(TI - 4) = pair[1];
      }
    }
    return true;
  }
  // 3b: "olisi tehtävä" -- "should be done".
  if (RULE("3b", LCaseIs(S(SI - 2), "olisi")) && NecessiveVerb()) {
    Tense = 2;
    PendingWord = "";
    T(TI - 2) = "should be";
    return true;
  }
  // 3c: "on nyt tehtävä" -- "must" two words back.
  if ((SI > 4).is_true() && (TI > 2).is_true()) {
    if (RULE("3c", LCaseIs(S(SI - 4), "on") && T(TI - 3) == "is") && NecessiveVerb()) {
      WordClass = 9;
      PendingWord = "";
      T(TI - 4) = "must";
      return true;
    }
  }
  return false;
}

}  // namespace

void AnalyseFinnishComparison() {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  // 1: "suurimman", "nopeammin" -- the comparative or superlative.
  if (RULE("1", Last(4, " mman mmän mmat mmät mmin "_w))) {
    if (Try(3, "pi") || Try(5, "empi") || Try(5, "ampi") || Try(4, "n") || Try(4) || Try(4, "a")) {
      PluralFlag = 1;
      PendingWord = "";
      return;
    }
    // Found only by the noun stem rules: "more big".
    if (TryNoun(6, 4) || TryNoun(5, 4)) {
      T(TI) = "more " + T(TI);
      return;
    }
  }
  // 2: "valmiiksi" in -vaksi -- "to be" ready. (A cut leaves a stem: the
  // whole word cut off left the ending alone, "aaaavaksi" read as "p\xE4\xE4".)
  const auto stem_try = [](int cut, const char* ending) {
    return Found() || ((Len(CurrentWord) > cut).is_true() && Try(cut, ending));
  };
  if (RULE("2", Last(5, " vaksi väksi viksi "_w))) {
    if (Try(5) || Try(5, "a") || stem_try(7, "a") || stem_try(7, "la") || stem_try(9, "paa") || stem_try(9, "taa")) {
      PendingWord = "to be";
      Tense = 2;
      return;
    }
  }
  if (Necessive()) return;
  // 4: "juokseva" -- "running", an adjective.
  if (RULE("4", Last(3, " iva ivä ova övä eva evä uva yvä ava ävä "_w))) {
    Try(2) || Try(6, "aa") || Try(2, "a") || Try(4, "da") || Try(2, "da");
    if (!Found()) {
      TryVerb(6, 3, "iin");
      PendingWord = "";
      Tense = 0;
    }
    TryVerb(1, 2);
    if (Found()) {
      IngForm();
      WordClass = 5;
    }
  }
}

}  // namespace parlento
