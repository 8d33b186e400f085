// Final stage: genitive joins ("John's house"), a participle before an
// adjective, the future auxiliary "tulla", the object of an -ing noun,
// plural verbs through the verb-phrase builder, names, "X of Y Z" at the
// end of a clause, two adjectives after a verb, and nouns in "'s".
#include "core/word_marks.h"
#include "rules_en_fi/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "en-fi.stage02.genitives"

namespace parlento::enfi02 {

bool RunGenitiveJoins() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text& H = ClassHistory;

  // 1: "Johnin" + "talo" after "John's": "Johnin talo".
  if (GATED(ClassBelow(3) && CodesEnd("01"), "1", CodesEndWith("01") && WordClass < 3)) {
    if (RULE("1a", Right(S(SI - 2), 2) == "'s")) {
      Paradigm(1, T(TI - 2));
      T(TI - 2) = FormOf(T(TI - 2), 1);
      T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
      TI = TI - 2;
      DropLastCode();
      SetTag(TI, "  ");
    }
  }
  // 2: a participle before an adjective: its active form ("tehnyt").
  if (GATED(ClassIs(5) && CodesEnd("03"), "2", !Contains(H, "95") && CodesEndWith("03") && WordClass == 5)) {
    if (RULE("2a", tag(TI - 2) == "pp")) {
      Conjugate(TI - 2, 4, "");
      SetTag(TI - 2, "  ");
    }
  }
  // 3: "tulla" + a present verb: the verb's stem in the slot of "tulla".
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && TI.value() > 2, "3", TI > 2 && WordClass == 3 && Tense == 0)) {
    if (RULE("3a", T(TI - 2) == "tulla")) {
      Conjugate(TI, 1, "");
      WordClass = 8;
      T(TI - 2) = T(TI);
      TI = TI - 2;
      DropLastCode();
    }
  }
  // 4: "reading books": "kirjojen lukeminen".
  if (GATED(ClassBelow(3) && CodesEnd("01"), "4", CodesEndWith("01") && WordClass < 3 && !CodesEndWith("6101"))) {
    if (RULE("4a", Right(PreviousLookedUpForm, 3) == "ing" && InList(Right(T(TI - 2), 5), " minen misen "))) {
      T(TI - 2) = Replace(T(TI - 2), "misen", "minen");
      Paradigm(1, T(TI));
      T(TI) = FormOf(T(TI), 1 + PluralFlag);
      T(TI - 2) = T(TI) + " " + T(TI - 2);
      TI = TI - 2;
      DropLastCode();
    }
  }
  // 5: where the clause codes stand.
  STEP("5");
  Num at90;
  Num at91;
  Num at61;
  Num at29;
  Num clause_sum;
  at90 = InStr(H, "90");
  at91 = InStr(H, "91");
  at61 = InStr(H, "61");
  at29 = InStr(H, "29");
  clause_sum = at90 + at91 + at61 + at29;
  // 6: a plural verb of a simple clause: the verb-phrase builder, "03".
  if (GATED(ClassIs(3) && PluralFlag.value() > 0, "6", clause_sum == 0 && WordClass == 3 && PluralFlag > 0)) {
    BuildFinnishVerbPhrase();
    AppendCode("03");
    SetTag(TI, "pl");
  }
  // 7: a name typed with a capital is written with one.
  if (GATED(ClassIs(2), "7", WordClass == 2 && BeginsWithCapital(CasedSourceWord))) CapitaliseFirst(T(TI));
  // 8: "roof of the house," after a noun: all in the slot of "talo".
  if (GATED(SourceMisses(1) || (ClassBelow(3) && CodesEnd("019101")), "8", CodesEndWith("019101") && WordClass < 3 && S(SI + 1) != " ")) {
    if (RULE("8a", BeginsWithCapital(CasedSourceWord))) CapitaliseFirst(T(TI));
    Paradigm(1, T(TI));
    T(TI) = FormOf(T(TI), 1 + PluralFlag);
    T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI) + " " + T(TI - 6);
    MidSet(H, TI - 6, 6, "888888");
    T(TI - 6) = "";
    T(TI - 4) = "";
    TI = TI - 2;
    return kLeave;
  }
  // 9: two adjectives after a verb: the first in the genitive plural.
  if (GATED(ClassIs(5) && CodesEnd("0305"), "9", CodesEndWith("0305") && WordClass == 5)) {
    Paradigm(1, T(TI - 2));
    T(TI - 2) = FormOf(T(TI - 2), 2);
    T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
    TI = TI - 2;
    DropLastCode();
  }
  // 10: "Mary's" after a noun in a plain clause: "Maryn", a genitive.
  if (GATED(ClassBelow(3) && CodesEnd("01"), "10", WordClass < 3 && CodesEndWith("01") && at90 == 0 && at91 == 0 && at61 == 0 &&
                     Right(CasedSourceWord, 2) == "'s")) {
    if (RULE("10a", BeginsWithCapital(CasedSourceWord))) CapitaliseFirst(T(TI));
    if (RULE("10b", T(TI - 1) != " ")) SetCode(TI - 2, "88");
    Paradigm(1, T(TI));
    T(TI) = FormOf(T(TI), 1 + PluralFlag);
    AppendCode("01");
    SetTag(TI, "g1");
    if (RULE("10c", S(SI + 1) == " ")) return kLeave;
  }
  return kGoOn;
}

}  // namespace parlento::enfi02
