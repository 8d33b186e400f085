// Finnish single-word idioms: a word ending in a digit stays a numeral,
// "valtaa" after a numeral is "power", "lähteä ... kaduille" is "take to
// the streets" with the word between moved behind it.
#include "rules_fi_en/fixed/fixed.h"
#include "rules_fi_en/fixed/names.h"

#define PARLENTO_RULE_GROUP "fi.fixed.idioms"

namespace parlento {

void ApplyFinnishIdioms(Num& done) {
  (void)done;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  // 1: "2010" already handled -- left alone.
  if (RULE("1", fixed::LastIsDigitStrict(CurrentWord) && WordHandled > 0)) return;
  // 2: "2010" -- the numeral as it stands.
  if (RULE("2", fixed::LastIsDigitStrict(CurrentWord))) {
    fixed::Emit(CurrentWord, 5);
    return;
  }
  // 3: "kolme valtaa" -- "power".
  if (GATED(core::SameText(CurrentWord.str(), "valtaa"), "3", CurrentWord == "valtaa" && PreviousWordClass == 5)) {
    fixed::Emit("power", 2);
    return;
  }
  // 4: "avasi kartan" -- "map", a genitive.
  if (GATED(core::SameText(CurrentWord.str(), "kartan"), "4", CurrentWord == "kartan" && PreviousWordClass == 3)) {
    fixed::Emit("map", 1);
    gen(TI) = 1;
    return;
  }
  // 5: "lähteä mielenosoittajina kaduille" -- "take to the streets", then
  //    the word between.
  if (GATED(core::SourceMisses(4) || core::SameText(CurrentWord.str(), "lähteä"_cp), "5", CurrentWord == "lähteä"_cp && S(SI + 4) == "kaduille")) {
    fixed::Emit("take to the streets", 3);
    S(SI + 4) = S(SI + 2);
    SI = SI + 2;
    return;
  }
  if (GATED(core::SourceMisses(4) || core::SameText(CurrentWord.str(), "lähtivät"_cp), "6", CurrentWord == "lähtivät"_cp && S(SI + 4) == "kaduille")) {
    fixed::Emit("took to the streets", 8);
    S(SI + 4) = S(SI + 2);
    SI = SI + 2;
    return;
  }
  // 7: "Ida" -- the given name.
  if (GATED(fixed::NameMayBe("idiom", S(SI)), "7", fixed::NameListHolds("idiom", S(SI)))) fixed::Emit(S(SI), 2);
}

}  // namespace parlento
