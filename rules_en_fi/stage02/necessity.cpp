// Final stage: necessity ("I must go" gives "on mentävä"), genitive phrases
// joined, the simple past after "did", a comma where an article stood
// between two nouns, adessive pronouns after a verb as genitives, and
// word-specific repairs ("kuka", "around", "juosta", "hyökätä", "-ble for").
#include "core/word_marks.h"
#include "rules_en_fi/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "en-fi.stage02.necessity"

namespace parlento::enfi02 {

namespace {

struct Rewrite {
  const char* from;
  const char* to;
};
// An adessive pronoun after a verb: the genitive pronoun.
constexpr Rewrite kAdessivePronouns[] = {
    {"minulla", "minun"}, {"sinulla", "sinun"},   {"meillä"_w, "meidän"_w},
    {"heillä"_w, "heidän"_w}, {"hänellä"_w, "hänen"_w}, {"sillä"_w, "sen"},
};

}  // namespace

bool RunNecessity() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text& H = ClassHistory;

  // 1: "täytyä" + "mennä": "on mentävä".
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && TI.value() > 2, "1", TI > 2 && WordClass == 3 && Tense == 0 && PluralFlag == 0)) {
    if (RULE("1a", InStr("*täytyä*on pakko*oli pakko*"_w, "*" + T(TI - 2) + "*") > 0)) {
      Text rest;
      rest = "";
      Num blank;
      blank = InStr(T(TI), " ");
      if (blank > 0) {
        rest = Mid(T(TI), blank);
        T(TI) = Left(T(TI), blank - 1);
      }
      Paradigm(2, T(TI));
      Text ending;
      ending = "ävä"_w;
      if (Right(FormTable(3), 1) == "u") ending = "ava";
      FormTable(3) = Left(FormTable(3), Len(FormTable(3)) - 1);
      T(TI) = FormOf(T(TI), 3) + ending + rest;
      Text aux;
      aux = "on";
      if (Left(T(TI - 2), 4) == "oli ") aux = "oli";
      T(TI - 2) = aux;
      WordClass = 8;
    }
  }
  // 2: "talon" + "katto": "talon katto"; a plural noun in the plural.
  if (GATED(Misses(0) || (ClassBelow(3) && CodesEnd("01")), "2", CodesEndWith("01") && WordClass < 3 && gen(TI) == 0)) {
    if (RULE("2a", tag(TI - 2) == "g1" || tag(TI - 2) == "g2")) {
      if (RULE("2b", PluralFlag > 0)) {
        Paradigm(1, T(TI));
        T(TI) = FormOf(T(TI), 3);
      }
      Paradigm(1, T(TI - 2));
      Num k;
      k = 1;
      if (Right(T(TI - 2), 2) == "s'") k = 2;
      if (RULE("2c", k == 2 && FormTable(1) == FormTable(2) && InList(FormTable(2), " aan ään "_w))) {
        if (SlotRef<Text> ending = FormTable(2); ending.ptr()) MidSet(*ending.ptr(), 2, 1, "i");
      }
      T(TI - 2) = FormOf(T(TI - 2), k) + " " + T(TI);
      TI = TI - 2;
      gen(TI) = 0;
      SetTag(TI, "  ");
      DropLastCode();
      if (RULE("2d", PluralFlag > 0)) SetTag(TI, "pl");
    }
  }
  // 3: a genitive after a preposition joins the next word.
  if (GATED(CodesEnd("9001"), "3", CodesEndWith("9001"))) {
    if (RULE("3a", tag(TI - 2) == "g1" || tag(TI - 2) == "g2")) {
      Paradigm(1, T(TI - 2));
      Num k;
      k = 2;
      if (tag(TI - 2) == "g1") k = 1;
      if (RULE("3b", Right(T(TI - 2), 1) != "n")) T(TI - 2) = FormOf(T(TI - 2), k);
      T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
      TI = TI - 2;
      SetTag(TI, "  ");
      DropLastCode();
      gen(TI) = 0;
    }
  }
  // 4: "did" two words back: the simple past.
  if (GATED(LastSourceMisses() || SI.value() > 4, "4", SI > 4 && S(SourceTokenCount) != "?")) {
    if (RULE("4a", WordClass == 3 && S(SI - 4) == "did")) Tense = 1;
  }
  // 5: "a house, a car": a comma where the article stood, finished.
  if (GATED(ClassBelow(3) && CodesEnd("01"), "5", CodesEndWith("01") && WordClass < 3)) {
    if (RULE("5a", InList(S(SI - 2), " a an the "))) {
      AppendCode("01");
      T(TI - 1) = ", ";
      if (RULE("5b", PluralFlag > 0)) SetTag(TI, "pl");
      return kLeave;
    }
  }
  // 6: "ei ole" + a present verb: "ei".
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && TI.value() > 2, "6", TI > 2 && WordClass == 3 && Tense == 0)) {
    if (RULE("6a", Right(T(TI - 2), 6) == "ei ole")) T(TI - 2) = Replace(T(TI - 2), " ole", "");
  }
  // 7: "kuka" in a statement: the relative "joka".
  if (GATED(ClassIs(3) && TI.value() > 2, "7", TI > 2 && WordClass == 3)) {
    if (RULE("7a", S(SourceTokenCount) != "?" && T(TI - 2) == "kuka")) T(TI - 2) = "joka";
  }
  // 8: "around" + a number: "noin".
  if (GATED(SourceMisses(2) || LookedUpForm.str() == "around", "8", Val(S(SI + 2)) > 0 && LookedUpForm == "around")) {
    T(TI) = "noin";
    WordClass = 8;
  }
  // 9: "on oltava olla" + a past verb: "on pakko".
  if (GATED(ClassIs(3) && Tense.value() > 0 && TI.value() > 2, "9", TI > 2 && WordClass == 3 && Tense > 0)) {
    if (RULE("9a", T(TI - 2) == "on oltava olla")) {
      T(TI - 2) = "on pakko";
      Tense = 0;
    }
  }
  // 10-15: "minulla" after a verb: "minun".
  if (GATED(CodesEnd("03"), "10", CodesEndWith("03"))) {
    for (const Rewrite& row : kAdessivePronouns) {
      if (T(TI) == row.from) {
        STEP("10a");
        T(TI) = row.to;
        WordClass = 98;
      }
    }
  }
  // 16: "että" opening the sentence before a verb: "sitä".
  if (GATED(ClassIs(3) && NumIs(TI, 3), "16", TI == 3 && WordClass == 3)) {
    if (RULE("16a", LCase(T(1)) == "että"_w)) T(1) = "sitä"_w;
  }
  // 17: a noun modifier is a genitive noun.
  if (GATED(ClassIs(4), "17", WordClass == 4)) {
    SetTag(TI, "g1");
    WordClass = 1;
    gen(TI) = 1;
  }
  // 18: "to have" has a class of its own.
  if (GATED(WordIs("to have"), "18", T(TI) == "to have")) WordClass = 77;
  // 19: "run a business": "hoitaa".
  if (GATED(SourceMisses(2) || WordIs("juosta"), "19", T(TI) == "juosta" && InList(S(SI + 2), " a an the "))) T(TI) = "hoitaa";
  // 20: "on oltava" + a past verb: "is".
  if (GATED(ClassIs(3) && NumIs(Tense, 1) && CodesEnd("88"), "20", CodesEndWith("88") && WordClass == 3 && Tense == 1)) {
    if (RULE("20a", T(TI - 2) == "on oltava")) {
      T(TI - 2) = "is";
      SetCode(TI - 2, "37");
    }
  }
  // 21: a verbal noun from an -ing form after an auxiliary: an adjective.
  if (GATED(Misses(0) || (CodesEnd("95") && WordEnds("minen")), "21", CodesEndWith("95") && Right(CasedSourceWord, 3) == "ing" && Right(T(TI), 5) == "minen")) {
    WordClass = 5;
  }
  // 22: "ison" + a genitive "talon": "ison talon" in one slot.
  if (GATED(Misses(0) || (ClassBelow(3) && CodesEnd("05")), "22", CodesEndWith("05") && WordClass < 3 && gen(TI) > 0)) {
    if (RULE("22a", Right(T(TI - 2), 1) == "n")) {
      T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
      TI = TI - 2;
      DropLastCode();
      WordClass = 1;
      gen(TI) = 1;
      gen(TI + 2) = 0;
    }
  }
  // 23: an adjective before a genitive noun is a genitive noun.
  if (GATED(Misses(0) || (ClassBelow(3) && CodesEnd("05")), "23", CodesEndWith("05") && WordClass < 3 && gen(TI) > 0)) {
    SetCode(TI - 2, "01");
    SetTag(TI - 2, "g1");
  }
  // 24: an auxiliary and an adjective before a verb change places.
  if (GATED(ClassIs(3) && CodesEnd("9505"), "24", CodesEndWith("9505") && WordClass == 3)) {
    Text kept;
    kept = T(TI - 2);
    T(TI - 2) = T(TI - 4);
    T(TI - 4) = kept;
    MidSet(H, TI - 4, 4, "0595");
  }
  // 25: "hyökätä" + an object: "to" before the object.
  if (GATED(ClassBelow(3) && CodesEnd("03"), "25", CodesEndWith("03") && WordClass < 3)) {
    if (RULE("25a", T(TI - 2) == "hyökätä"_w)) {
      TI = TI + 1;
      T(TI) = " ";
      TI = TI + 1;
      T(TI) = T(TI - 2);
      T(TI - 2) = "to";
      AppendCode("90");
    }
  }
  // 26: "suitable for": "for" consumed, a postposition.
  if (GATED(SourceMisses(0) || SourceMisses(2) || (ClassIs(5) && SourceSlotIs(2, "for")), "26", WordClass == 5 && S(SI + 2) == "for" && Right(S(SI), 3) == "ble")) {
    SI = SI + 2;
    WordClass = 61;
  }
  // 27: a past verb after "ei ole", "... on" or "... oli": a perfect.
  if (GATED(ClassIs(3) && NumIs(Tense, 1) && CodesEnd("88"), "27", CodesEndWith("88") && WordClass == 3 && Tense == 1)) {
    if (RULE("27a", Left(T(TI - 2), 6) == "ei ole")) Tense = 2;
    if (RULE("27b", Right(T(TI - 2), 3) == " on")) Tense = 2;
    if (RULE("27c", Right(T(TI - 2), 4) == " oli")) Tense = 2;
  }
  return kGoOn;
}

}  // namespace parlento::enfi02
