// Cleans the current target slot before a rule builds a phrase on it:
// "a house" becomes "house"; "to be a doctor" becomes "doctor" with "to be"
// pending; "in my the house" becomes "house" with "in my" pending; after
// "house in", "in the garden" makes the slot before "house,"; "twenty" and
// "five" join into "twenty five".
#include "core/rules.h"
#include "core/word_marks.h"
#include "english/finishing.h"

#define PARLENTO_RULE_GROUP "en.strip"

namespace parlento {
namespace {

const Text kPossessives = " my your our their his her its ";

}  // namespace

void StripArticleAndToBe() {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text before;
  Text first;

  // 1: "almost" before the word: an adjective-like genitive.
  // 1z: not "still" or "yet" of the adverb "viel\xE4" or "yh\xE4": "H\xE4n on viel\xE4
  //     kotona." -- "He is still at home" (rule 1 made "at the home").
  const bool still_adverb = (SourceIndex > 2).is_true() && LCaseIn(T(TI - 2), " still yet ").is_true() &&
                            LCaseIn(S(SourceIndex - 2), " viel\xE4 yh\xE4 ").is_true() && RULE("1z", Tri(true));
  if (!still_adverb && RULE("1", LCaseIn(T(TI - 2), " under below over almost different whole all last next still yet much many "))) {
    SetCode(TI - 2, "05");
    SetTag(TI - 2, "g1");
  }
  // 2: after an absorbed word: nothing to clean.
  // (The slot two back is read only when there is one.)
  if (RULE("2", TI > 2) && RULE("2a", !Contains(CasedSourceWord, "-") && !BeginsWith(T(TI - 2), "to be ") &&
                                          CodesEndWith("88"))) {
    return;
  }
  // 3 to 5: "a house", "an apple", "the house" lose the article.
  if (RULE("3", BeginsWith(T(TI), "a "))) return DropPrefix(TI, "a ");
  if (RULE("4", BeginsWith(T(TI), "an "))) return DropPrefix(TI, "an ");
  if (RULE("5", BeginsWith(T(TI), "the "))) return DropPrefix(TI, "the ");
  // 6: "to be a doctor" becomes "doctor", "to be" pending.
  if (RULE("6", BeginsWith(T(TI), "to be "))) {
    if (RULE("6a", BeginsWith(T(TI), "to be a "))) DropPrefix(TI, "to be a ");
    if (RULE("6b", BeginsWith(T(TI), "to be an "))) DropPrefix(TI, "to be an ");
    if (RULE("6c", BeginsWith(T(TI), "to be the "))) DropPrefix(TI, "to be the ");
    if (RULE("6d", BeginsWith(T(TI), "to be more "))) DropPrefix(TI, "to be ");
    if (RULE("6e", BeginsWith(T(TI), "to be "))) DropPrefix(TI, "to be ");
    if (RULE("6f", TI == 1)) return;
    PendingWord = "to be";
    return;
  }
  // 7: "big house": only one word or a prepositional phrase goes on.
  if (RULE("7", Contains(T(TI), " ") && !InList(FirstWordOf(T(TI)), PrepositionList))) return;
  // 8: "apple" after a numeral: "apples".
  // (The tag two back is read only after a numeral's code, so the first
  // word of a sentence is not made plural here.)
  if (CodesEndWith("05").is_true() && RULE("8", CodesEndWith("05") && tag(TI - 2) == "Nu")) {
    PluralFlag = 1;
    MakeSForm();
    PluralFlag = 0;
  }
  // 9: "with" pending before, "on the table" now: "on" in the slot before.
  if (RULE("9", PreviousPendingWord == "with" && BeginsWith(T(TI), "on ") && TI > 2)) {
    T(TI - 2) = Replace(T(TI - 2), "with ", "on ");
  }
  // 10: "talonsa" after a genitive noun: the genitive mark goes.
  if (RULE("10", CodesEndWith("01") && InList(Right(S(SI), 3), " nsa ns\xE4 "))) {
    if (RULE("10a", gen(TI - 2) > 0)) {
      SetTag(TI - 2, "  ");
      gen(TI - 2) = 0;
    }
  }
  if (RULE("11", TI > 2 && tag(TI - 2) == "  " && gen(TI - 2) > 0)) gen(TI - 2) = 0;
  // 12: a genitive before an absorbed word: a comma after it.
  if (RULE("12", CodesEndWith("88") && tag(TI - 2) == "g1")) {
    SetTag(TI - 2, "  ");
    T(TI - 1) = ", ";
  }
  // 13: "London" becomes "london".
  first = T(TI);
  MidSet(first, 1, 1, LCase(Left(first, 1)));
  T(TI) = first;
  if (RULE("14", BeginsWith(T(TI), "to have "))) return;
  // 15: a noun after a prepositional phrase: that phrase is absorbed.
  if (RULE("15", WordClass < 3 && PreviousWordClass == 81)) SetCode(TI - 2, "88");
  // 16: a capitalised noun after a capitalised genitive.
  if (RULE("16", CodesEndWith("01") && BeginsWithCapital(S(SI)))) {
    if (RULE("16a", BeginsWithSmall(T(TI - 2)) && gen(TI - 2) > 0)) SetCode(TI - 2, "88");
  }
  // 17: "in the garden": "in" pending.
  if (RULE("17", Contains(T(TI), " "))) PendingWord = LCase(FirstWordOf(T(TI)));
  // 18: the same preposition as the word before: finished as it stands.
  // (The source word two back is read only after a noun, so the first word
  // of a sentence is not finished here.)
  if (CodesEndWith("01").is_true() &&
      RULE("18", CodesEndWith("01") && PendingWord != "" && PreviousPendingWord == PendingWord &&
                     BeginsWithSmall(S(SI - 2)) && BeginsWithCapital(S(SI)))) {
    SetTag(TI, "pr");
    AppendCode("01");
    WordDoneFlag = 1;
    return;
  }
  // 19: "house in" before "in the garden": "house,".
  if (RULE("19", TI > 2 && !EndsWith(T(TI - 2), " by") && !EndsWith(T(TI - 2), " of") &&
                     !CodesEndWith("03"))) {
    for (int n = 3; n <= 5; ++n) {
      if (RULE("19abc", T(TI - 2) != "about" && Contains(PrepositionList, Right(T(TI - 2), n) + " "))) {
        T(TI - 2) = Left(T(TI - 2), Len(T(TI - 2)) - n) + ",";
      }
    }
    if (RULE("19d", EndsWith(T(TI - 2), "interest"))) T(TI - 2) = T(TI - 2) + ",";
  }
  // 20: the preposition leaves the slot.
  T(TI) = AfterFirstBlank(T(TI));
  // 21: "from twenty" after "ten": "out of twenty".
  // (The slot two back is read only after a numeral.)
  if (RULE("21", CodesEndWith("05")) && RULE("21a", PendingWord == "from" && InList(T(TI), NumberWords) &&
                                                      InList(T(TI - 2), NumberWords))) {
    T(TI) = "out of " + T(TI);
    PendingWord = "";
    WordClass = 5;
    return;
  }
  // 22: "badly" before: a genitive-like modifier.
  if (RULE("22", CodesEndWith("05") && InList(T(TI - 2), " badly much really extremely "))) {
    gen(TI - 2) = 1;
    SetTag(TI - 2, "g1");
  }
  // 23: "my house": "my" joins the pending word.
  if (RULE("23", Contains(T(TI), " ") && InList(FirstWordOf(T(TI)), kPossessives))) {
    before = PendingWord;
    PendingWord = PendingWord + " " + FirstWordOf(T(TI));
    T(TI) = AfterFirstBlank(T(TI));
    if (RULE("23b", TI > 2 && Contains(T(TI - 2), " ") && FirstWordOf(T(TI - 2)) == before)) {
      T(TI - 2) = AfterFirstBlank(T(TI - 2));
      gen(TI - 2) = 1;
      SetTag(TI - 2, "g1");
    }
  }
  // 24: "the house" left after the preposition: "house".
  if (RULE("24", Contains(T(TI), " ") && InList(FirstWordOf(T(TI)), " a an the "))) {
    T(TI) = AfterFirstBlank(T(TI));
  }
  if (RULE("25", PendingWord != "" && TI > 2 && LCaseIn(T(TI - 2), " extemely completely "))) {
    gen(TI - 2) = 1;
    SetTag(TI - 2, "g1");
  }
  // 26: "about" before a number: "about five" in one slot.
  if (RULE("26", CodesEndWith("05")) && RULE("26a", LCaseIn(T(TI - 2), " under over about almost nearly "))) {
    T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
    TI = TI - 2;
    SetTag(TI, "Nu");
    return;
  }
  // 27: a genitive between a verb and this word is absorbed (the slots
  // before are read only when the codes show them).
  if (RULE("27", CodesEndWith("0301")) &&
      RULE("27a", InList(PendingWord, PrepositionList) && !Contains(T(TI - 4), " ") &&
                      tag(TI - 2) == "g1" && EndsWith(CasedSourceWord, "n"))) {
    SetCode(TI - 2, "88");
  }
  // 28: an empty slot before takes the word.
  // (The slot two back is read only when there is one, so the first word
  // of a sentence keeps its slot.)
  if (TI.value() > 2 && RULE("28", PendingWord != "" && TI > 2 && Trim(T(TI - 2)) == "" &&
                                       !Contains(CasedSourceWord, "-"))) {
    T(TI - 2) = T(TI);
    TI = TI - 2;
    return;
  }
  // 29: a noun after a genitive joins it under one preposition.
  // (Read only when the codes show the slots before, so the first word of a
  // sentence keeps its slot.)
  if (CodesEndWith("0301").is_true() &&
      RULE("29", CodesEndWith("0301") && PendingWord != "" && InList(PendingWord, PrepositionList) &&
                     !InList(Right(S(SI), 3), CaseEndingList) && tag(TI - 2) == "g1")) {
    T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
    TI = TI - 2;
    gen(TI) = 0;
    SetTag(TI, "  ");
    DropCodes();
  }
  if (RULE("30", PendingWord == "from" && TI > 2 && Contains(T(TI - 2), " of the "))) PendingWord = "";
  // 31: a noun, singular; a number word is class 5.
  WordClass = 1;
  PluralFlag = 0;
  if (RULE("31", InList(T(TI), NumberWords))) WordClass = 5;
  // 32: the word after a number word: "houses".
  if (RULE("32", SI == NumeralNextSourceIndex)) {
    PluralFlag = 1;
    MakeSForm();
  }
  // 33: remember where the word after this number word stands.
  NumeralNextSourceIndex = 0;
  if (RULE("33", InList(T(TI), NumberWords))) NumeralNextSourceIndex = SI + 2;
  // 34: "twenty" and "five" join: "twenty five".
  if (RULE("34", !CodesEndWith("05"))) return;
  if (RULE("34a", InList(T(TI), NumberWords) && tag(TI - 2) == "Nu")) {
    T(TI - 2) = T(TI - 2) + T(TI - 1) + T(TI);
    TI = TI - 2;
    DropCodes();
    SetTag(TI, "  ");
  }
}

}  // namespace parlento
