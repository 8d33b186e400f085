// ApplyWordSpecificRulesEnFi: word-by-word repairs of the English-to-Finnish
// chain. Homographs take the sense their context asks for ("strike" after
// a military word is "isku"), prepositions stay placeholders for the case
// rules ("at" as "on", "of" after a comma as "from"), Finnish words get the
// class the dictionary left out (postpositions 61, "oli" 95), and the
// source word's marks ("'s", a capital, a number word) reach the slot.
#include "core/dispatch.h"
#include "core/list_gate.h"
#include "rules_en_fi/gates.h"
#include "rules_en_fi/noun/noun.h"

#define PARLENTO_RULE_GROUP "en-fi.noun.words"

namespace parlento {

using namespace phrases;
using namespace enfi;

namespace {

// Set once a military word has been met; kept while the program runs.
Num MilitaryContextFlag = 0;

const Text kMilitaryWords = " military army soldier plane sota weapon bomb rocket drone ";
const Text kConcernWords = " concern concerns concerned concerning worry worries worried worring ";
core::ListGate military_words;
core::ListGate concern_words;

struct ClassRow {
  core::RuleSite site;
  const char* word;
  int word_class;
};

// 14-19, 34: Finnish words whose class the dictionary leaves wrong.
ClassRow kClassRows[] = {
    {{PARLENTO_RULE_GROUP, "14", __LINE__}, "oli", 95},
    {{PARLENTO_RULE_GROUP, "15", __LINE__}, "kesken", 61},
    {{PARLENTO_RULE_GROUP, "16", __LINE__}, "lopulla", 61},
    {{PARLENTO_RULE_GROUP, "17", __LINE__}, "ansiosta", 61},
    {{PARLENTO_RULE_GROUP, "18", __LINE__}, "tuloksena", 61},
    {{PARLENTO_RULE_GROUP, "19", __LINE__}, "yksi", 5},
};

// Rules 1 to 13.
bool RunFirstRules() {
  // 1: "of" after a comma or a sign: "from".
  if (SI > 1) {
    if (GATED(SourceMisses(-1) || WordIs("of"), "1", T(TI) == "of" && S(SI - 1) != " ")) T(TI) = "from";
  }
  // 2: "at": "on".
  if (GATED(WordIs("at"), "2", T(TI) == "at")) T(TI) = "on";
  // 3: "in Helsinki ja Turku" after a coordinated noun: the preposition
  //    absorbed, nothing more for this word.
  if (CodesEndWith("9001") && BeginsWithCapital(CasedSourceWord)) {
    if (RULE("3", EndsWith(T(TI - 2), " ja") && BeginsWithSmall(T(TI - 2)))) {
      SetCode(TI - 4, "88");
      T(TI - 4) = "";
      return true;
    }
  }
  // 4-6: "strike" after a military word.
  if (GATED(military_words.MayHold(LookedUpForm, kMilitaryWords), "4", InList(LookedUpForm, kMilitaryWords))) MilitaryContextFlag = 1;
  if (GATED(LookedUpForm.str() == "strike", "5", LookedUpForm == "strike" && MilitaryContextFlag > 0 && WordClass < 3)) T(TI) = "isku";
  if (GATED(LookedUpForm.str() == "strike", "6", LookedUpForm == "strike" && MilitaryContextFlag > 0 && WordClass == 3)) T(TI) = "iskeä"_w;
  // 7: "ovat": the auxiliary "are".
  if (GATED(WordIs("ovat"), "7", T(TI) == "ovat")) {
    T(TI) = "are";
    WordClass = 95;
  }
  // 8: a name before reads as a noun.
  if (GATED(CodesEnd("02"), "8", CodesEndWith("02"))) MidSet(ClassHistory, Len(ClassHistory), 1, "1");
  // 9: a perfect right after a noun: the simple past.
  if (GATED(ClassIs(3) && CodesEnd("01"), "9", CodesEndWith("01") && WordClass == 3 && Tense > 1)) Tense = 1;
  // 10: "he" as "he": "hän".
  if (GATED(SourceMisses(0) || WordIn({"he", "He", "hE", "HE"}), "10", LCaseIs(T(TI), "he") && LCaseIs(S(SI), "he"))) T(TI) = "hän"_w;
  // 11: "Dublin" untranslated: "Dubli", a genitive.
  if (GATED(Misses(0) || (ClassBelow(3) && WordEnds("in")), "11",
            LCase(T(TI)) == LCase(CasedSourceWord) && BeginsWithCapital(CasedSourceWord) &&
                     EndsWith(T(TI), "in") && WordClass < 3)) {
    T(TI) = Left(T(TI), Len(T(TI)) - 1);
    gen(TI) = 1;
  }
  // 12: "eu": "EU".
  if (GATED(WordIs("eu"), "12", T(TI) == "eu")) T(TI) = "EU";
  // 13: "tulee olemaan" before a past verb: "is", the perfect.
  if (CodesEndWith("88") && WordClass == 3 && Tense > 0) {
    if (RULE("13", T(TI - 2) == "tulee olemaan")) {
      T(TI - 2) = "is";
      SetCode(TI - 2, "95");
      Tense = 2;
    }
  }
  return false;
}

// Rules 14 to 36.
void RunMiddleRules() {
  for (ClassRow& row : kClassRows) {
    if (core::FireGated(row.site, WordIs(row.word), [&] { return T(TI) == row.word; })) WordClass = row.word_class;
  }
  // 20: "as" before a capitalised word: "kxn" (the post-edit makes it "kun").
  if (GATED(SourceMisses(2) || WordIs("as"), "20", T(TI) == "as" && BeginsWithCapital(S(SI + 2)))) {
    WordClass = 8;
    T(TI) = "kxn";
  }
  // 21: "paine on": "pressure to".
  if (GATED(SourceMisses(2) || WordIs("paine"), "21", T(TI) == "paine" && S(SI + 2) == "on")) S(SI + 2) = "to";
  // 22: "alussa" before a year: "1990 alussa".
  if (GATED(SourceMisses(2) || WordIs("alussa"), "22", Val(S(SI + 2)) > 0 && T(TI) == "alussa")) {
    T(TI) = S(SI + 2) + " alussa";
    WordClass = 8;
    SI = SI + 2;
  }
  // 23: "koskee about": "huolia".
  if (GATED(SourceMisses(2) || WordIs("koskee"), "23", T(TI) == "koskee" && S(SI + 2) == "about")) T(TI) = "huolia";
  // 24: "is" for the source "on": the preposition.
  if (GATED(Misses(0) || SourceIs("on"), "24", T(TI) == "is" && CasedSourceWord == "on")) {
    T(TI) = "on";
    WordClass = 90;
  }
  // 25: a complete local case before "of": a noun.
  if (GATED(Misses(0) || SourceMisses(2) || ClassIs(9), "25",
            InList(Right(T(TI), 3), " lla llä sta stä "_w) && S(SI + 2) == "of" && WordClass == 9)) {
    WordClass = 1;
  }
  // 26: "with" after a word: the postposition "kanssa".
  if (GATED(WordIs("with"), "26", T(TI) == "with" && TI > 2)) {
    WordClass = 61;
    T(TI) = "kanssa";
  }
  // 27: "a cap" of a house: "katto".
  if (SI > 2) {
    if (GATED(SourceMisses(-2) || WordIs("lakki"), "27", T(TI) == "lakki" && LCaseIn(S(SI - 2), " a the "))) T(TI) = "katto";
  }
  // 28: "olivat": an auxiliary.
  if (GATED(WordInList({"ovat", "oli", "olivat"}), "28", InList(T(TI), " ovat oli olivat "))) WordClass = 95;
  // 29: "even" before a number: "jopa".
  if (GATED(SourceMisses(2) || WordIs("tasainen"), "29", Val(S(SI + 2)) > 0 && T(TI) == "tasainen")) {
    T(TI) = "jopa";
    WordClass = 8;
  }
  // 30: "on" as "päällä": the preposition.
  if (GATED(SourceMisses(0) || WordIs("p\xE4\xE4ll\xE4"), "30", T(TI) == "päällä"_w && S(SI) == "on")) {
    T(TI) = "on";
    WordClass = 90;
  }
  // 31: "Bill": "lakiehdotus".
  if (GATED(SourceMisses(0) || WordIs("lasku"), "31", T(TI) == "lasku" && S(SI) == "Bill")) T(TI) = "lakiehdotus";
  // 32: "as": "kun".
  if (GATED(WordIs("as"), "32", T(TI) == "as")) {
    T(TI) = "kun";
    WordClass = 8;
  }
  // 33: "outside": "ulkona", a postposition.
  if (GATED(WordIs("ulkopuolinen"), "33", T(TI) == "ulkopuolinen")) {
    WordClass = 61;
    T(TI) = "ulkona";
  }
  // 34: "katsoen": a postposition.
  if (GATED(WordIs("katsoen"), "34", T(TI) == "katsoen")) WordClass = 61;
  // 35: "its": "sen".
  if (GATED(SourceSlotIs(0, "its"), "35", S(SI) == "its")) {
    T(TI) = "sen";
    WordClass = 98;
  }
  // 36: "by the end of": a postposition; "of" taken in.
  if (GATED(WordIs("loppuun menness\xE4"), "36", T(TI) == "loppuun mennessä"_w)) {
    WordClass = 61;
    if (RULE("36a", S(SI + 2) == "of")) SI = SI + 2;
  }
}

// Rules 37 to 63.
void RunLastRules() {
  if (GATED(ClassIs(3) && PluralFlag.value() > 0, "37", WordClass == 3 && PluralFlag > 0)) SetTag(TI, "pl");
  if (GATED(SourceSlotEnds(0, "'s"), "38", EndsWith(S(SI), "'s"))) {
    gen(TI) = 1;
    SetTag(TI, "g1");
  }
  if (GATED(ClassIs(5), "39", InList(CasedSourceWord, NumberWords) && WordClass == 5)) SetTag(TI, "Nu");
  // 40-41: "worried about": "from" for the case rules.
  if (GATED(SourceMisses(2) || (SourceSlotIs(2, "over") && concern_words.MayHold(CasedSourceWord, kConcernWords)), "40",
            InList(CasedSourceWord, kConcernWords) && S(SI + 2) == "over")) S(SI + 2) = "from";
  if (GATED(SourceMisses(2) || (SourceSlotIs(2, "about") && concern_words.MayHold(CasedSourceWord, kConcernWords)), "41",
            InList(CasedSourceWord, kConcernWords) && S(SI + 2) == "about")) S(SI + 2) = "from";
  if (GATED(Misses(0) || ClassIs(9), "42", !Contains(T(TI), " ") && WordClass == 9)) WordClass = 8;
  STEP("43");
  // 43a: "The dog will sleep.": when the names step has already moved past
  //      a "will" after the word, this slot is that of "will", not of the
  //      word; writing the word over it hid "will" from the verb after it,
  //      which was read as a noun and given its stem ("Koira nuku.").
  if (!RULE("43a", S(SI) == "will" && !LCaseIs(CasedSourceWord, "will"))) {
    S(SI) = CasedSourceWord;
    if (GATED(ClassBelow(3) && CapitalisedInSentence.value() > 0, "44", WordClass < 3 && CapitalisedInSentence > 0)) {
      S(SI) = UCase(Left(S(SI), 1)) + Mid(S(SI), 2);
    }
  }
  if (GATED(ClassIs(0), "45", WordClass == 0)) WordClass = 1;
  if (GATED(Misses(0) || (ClassIs(90) && WordIs("of")), "46", T(TI) == "of" && WordClass == 90)) WordClass = 91;
  // 47: "we will": "will" skipped.
  if (GATED(SourceSlotIs(2, "will"), "47", InList(TypedSourceWord, " i you we they he she it ") && S(SI + 2) == "will")) SI = SI + 2;
  // 48: "milloin" outside a question: "kun".
  if (GATED(LastSourceMisses() || WordIs("milloin"), "48", T(TI) == "milloin" && S(SourceTokenCount) != "?")) T(TI) = "kun";
  if (GATED(WordIs("ett\xE4"), "49", T(TI) == "että"_w && TI == 1)) T(TI) = "se";
  if (GATED(Misses(0) || TypedSourceWord.str() == "has", "50", T(TI) == "is" && TypedSourceWord == "has")) T(TI) = "has";
  if (GATED(Misses(0) || TypedSourceWord.str() == "has", "51", T(TI) == "are" && TypedSourceWord == "has")) T(TI) = "have";
  if (GATED(WordInList({"vastainen", "vastaisia"}), "52", InList(T(TI), " vastainen vastaisia "))) {
    T(TI) = "vasta";
    WordClass = 8;
  }
  if (GATED(WordIs("olisi"), "53", T(TI) == "olisi")) WordClass = 84;
  if (RULE("54", BeginsWithCapital(CasedSourceWord))) UpperFirst(TI);
  if (GATED(Misses(0) || (ClassIs(3) && NumIs(PluralFlag, 1)), "55",
            Contains("aaää"_w, Right(T(TI), 2)) && WordClass == 3 && PluralFlag == 1)) PluralFlag = 0;
  // (Guarded: a phrase the dictionary gave whole, its owner in it, is no
  // owner itself: "The doctor's office is upstairs." gives "L\xE4\xE4k\xE4rin
  // vastaanotto on ...", was "vastaanoton".)
  if (GATED(ClassBelow(3) && CasedSourceWord.str().ends_with("'s"), "56",
            EndsWith(CasedSourceWord, "'s") && WordClass < 3 && !Contains(LookedUpForm, "'s ")))
    gen(TI) = 1;
  if (GATED(Misses(0) || SourceIs("On"), "57", CasedSourceWord == "On" && T(TI) == "is")) {
    T(TI) = "on";
    WordClass = 3;
  }
  if (GATED(WordIs("se"), "58", LCaseIs(CasedSourceWord, "it's") && T(TI) == "se")) {
    T(TI) = "se on";
    WordClass = 8;
  }
  if (GATED(ClassBelow(3) && CasedSourceWord.str().ends_with("s'"), "59", EndsWith(CasedSourceWord, "s'") && WordClass < 3)) gen(TI) = 1;
  if (GATED(SourceMisses(2) || WordIs("ett\xE4"), "60", T(TI) == "että"_w && S(SI + 2) == "has")) T(TI) = "joka";
  if (GATED(ClassIs(3) && NumIs(Tense, 1), "61", Contains(ClassHistory, "95") && WordClass == 3 && Tense == 1)) Tense = 2;
  if (GATED(SourceMisses(0) || SourceSlotIs(2, "of"), "62", InList(S(SI), NumberWords) && S(SI + 2) == "of")) S(SI + 2) = "from";
  if (GATED(SourceMisses(0) || WordIs("yksi"), "63", T(TI) == "yksi" && S(SI) == "of")) {
    T(TI) = "from";
    WordClass = 90;
  }
}

const ResetHook reset_military([] { MilitaryContextFlag = 0; });

}  // namespace

void ApplyWordSpecificRulesEnFi() {
  core::Tolerant tolerant;
  // Opening steps: no tag, the class saved, a name read as a noun, the
  // modal code "av" as "95".
  STEP("open");
  SetTag(TI, "  ");
  SavedWordClass = WordClass;
  if (WordClass == 2) WordClass = 1;
  ClassHistory = Replace(ClassHistory, "av", "95");
  if (RunFirstRules()) return;
  RunMiddleRules();
  RunLastRules();
}

}  // namespace parlento
