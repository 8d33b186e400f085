// Final stage: further homographs ("kaihdin", "lives", "lakko", "by"), the
// perfect auxiliary "on", English do-support, "on ollut" in the plural, and
// a preposition whose gloss was a finished phrase put into a slot of its
// own before that phrase.
#include "rules_en_fi/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "en-fi.stage02.homographs"

namespace parlento::enfi02 {

namespace {

// The calendar words in lower case, made again only when the list changes.
const Text& LowerCalendarWords() {
  static Text source;
  static Text lower;
  if (!(source == CalendarWords).is_true()) {
    source = CalendarWords;
    lower = LCase(CalendarWords);
  }
  return lower;
}

}  // namespace

bool RunHomographs() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text& H = ClassHistory;

  // 1: "blind man": "kaihdin" before a noun is "sokea".
  if (GATED(ClassBelow(3) && CodesEnd("01"), "1", CodesEndWith("01") && WordClass < 3)) {
    if (RULE("1a", LCaseIs(T(TI - 2), "kaihdin"))) T(TI - 2) = "sokea";
  }
  // 2: "saved lives": "henki", plural.
  if (GATED(CodesEnd("03") && SourceIs("lives"), "2", CodesEndWith("03") && CasedSourceWord == "lives")) {
    T(TI) = "henki";
    WordClass = 1;
    PluralFlag = 1;
  }
  // 3: "pressure on": "to".
  if (GATED(SourceMisses(0) || SourceMisses(2) || SourceSlotIs(0, "pressure"), "3", S(SI) == "pressure" && S(SI + 2) == "on")) S(SI + 2) = "to";
  // 4: "tekeminen" before a preposition is a ready phrase.
  if (GATED(Misses(0) || SourceMisses(2) || WordEnds("minen"), "4", T(TI) != "ihminen" && Right(T(TI), 5) == "minen" && InList(S(SI + 2), PrepositionList))) {
    WordClass = 8;
  }
  // 5: "has" + a past verb: "on" is the perfect auxiliary.
  if (GATED(ClassIs(3) && Tense.value() > 0 && TI.value() > 2, "5", TI > 2 && WordClass == 3 && Tense > 0)) {
    if (RULE("5a", LCaseIn(S(SI - 2), " have has has ") && T(TI - 2) == "on")) {
      SetCode(TI - 2, "95");
      Tense = 2;
    }
  }
  // 6: "he" typed as "he" is "hän".
  if (GATED(SourceMisses(0) || WordIs("he"), "6", T(TI) == "he" && S(SI) == "he")) T(TI) = "hän"_w;
  // 7: "does" before a verb: emptied and absorbed.
  if (GATED(ClassIs(3) && TI.value() > 2, "7", TI > 2 && WordClass == 3)) {
    if (RULE("7a", LCaseIn(T(TI - 2), " tehdä do does did "_w))) {
      T(TI - 2) = "";
      SetCode(TI - 2, "88");
      Tense = 0;
    }
  }
  // 8: "talot ovat olleet" after a plural noun.
  if (GATED(Misses(0) || (CodesEnd("01") && WordIs("on ollut")), "8", CodesEndWith("01") && T(TI) == "on ollut")) {
    if (RULE("8a", tag(TI - 2) == "pl")) T(TI) = "ovat olleet";
  }
  // 9, 10: "strike" after a genitive or an adjective is a blow: "isku".
  if (GATED(Misses(0) || (CodesEnd("01") && WordIs("lakko")), "9", CodesEndWith("01") && T(TI) == "lakko")) {
    if (RULE("9a", Right(S(SI - 2), 2) == "'s")) T(TI) = "isku";
  }
  if (GATED(Misses(0) || (CodesEnd("05") && WordIs("lakko")), "10", CodesEndWith("05") && T(TI) == "lakko")) T(TI) = "isku";
  // 11: "by Monday": "ennen".
  if (GATED(SourceMisses(2) || WordIs("by"), "11", T(TI) == "by" && LCaseIn(S(SI + 2), LowerCalendarWords()))) {
    T(TI) = "ennen";
    WordClass = 8;
  }
  // 12: a preposition glossed as a finished phrase: the preposition in a
  // slot of its own, then the phrase.
  if (GATED(ClassIs(9), "12", LCaseIn(CasedSourceWord, PrepositionList) && WordClass == 9)) {
    if (RULE("12a", CodesEndWith("6101"))) {
      Text kept;
      kept = T(TI - 4);
      T(TI - 4) = T(TI - 2);
      T(TI - 2) = kept;
      MidSet(H, TI - 4, 4, "8888");
    }
    AppendCode("90");
    TI = TI + 1;
    T(TI) = " ";
    TI = TI + 1;
    T(TI) = T(TI - 2);
    T(TI - 2) = LCase(CasedSourceWord);
    WordClass = 27;
  }
  return kGoOn;
}

}  // namespace parlento::enfi02
