// Sixth stage, eighth block: a negation met earlier in the sentence (the
// word whose code is "78") is given up and merged into the verb: "no
// longer", "is not" with a participle, "has not"/"have not" with a
// participle, "is not" inside an auxiliary phrase, "does not"/"do not";
// and an adjective and a noun with the same pending preposition join.
#include "rules_fi_en/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi-en.stage06.negation"

namespace parlento::stage06 {
namespace {

// 3: a negated be-form before a perfect becomes the negated have-form.
struct NegatedPerfectRow {
  const char* be;
  const char* have;
};
constexpr NegatedPerfectRow kNegatedPerfects[] = {
    {"is not", "has not"}, {"are not", "have not"}, {"am not", "have not"}};

// The negation word is given up: its slot emptied, its code "88".
void GiveUpNegation(const Num& n) {
  T(n) = "";
  SetCode(n, "88");
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool NegatedVerbsBody() {
  Num n;
  Num p;
  Text s;

  // The position of the first whole code "78" in the history: the slot of
  // the negation word.
  n = WholeNegationPosition();
  const bool negated = n.value() > 0;

  // 1: "ei enää": "no longer".
  if (negated && GATED(WordIs("more"), "1", n > 0 && Tr(0) == "more" && TypedSourceWord == "en\xE4\xE4")) {
    Tr(0) = "no longer";
    GiveUpNegation(n);
    return AppendAndLeave("88");
  }
  if (negated && Is(WordClass, 3)) {
    // 2: "ei ole maalattu" with "is" pending: "is not painted".
    if (GATED(PendingIs("is"), "2", n > 0 && WordClass == 3 && Tense == 2 && PendingWord == "is")) {
      GiveUpNegation(n);
      MakePastForm();
      AppendCode("03");
      SetTagR(0, "pp");
      Tr(0) = "is not " + Tr(0);
      return kLeave;
    }
    // 3: "is not" + "tehnyt": "has not done".
    if (RULE("3", n > 0 && WordClass == 3 && Tense > 1)) {
      for (const NegatedPerfectRow& row : kNegatedPerfects) {
        if (Holds(T(n) == row.be)) {
          T(n) = row.have;
          SetCode(n, "88");
          n = 0;
        }
      }
      if (Holds(PendingWord == "" && n == 0)) {
        MakePastForm();
        return FinishTagged("03", "pp");
      }
    }
  }
  // 4: "isossa" + "talossa": "big house", one slot.
  if (Below(WordClass, 3) && Given(CodesEndWith("05")) &&
      RULE("4",
           CodesEndWith("05") && PreviousPendingWord != "" && PendingWord == PreviousPendingWord && WordClass < 3)) {
    Capitalise();
    MergeIntoPrevious();
    SetCodeR(0, "01");
    return kLeave;
  }
  // 5: "ei" + "mene": "does not go" ("do not" after a plural; "is going"
  // gives "is not going").
  if (Is(WordClass, 3) && n.value() > 0 && GATED(PendingIs(""), "5", WordClass == 3 && n > 0 && Tense == 0 && PendingWord == "")) {
    p = InText(Tr(0), " ");
    s = "";
    if (Holds(p > 0 && Contains(" am is are was were ", " " + Left(Tr(0), p)))) {
      s = Left(Tr(0), p) + "not";
      GiveUpNegation(n);
      Tr(0) = s + " " + Mid(Tr(0), p + 1);
      return AppendAndLeave("03");
    }
    s = Choose(PluralSubject == 0, "does not ", "do not ");
    Tr(0) = s + Tr(0);
    AppendCode("03");
    GiveUpNegation(n);
    return kLeave;
  }
  return kGoOn;
}
bool NegatedVerbs() { return PARLENTO_RUN_BLOCK(NegatedVerbsBody); }

}  // namespace parlento::stage06
