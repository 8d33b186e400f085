// The last link of the Finnish-to-English chain: last noun-phrase repairs on
// the current target word and its left neighbour, then the finishing steps
// that place the pending English word in front, tag the word and append its
// class code.
#include "rules_fi_en/chain_end/chain_end.h"

#include "core/rules.h"
#include "core/word_marks.h"
#include "rules_fi_en/word_tests.h"

#define PARLENTO_RULE_GROUP "fi-en.chain-end"

namespace parlento {

void ApplyFiEnChainEnd() {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  ChainEndCalls& call = g_chain_end_calls;
  Text article;
  Num blank;

  // 1: "Virtasen" (capitalised genitive) + "auto" with "in" pending -- "in Virtanen's car".
  if (PendingWord != "" && WordClass < 3 && CodesEndWith("0301")) {
    if (RULE("1", tag(TI - 2) == "g1" && BeginsWithCapital(T(TI - 2)))) {
      call.apply_source_capitalisation();
      T(TI - 2) = PendingWord + " " + T(TI - 2) + "'s" + JoiningBlank(T(TI - 1)) + T(TI);
      TI = TI - 2;
      SetCode(TI, "01");
      SetTag(TI, "pr");
      gen(TI) = 0;
      return;
    }
  }
  // 2: "is" + noun + "tullut" (perfect in -ut/-yt) -- the auxiliary becomes "has".
  if (CodesEndWith("9501") && WordClass == 3 && Tense == 2 &&
      InList(Right(TypedSourceWord, 2), " ut yt ")) {
    if (RULE("2", T(TI - 4) == "is")) T(TI - 4) = "has";
  }
  // 3: "tunti kohden" -- "per hour"; the postposition's gloss is dropped.
  if (RULE("3", CodesEndWith("01") && T(TI) == "towards" && TypedSourceWord == "kohden")) {
    T(TI - 2) = "per " + T(TI - 2);
    TI = TI - 2;
    return;
  }
  // 4: "to be a teacher" after a genitive -- "to be teacher".
  if (CodesEndWith("01") && BeginsWith(T(TI), "to be a ")) {
    if (RULE("4", gen(TI - 2) > 0)) T(TI) = Replace(T(TI), "to be a ", "to be ");
  }
  // 5: "to be" + translative "opettajaksi" -- merged into the previous slot, "for" dropped.
  if (EndsWith(TypedSourceWord, "ksi") && PendingWord == "for" && WordClass < 3 && TI > 2) {
    if (RULE("5", BeginsWith(T(TI - 2), "to be "))) {
      if (PluralFlag > 0) call.make_s_form();
      T(TI - 2) = T(TI - 2) + T(TI - 1) + T(TI);
      TI = TI - 2;
      return;
    }
  }
  // 6: a gloss ending in " daddy" for a word in -isen loses it.
  if (RULE("6", EndsWith(T(TI), " daddy") && EndsWith(TypedSourceWord, "isen"))) {
    T(TI) = Replace(T(TI), " daddy", "");
  }
  // 7: a capitalised singular noun as the second word after a plural noun -- the first is absorbed.
  if (BeginsWithCapital(S(SI)) && PluralFlag == 0 && PluralSubject > 0 && PreviousWordClass < 3 &&
      WordClass < 3 && TI == 3) {
    if (RULE("7", gen(TI - 2) == 0)) SetCode(TI - 2, "88");
  }
  // 8: "in his house" before the word -- the possessive phrase is absorbed.
  if (TI > 2 && Contains(T(TI - 2), " ")) {
    if (RULE("8", InList(Left(T(TI - 2), InStr(T(TI - 2), " ") - 1),
                         " my your our their his her its "))) {
      SetCode(TI - 2, "88");
    }
  }
  // 9: "kovin" glossed "very" before a noun -- "hardest".
  if (WordClass < 3 && TI > 2 && SI > 2) {
    if (RULE("9", T(TI - 2) == "very" && S(SI - 2) == "kovin")) T(TI - 2) = "hardest";
  }
  // 10: "25" -- a numeral: code 05, tag "Nu" (not for "10-12").
  if (RULE("10", Val(T(TI)) > 0 && !EndsWith(T(TI), "old") && PendingWord == "" && gen(TI) == 0)) {
    AppendCode("05");
    if (InStr(T(TI), "-") == 0) SetTag(TI, "Nu");
    return;
  }
  // 11: "left without" -- a past participle verb.
  if (RULE("11", T(TI) == "left without")) {
    AppendCode("03");
    SetTag(TI, "pp");
    return;
  }
  // 12: "he" while the subject's possessive is "her" -- "she".
  if (RULE("12", fi_en::LowerIs(T(TI), "he") && SubjectPossessive == "her")) T(TI) = "she";
  // 13: "5" before an adjective -- the number gets the tag "Nu".
  if (CodesEndWith("05") && WordClass == 5 && PendingWord == "" && gen(TI) == 0) {
    if (RULE("13", Val(T(TI - 2)) > 0 && tag(TI - 2) == "  ")) SetTag(TI - 2, "Nu");
  }
  // 14: "50 cent" before a noun with a pending word -- absorbed.
  if (CodesEndWith("05") && WordClass < 3 && PendingWord != "") {
    if (RULE("14", EndsWith(T(TI - 2), " cent"))) SetCode(TI - 2, "88");
  }
  // 15: a genitive past participle after a noun -- an adjective.
  if (RULE("15", CodesEndWith("01") && WordClass == 3 && Tense == 3 && gen(TI) > 0)) {
    call.make_past_form();
    WordClass = 5;
    Tense = 0;
  }
  // 16: two genitives in a row after an adjective -- joined in one slot.
  if (CodesEndWith("05") && WordClass < 3 && gen(TI) > 0) {
    if (RULE("16", gen(TI - 2) > 0 && T(TI - 1) == " ")) {
      T(TI - 2) = T(TI - 2) + T(TI - 1) + T(TI);
      TI = TI - 2;
      DropCodes(1);
    }
  }
  // 17: a noun after an absorbed slot -- "in the house", coded 01.
  if (RULE("17", CodesEndWith("88") && WordClass < 3)) {
    call.apply_source_capitalisation();
    if (!BeginsWithCapital(S(SI))) {
      article = " the ";
    } else {
      article = " ";
    }
    if (PendingWord != "") {
      T(TI) = PendingWord + article + T(TI);
      SetTag(TI, "pr");
    } else if (gen(TI) > 0) {
      SetTag(TI, "g1");
    }
    AppendCode("01");
    return;
  }
  // 18: "about" + "from 5" -- "from about 5".
  if (CodesEndWith("05") && WordClass == 9 && BeginsWith(T(TI), "from ")) {
    if (RULE("18", T(TI - 2) == "about")) {
      T(TI - 2) = Replace(T(TI), "from ", "from about ");
      TI = TI - 2;
      PendingWord = "from";
      WordClass = 5;
      SetTag(TI, "pr");
      return;
    }
  }

  // F1: plural and past forms.
  STEP("F1");
  if (PluralFlag > 0) call.make_s_form();
  if (Tense > 0) {
    call.make_past_form();
    if (Tense == 1) SetTag(TI, "pt");
    if (Tense > 1) SetTag(TI, "pp");
  }
  // F2: the article between the pending word and the word.
  if (BeginsWithCapital(T(TI))) {
    article = " ";
  } else {
    article = " the ";
  }
  if (EndsWith(PendingWord, "being") || PendingWord == "to be" || PendingWord == "was" ||
      PendingWord == "would" || PendingWord == "would be" || PendingWord == "would have" ||
      PendingWord == "were" || Contains(PendingWord, " ") ||
      InList(PendingWord, " i you we they he she it my your our their his her its ") || WordClass == 3) {
    article = " ";
  }
  blank = InStr(PendingWord, " ");
  // F3: "in the house" + "in his" pending -- the preposition is not repeated.
  if (TI > 2 && blank > 0 && !CodesEndWith("03") && PendingWord != "to be") {
    if (RULE("F3", !BeginsWith(T(TI - 2), "to be ") && Left(T(TI - 2), blank) == Left(PendingWord, blank))) {
      T(TI - 2) = Mid(T(TI - 2), blank + 1);
      if (BeginsWith(T(TI - 2), "the ")) T(TI - 2) = Mid(T(TI - 2), 5);
      T(TI - 2) = PendingWord + " " + T(TI - 2);
      T(TI - 2) = T(TI - 2) + T(TI - 1) + T(TI);
      TI = TI - 2;
      return;
    }
  }
  // F4: abstract nouns in -uus/-yys take no article.
  if (RULE("F4", InList(Right(LookedUpForm, 3), " uus yys "))) article = " ";
  // F5: the pending word in front.
  if (PendingWord != "") {
    T(TI) = PendingWord + article + T(TI);
    SetTag(TI, "pr");
  }
  // F6: a genitive keeps its tag.
  if (gen(TI) > 0) SetTag(TI, "g1");
  // F7: the class code; a name (2) is coded as a noun.
  if (WordClass == 2) {
    AppendCode("01");
  } else {
    AppendCode(WordClass);
  }
}

}  // namespace parlento
