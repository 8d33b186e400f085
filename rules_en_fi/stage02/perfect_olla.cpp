// Final stage: a verb after "olen" as a perfect, a negated going-to, "että"
// after a verb, "of" with an -ing verb as the elative verbal noun, a few
// word repairs, and "with" as the postposition "kanssa".
#include "rules_en_fi/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "en-fi.stage02.perfect"

namespace parlento::enfi02 {

bool RunPerfectWithOlla() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "olen" + a verb: a perfect; "meillä on" reads "olemme".
  if (GATED(ClassIs(3) && TI.value() > 2, "1", TI > 2 && WordClass == 3)) {
    if (RULE("1a", T(TI - 2) == "olen")) Tense = 2;
    if (RULE("1b", T(TI - 2) == "olet")) Tense = 2;
    if (RULE("1c", T(TI - 2) == "meillä on"_w)) {
      Tense = 2;
      T(TI - 2) = "olemme";
    }
  }
  // 2: "en ole" + "menossa" + a verb: "en", and "menossa" emptied.
  if (GATED(ClassIs(3) && TI.value() > 4, "2", TI > 4 && WordClass == 3)) {
    Text negation;
    negation = "";
    if (RULE("2a", T(TI - 2) == "menossa" && Left(T(TI - 4), 3) == "en ")) negation = "en";
    if (RULE("2b", T(TI - 2) == "menossa" && Left(T(TI - 4), 3) == "et ")) negation = "et";
    if (RULE("2c", T(TI - 2) == "menossa" && Left(T(TI - 4), 5) == "emme ")) negation = "emme";
    if (RULE("2d", negation != "")) {
      T(TI - 4) = negation;
      T(TI - 2) = "";
    }
  }
  // 3: "että" after a verb: "sitä".
  if (GATED(Misses(0) || (CodesEnd("03") && WordIs("ett\xE4")), "3", CodesEndWith("03") && T(TI) == "että"_w)) T(TI) = "sitä"_w;
  // 4: "of" + "testing": "testaamisesta".
  if (GATED(Misses(0) || (ClassIs(3) && IngFormFlag.value() > 0 && CodesEnd("0191")), "4", CodesEndWith("0191") && WordClass == 3 && IngFormFlag > 0 &&
                    InList(Right(T(TI), 4), " ttaa ttää "_w))) {
    T(TI) = Left(T(TI), Len(T(TI)) - 1) + "misest" + Right(T(TI), 1);
    WordClass = 61;
    SetCode(TI - 2, "88");
    T(TI - 2) = "";
  }
  // 5: "to see" after a preposition and a noun: "katsomassa".
  if (GATED(Misses(0) || (CodesEnd("9001") && WordIs("n\xE4keminen")), "5", CodesEndWith("9001") && T(TI) == "näkeminen"_w)) {
    T(TI) = "katsomassa";
    WordClass = 8;
  }
  // 6: a possessive before "of" is absorbed.
  if (GATED(SourceMisses(2) || (ClassBelow(3) && CodesEnd("98")), "6", CodesEndWith("98") && WordClass < 3 && S(SI + 2) == "of")) SetCode(TI - 2, "88");
  // 7: names are singular.
  if (GATED(ClassIs(2), "7", WordClass == 2)) PluralFlag = 0;
  // 8: "John's book of ...": a stop before the noun.
  if (GATED(SourceMisses(2) || (ClassBelow(3) && CodesEnd("01")), "8", CodesEndWith("01") && WordClass < 3 && S(SI + 2) == "of")) {
    if (RULE("8a", Right(S(SI - 2), 2) == "'s")) T(TI - 1) = ". ";
  }
  // 9: "in" + "Mary's": the name takes the slot of "in", the word before
  // it becomes a postposition.
  if (GATED(ClassBelow(3) && CodesEnd("0190"), "9", CodesEndWith("0190") && WordClass < 3 && Right(CasedSourceWord, 2) == "'s")) {
    if (RULE("9a", T(TI - 2) == "in")) {
      T(TI - 2) = T(TI);
      DropLastCode();
      TI = TI - 2;
      SetCode(TI - 2, "61");
      PluralFlag = 0;
    }
  }
  // 10: "with" before a capitalised word is a postposition.
  if (GATED(CodesEnd("90"), "10", CodesEndWith("90") && BeginsWithCapital(CasedSourceWord))) {
    if (RULE("10a", T(TI - 2) == "with")) SetCode(TI - 2, "61");
  }
  // 11: "with" coded as a postposition: "kanssa".
  if (GATED(CodesEnd("61"), "11", CodesEndWith("61"))) {
    if (RULE("11a", T(TI - 2) == "with")) T(TI - 2) = "kanssa";
  }
  return kGoOn;
}

}  // namespace parlento::enfi02
