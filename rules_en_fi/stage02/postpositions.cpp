// Final stage: postposition phrases. The noun after a postposition takes
// the genitive and moves before it at the end of a clause ("with the
// dog." gives "koiran kanssa"), an adjective there takes the genitive, a
// possessive in -nsa joins the phrase, and an "of" after the noun keeps a
// slot of its own.
#include "rules_en_fi/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "en-fi.stage02.postpositions"

namespace parlento::enfi02 {

bool RunPostpositions() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text& H = ClassHistory;

  // 1: "kanssa" + "iso": "ison", a genitive; uninflected words stay.
  if (GATED(ClassIs(5) && CodesEnd("61"), "1", CodesEndWith("61") && WordClass == 5)) {
    Paradigm(1, T(TI));
    Num uninflected;
    uninflected = 0;
    if (InList(T(TI), " vain eri joskus seitsemän kahdeksan yhdeksän "_w)) uninflected = 1;
    if (RULE("1a", uninflected == 0)) {
      T(TI) = FormOf(T(TI), 1 + PluralFlag);
      WordClass = 1;
    }
    SetTag(TI, "g1");
    if (RULE("1b", S(SI + 1) == " ")) {
      AppendCode("01");
      return kLeave;
    }
  }
  // 2: "kanssa" + "koira" ending the sentence: "koiran kanssa".
  if (GATED(ClassBelow(3) && CodesEnd("61"), "2", CodesEndWith("61") && WordClass < 3 && SI + 1 >= SourceTokenCount)) {
    Paradigm(1, T(TI));
    T(TI - 2) = FormOf(T(TI), 1 + PluralFlag) + " " + T(TI - 2);
    TI = TI - 2;
    DropLastCode();
    WordClass = 8;
  }
  // 3: a noun after a postposition takes the genitive.
  if (GATED(ClassBelow(3) && CodesEnd("61"), "3", CodesEndWith("61") && WordClass < 3)) {
    Paradigm(1, T(TI));
    if (RULE("3a", tag(TI) != "g1")) T(TI) = FormOf(T(TI), 1 + PluralFlag);
  }
  // 4: "kanssa talon of" + "hänensä": all in the postposition's slot.
  if (GATED(Misses(0) || CodesEnd("610191"), "4", CodesEndWith("610191") && InList(Right(T(TI), 3), " nsa nsä "_w))) {
    T(TI - 6) = T(TI) + " " + T(TI - 4) + " " + T(TI - 6);
    H = Left(H, Len(H) - 6) + "88";
    TI = TI - 6;
    return kLeave;
  }
  // 5: a noun after a postposition before "of": "of" kept in a slot.
  if (GATED(SourceMisses(2) || (ClassBelow(3) && CodesEnd("61")), "5", CodesEndWith("61") && WordClass < 3 && S(SI + 2) == "of")) {
    Paradigm(1, T(TI));
    if (RULE("5a", PluralFlag > 0)) T(TI) = FormOf(T(TI), 4);
    AppendCode("0191");
    SI = SI + 2;
    TI = TI + 1;
    T(TI) = " ";
    TI = TI + 1;
    T(TI) = "of";
    return kLeave;
  }
  // 6: after an unusual separator the noun moves before the postposition.
  if (GATED(ClassBelow(3) && CodesEnd("6101"), "6", CodesEndWith("6101") && WordClass < 3)) {
    if (RULE("6a", T(TI - 1) != " " && T(TI - 1) != ", ")) {
      T(TI - 4) = T(TI - 2) + " " + T(TI - 4);
      T(TI - 2) = "";
      MidSet(H, TI - 4, 4, "8888");
    }
  }
  return kGoOn;
}

}  // namespace parlento::enfi02
