// Final stage: possessor phrases ("the roof of my house" in the Finnish
// order "taloni katon"), "minulla on" before a verb as the perfect
// auxiliary, "puolue" as a festive party, the first word after an opening
// postposition, and "milloin" at the start of a statement as "kun".
#include "rules_en_fi/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "en-fi.stage02.possessors"

namespace parlento::enfi02 {

namespace {

struct Suffix {
  const char* pronoun;
  const char* suffix;  // "" for the third person: "ns" and the word's vowel
};
constexpr Suffix kPossessiveSuffixes[] = {
    {"minun", "ni"}, {"sinun", "si"}, {"meidän"_w, "mme"}, {"heidän"_w, ""}, {"hänen"_w, ""}, {"sen", ""},
};

struct Rewrite {
  const char* from;
  const char* to;
};
// "minulla on" before a verb: the first or second person of "olla".
constexpr Rewrite kHaveAsOlla[] = {
    {"minulla on", "olen"},
    {"sinulla on", "olet"},
    {"meillä on"_w, "olemme"},
};

// T(slot) rewritten by the first person's possession phrase it holds.
void RewriteHaveAsOlla(const Num& slot) {
  for (const Rewrite& row : kHaveAsOlla) {
    if (LCaseIs(T(slot), row.from)) T(slot) = row.to;
  }
}

}  // namespace

bool RunPossessorPhrases() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text& H = ClassHistory;

  // 1: "katto of minun talo" + a verb: "minun taloni katon".
  if (GATED(ClassAbove(2) && CodesEnd("01919801"), "1", CodesEndWith("01919801") && WordClass > 2)) {
    if (RULE("1a", tag(TI - 2) == "pl")) PluralFlag = 1;
    Paradigm(1, T(TI - 2));
    Text vowel;
    vowel = "ä"_w;
    if (Right(T(TI), 1) == "a") vowel = "a";
    T(TI - 2) = FormOf(T(TI - 2), 1 + PluralFlag);
    T(TI - 2) = Left(T(TI - 2), Len(T(TI - 2)) - 1);
    for (const Suffix& row : kPossessiveSuffixes) {
      if (T(TI - 4) == row.pronoun) {
        if (row.suffix[0] != '\0') {
          T(TI - 2) = T(TI - 2) + row.suffix;
        } else {
          T(TI - 2) = T(TI - 2) + "ns" + vowel;
        }
      }
    }
    Paradigm(1, T(TI - 8));
    T(TI - 2) = T(TI - 2) + " " + FormOf(T(TI - 8), 1 + PluralFlag);
    T(TI - 8) = "";
    T(TI - 6) = "";
    MidSet(H, TI - 8, 8, "88888888");
  }
  // 2, 3: "minulla on" + a verb: "olen", one or two slots back.
  if (GATED(ClassIs(3) && TI.value() > 2, "2", TI > 2 && WordClass == 3)) RewriteHaveAsOlla(TI - 2);
  if (GATED(ClassIs(3) && TI.value() > 4, "3", TI > 4 && WordClass == 3)) RewriteHaveAsOlla(TI - 4);
  // 4: "puolue" after a word in lower case is a party: "juhla".
  if (GATED(WordIs("puolue"), "4", T(TI) == "puolue" && TI > 2)) {
    if (RULE("4a", Left(S(SI - 2), 1) == LCase(Left(S(SI - 2), 1)))) T(TI) = "juhla";
  }
  // 5: after an opening postposition its word goes into lower case.
  if (GATED(TextIs(H, "61"), "5", H == "61")) T(TI - 2) = LCase(T(TI - 2));
  // 6: "When it rains, ...": "kun" and a comma after it.
  if (GATED(LastSourceMisses() || WordIs("milloin"), "6", T(TI) == "milloin" && TI == 1 && S(SourceTokenCount) != "?")) {
    T(TI) = "kun";
    S(SI + 1) = ", ";
  }
  return kGoOn;
}

}  // namespace parlento::enfi02
