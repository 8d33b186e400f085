// Ninth stage, seventh run: the future "will be" before a translative
// ("tullaan valituksi": "will be chosen"), "some of" and "part of",
// hundreds and thousands after a numeral, "to be really", " of" dropped
// before a verb, verbs after "would like" and perfects after "do not",
// hyphened coordination with "ja", "'s" genitives, a verbal noun with its
// genitive object, an article before an adjective, and adverbs placed
// ("on myös": "is also"; "aina menee": "always goes").
#include "rules_fi_en/stage09/stage09.h"

#define PARLENTO_RULE_GROUP "fi-en.stage09.future"

namespace parlento::stage09 {
namespace {

constexpr const char* kAspectAdverbs = " now also often still really sometimes however ";

PARLENTO_BLOCK_TWICE
bool RulesOneToSixteenBody() {
  // 1: "valitaan" before "jäseneksi": "will be chosen".
  if (RULE("1", (BeginsWith(T(TI), "is ") || BeginsWith(T(TI), "are ")) && EndsInOneOf(S(SI), " aan \xE4\xE4n ", 3) &&
                    EndsWith(S(SI + 2), "ksi"))) {
    T(TI) = Replace(T(TI), "is ", "will be ");
    T(TI) = Replace(T(TI), "are ", "will be ");
  }
  // 2: "osa talon": "part of", "some of".
  if (Below(WordClass, 3) && RULE("2", Last("01") && WordClass < 3 && G(TI) > 0)) {
    if (Holds(LowerIs(T(TI - 2), "some"))) T(TI - 2) = "some of";
    if (Holds(LowerIs(T(TI - 2), "part"))) T(TI - 2) = "part of";
  }
  // 3: "5 tuhatta": "5 thousand", one slot.
  if (RULE("3", Last("05") && PendingWord == "" && G(TI) == 0 &&
                    InList(T(TI), " hundred thousand million billion ") && Tag(TI - 2) == "Nu")) {
    Merge();
    return kLeave;
  }
  // 4: "hyvin" before "to be ...": "to be really ...".
  if (GATED(Misses(-2) || WordBegins("to be "), "4", BeginsWith(T(TI), "to be ") && TI > 2 && T(TI - 2) == "well")) {
    T(TI - 2) = "";
    SetCode(TI - 2, "88");
    T(TI) = Replace(T(TI), "to be ", "to be really ");
  }
  // 5: a verb after "... of": the " of" goes.
  if (Above(WordClass, 2) && RULE("5", TI > 2 && WordClass > 2 && WordClass != 5 && EndsWith(T(TI - 2), " of"))) {
    T(TI - 2) = Replace(T(TI - 2), " of", "");
  }
  if (Is(WordClass, 3)) {
    // 6: "haluaisi lähteä": "would like to leave".
    if (RULE("6", NoNegation() && TI > 2 && WordClass == 3 && S(SI) == LookedUpForm && T(TI - 2) == "would like")) {
      T(TI) = "to " + T(TI);
      return Close("03");
    }
    // 7: "do not" before a perfect: "have not".
    if (GATED(ClassIs(3) && NumAbove(Tense, 1), "7", TI > 4 && WordClass == 3 && Tense > 1)) {
      if (Holds(T(TI - 4) == "do not")) T(TI - 4) = "have not";
      if (Holds(T(TI - 4) == "does not")) T(TI - 4) = "has not";
    }
  }
  // 8: a postposition after an absorbed noun: the noun is a noun again.
  if (GATED(NumBelow(PreviousWordClass, 3) && ClassIs(81) && CodesEnd("88"), "8", Last("88") && PreviousWordClass < 3 && WordClass == 81)) SetCode(TI - 2, "01");
  // 9: "Matin suuri": "Matti's big", one slot coded as a modifier.
  if (Is(WordClass, 5) &&
      RULE("9", Last("01") && WordClass == 5 && G(TI) > 0 && !Last("0301") && G(TI - 2) > 0)) {
    T(TI - 2) = T(TI - 2) + "'s" + JoiningBlank(T(TI - 1)) + T(TI);
    TI = TI - 2;
    SetCode(TI, "05");
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 10: "kauppa- ja teollisuus": the second part joins the first, and the
    // genitive flag moves with it.
    if (GATED(ClassBelow(3) && CodesEnd("01"), "10", Last("01") && SI > 4 && WordClass < 3)) {
      if (Holds(S(SI - 3) == "- " && S(SI - 2) == "ja")) {
        Merge();
        DropCodes();
      }
      if (Holds(G(TI + 2) > 0)) {
        G(TI + 2) = 0;
        G(TI) = 1;
      }
    }
    // 11: "kauppa- ja": "trade and", the conjunction taken in.
    if (RULE("11", WordClass < 3 && S(SI + 1) == "- " && S(SI + 2) == "ja" && PendingWord == "" && G(TI) == 0)) {
      T(TI) = T(TI) + " and";
      SI = SI + 2;
      return Close("01");
    }
    // 12: a genitive after "- ": one slot.
    if (RULE("12", Last("01") && WordClass < 3 && G(TI) > 0 && PendingWord == "" && S(SI - 3) == "- ")) {
      Merge();
      SetTag(TI, "g1");
      return kLeave;
    }
    // 13: a noun after " -": one slot, and goes on.
    if (RULE("13", Last("01") && WordClass < 3 && G(TI) == 0 && PendingWord == "" && S(SI - 1) == " -")) {
      Merge();
      DropCodes();
    }
    // 14: a noun after an auxiliary, a numeral and a comma: both absorbed.
    if (RULE("14", Last("9505") && WordClass < 3 && G(TI) == 0 && PendingWord == "" && T(TI - 1) == ", ")) {
      MidSet(H, TI - 4, 4, "8888");
    }
    // 15: "Matin talo": "Matti's house".
    if (RULE("15", Last("01") && WordClass < 3 && S(SI) == LookedUpForm && G(TI - 2) > 0)) {
      T(TI - 2) = T(TI - 2) + "'s";
      return Close("01");
    }
  }
  // 16: "talon rakentamisessa": "in building the house".
  if (RULE("16", Last("01") && PendingWord != "" && EndsWith(LookedUpForm, "minen") && G(TI - 2) > 0)) {
    T(TI - 2) = PendingWord + " " + T(TI) + " the " + T(TI - 2);
    TI = TI - 2;
    SetTag(TI, "  ");
    G(TI) = 0;
    SetCode(TI, "88");
    return kLeave;
  }
  return kGoOn;
}
bool RulesOneToSixteen() { return PARLENTO_RUN_BLOCK(RulesOneToSixteenBody); }

PARLENTO_BLOCK_TWICE
bool RulesSeventeenToThirtyFourBody() {
  Num p;
  Text article;
  Num before;
  // 17: a verb and a genitive noun before an adjective with a pending word:
  // the noun is absorbed.
  if (RULE("17", Last("0301") && WordClass == 5 && PendingWord != "" && G(TI - 2) > 0)) SetCode(TI - 2, "88");
  if (Is(WordClass, 3)) {
    // 18: "lapset leikkivät": a verb after a plural noun, as it is.
    if (RULE("18", Last("01") && WordClass == 3 && S(SI) == LookedUpForm && PluralSubject > 0 && Tense == 0 &&
                       PendingWord == "")) {
      return Close("03");
    }
    // 19: a verb after a verb and an absorbed word: "to go".
    if (RULE("19", Last("0388") && WordClass == 3 && S(SI) == LookedUpForm && Tense == 0 && PendingWord == "" &&
                       PluralFlag == 0)) {
      T(TI) = "to " + T(TI);
      return Close("03");
    }
  }
  if (Below(WordClass, 3)) {
    // 20: a noun after "would have done": "the ...".
    if (RULE("20", Last("03") && WordClass < 3 && G(TI) == 0 && PendingWord == "" && PreviousTense > 1 &&
                       Contains(T(TI - 2), "would"))) {
      ApplySourceCapitalisation();
      T(TI) = "the " + T(TI);
      return Close("88");
    }
    // 21: a noun before " -" after a noun and a verb.
    if (RULE("21", Last("0103") && WordClass < 3 && G(TI) == 0 && PendingWord == "" && S(SI + 1) == " -")) {
      return Finish("01");
    }
    // 22: "on tehnyt suuren työn": an article before the adjective.
    if (RULE("22", Last("950305") && WordClass < 3 && G(TI) == 0 && PendingWord == "" && PluralFlag == 0 &&
                       !Contains(T(TI - 2), " "))) {
      before = TI - 2;
      ChooseArticleForSlot(before, article);
      T(TI - 2) = article + " " + T(TI - 2);
    }
  }
  // 23: "Matin suuri": "the Matti's big".
  if (Is(WordClass, 5) && RULE("23", Last("01") && WordClass == 5 && G(TI) == 0 && PendingWord == "" &&
                                         !Contains(T(TI - 2), " ") && Tag(TI - 2) == "g1")) {
    T(TI - 2) = "the " + T(TI - 2) + "'s";
  }
  // 24: "nopeasti" after "to be ...": inside it ("to be quickly done").
  if (Is(WordClass, 5) && GATED(SourceMisses(0) || WordEnds("ly"), "24", TI > 2 && WordClass == 5 && EndsWith(S(SI), "sti") && EndsWith(T(TI), "ly"))) {
    if (Holds(BeginsWith(T(TI - 2), "to be "))) {
      T(TI - 2) = Replace(T(TI - 2), "to be ", "to be " + T(TI) + " ");
      TI = TI - 2;
      return kLeave;
    }
    return Close("05");
  }
  // 25: "suomalaisia ihmisiä": " people" goes.
  if (Below(WordClass, 3) && RULE("25", Last("01") && WordClass < 3 && G(TI) == 0 && PendingWord == "" &&
                                            EndsWith(T(TI - 2), " people") &&
                                            EndsInOneOf(S(SI - 2), " laisia l\xE4isi\xE4 ", 6))) {
    T(TI - 2) = Replace(T(TI - 2), " people", "");
  }
  // 26: "entistä suuremman": a comparative joins the adjective.
  if (Is(WordClass, 5) && RULE("26", Last("05") && WordClass == 5 && G(TI) == 0 && PendingWord == "" &&
                                         EndsInOneOf(S(SI - 2), " mmin mman mm\xE4n ", 4))) {
    Merge();
    return kLeave;
  }
  // 27: "Matti ja Liisa kuuluvat": "belong", as it is.
  if (GATED(Misses(-2) || WordIs("belong"), "27", Last("01") && T(TI) == "belong" && Contains(T(TI - 2), " and "))) return Close("88");
  // 28: "on myös" after a verb: the "is" phrase is a verb again.
  if (RULE("28", Last("88") && InList(T(TI), kAspectAdverbs) && PreviousWordClass == 3 && BeginsWith(T(TI - 2), "is "))) {
    SetCode(TI - 2, "03");
  }
  // 29: "is" two words back before a perfect: "has".
  if (Is(WordClass, 3) &&
      RULE("29", TI > 4 && WordClass == 3 && Tense > 1 && PendingWord == "" && Contains(T(TI - 4), " is "))) {
    T(TI - 4) = Replace(T(TI - 4), " is ", " has ");
  }
  // 30: "on myös": "is also"; "menee aina": "always goes".
  if (RULE("30", Last("03") && InList(T(TI), kAspectAdverbs))) {
    if (Holds(BeginsWith(T(TI - 2), "is "))) {
      T(TI - 2) = Replace(T(TI - 2), "is ", "is " + T(TI) + " ");
    } else {
      T(TI - 2) = T(TI) + JoiningBlank(T(TI - 1)) + T(TI - 2);
    }
    TI = TI - 2;
    return kLeave;
  }
  // 31: "noin 50": "about 50", one slot.
  if (RULE("31", Last("88") && Val(T(TI)) > 0 && G(TI) == 0 && PendingWord == "" &&
                     Contains(" " + T(TI - 2) + " ", " about "))) {
    Merge();
    SetCode(TI, "05");
    SetTag(TI, "Nu");
    return kLeave;
  }
  // 32: "In the house" as a gloss: the preposition in lower case.
  p = InStr(T(TI), " ");
  if (RULE("32", p > 0 && Contains(PrepositionList, " " + LCase(Left(T(TI), p))))) T(TI) = FirstLower(T(TI));
  // 33: "million ...": a numeral.
  if (GATED(WordBegins("million "), "33", BeginsWith(T(TI), "million ") && WordClass < 3)) WordClass = 5;
  // 34: "linjaa": "outline" as a verb, "line" after a genitive; a "p " tag
  // before is "pr".
  if (RULE("34", TI > 2)) {
    if (Holds(T(TI) == "line" && S(SI) == "linjaa" && T(TI - 2) != " ")) {
      T(TI) = "outline";
      WordClass = 3;
      PluralFlag = 1;
    }
    if (Holds(T(TI) == "align" && S(SI) == "linjaa" && G(TI - 2) > 0)) {
      T(TI) = "line";
      WordClass = 1;
    }
    if (Holds(Tag(TI - 2) == "p ")) SetTag(TI - 2, "pr");
  }
  return kGoOn;
}
bool RulesSeventeenToThirtyFour() { return PARLENTO_RUN_BLOCK(RulesSeventeenToThirtyFourBody); }

}  // namespace

bool FutureNumeralsAdverbPlacement() { return RulesOneToSixteen() || RulesSeventeenToThirtyFour(); }

}  // namespace parlento::stage09
