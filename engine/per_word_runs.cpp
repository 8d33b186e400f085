// The per-word step: runs of capitalised English words kept as names, fixed
// English word pairs, the English genitive mark, the first catch-alls (the
// Finnish analysis, the English pronouns), numbers, and Finnish special
// words.
#include "engine/per_word_rules.h"

#define PARLENTO_RULE_GROUP "perword.runs"

namespace parlento::perword {
namespace {

const WordTable kPairs("perword.runs", {
    // 3b: "I do" -- "teen"; "do" is taken in.
    {.name = "3b", .key = Key::kToken, .word = "I", .next = "do", .emit = "teen", .word_class = 8, .flags = kSwallow},
    // 3c: "or" -- "tai".
    {.name = "3c", .key = Key::kWord, .word = "or", .emit = "tai", .word_class = 8},
    // 3d: "and" -- "ja".
    {.name = "3d", .key = Key::kWord, .word = "and", .emit = "ja", .word_class = 8},
    // 3e: "Marin" -- a Finnish surname as typed.
    {.name = "3e", .key = Key::kToken, .word = "Marin", .word_class = 2, .flags = kEmitToken},
    // 3f: "for her" -- "hänelle".
    {.name = "3f", .key = Key::kWord, .word = "for", .next = "her", .emit = "hänelle", .word_class = 8,
     .flags = kSwallow},
    // 3g: "over its" -- "from"; "its" follows on its own.
    {.name = "3g", .key = Key::kWord, .word = "over", .next = "its", .emit = "from", .word_class = 90},
    // 3h: "will be" -- "tule"; "be" is taken in.
    {.name = "3h", .key = Key::kWord, .word = "will", .next = "be", .emit = "tule", .word_class = 95,
     .flags = kSwallow},
});

const WordTable kFinnishWords("perword.runs", {
    // 12c: "el" stays (a name part).
    {.name = "12c", .key = Key::kWord, .word = "el", .emit = "el", .word_class = 2},
    // 12d: "hoipu" -- "teeter".
    {.name = "12d", .key = Key::kWord, .word = "hoipu", .emit = "teeter", .word_class = 3},
    // 12e: "y-tunnusta" -- "business registration".
    {.name = "12e", .key = Key::kWord, .word = "y-tunnusta", .emit = "business registration", .word_class = 1},
    // 12f: "ppp" -- "PPP".
    {.name = "12f", .key = Key::kWord, .word = "ppp", .emit = "PPP", .word_class = 2},
});

const WordTable kFinnishWords2("perword.runs", {
    // 12h: "maksaa" -- "pay".
    {.name = "12h", .key = Key::kWord, .word = "maksaa", .emit = "pay", .word_class = 3, .then = Then::kTail},
    // 12i: "vajaa" -- "less than".
    {.name = "12i", .key = Key::kWord, .word = "vajaa", .emit = "less than", .word_class = 8, .then = Then::kTail},
    // 12j: "saavat" -- "get".
    {.name = "12j", .key = Key::kWord, .word = "saavat", .emit = "get", .word_class = 3, .then = Then::kTail},
    // 12k: "bidenin" -- "biden", genitive.
    {.name = "12k", .key = Key::kWord, .word = "bidenin", .emit = "biden", .word_class = 2, .flags = kGenitive},
    // 12l: "tuo mukaan" -- "brings along".
    {.name = "12l", .key = Key::kWord, .word = "tuo", .next = "mukaan", .emit = "brings along", .word_class = 8,
     .flags = kSwallow},
});

// Finnish names that also spell common words ("kari" a reef, "lahti" a
// bay, "susi" a wolf): kept as names only when capitalised.
const Text kNamesLikeWords = " Kari Lahti Susi ";

}  // namespace

Then RunNameRuns() {
  auto& call = PerWordCalls;
  // 1: "New York City" -- a capitalised word after one copied as typed is
  //    copied too.
  if (SI > 2) {
    if (RULE("1", EnFi() && BeginsWithCapital(S(SI)) && BeginsWithCapital(S(SI - 2)) && T(TI - 1) == S(SI - 2))) {
      if (WordHandled == 0) TI = TI + 1;
      WordHandled = 1;
      T(TI) = S(SI);
      WordClass = 2;
      return Then::kEnd;
    }
  }
  // 2: "New York" -- the first word looked up, else copied as a name.
  if (RULE("2", EnFi() && BeginsWithCapital(S(SI)) && BeginsWithCapital(S(SI + 2)))) {
    LookUp(0, "");
    if (Found()) return Then::kTail;
    Emit(S(SI), 2);
    return Then::kEnd;
  }
  // 3a: "ex-presidentillä" -- "former president" with "with" pending.
  if (RULE("3a", CurrentWord == "ex-presidentillä"_cp)) {
    Emit("former president", 1);
    PendingWord = "with";
    return Then::kEnd;
  }
  Then then = kPairs.Run();
  if (then != Then::kGoOn) return then;
  // 4: "John's" -- the genitive tag before the word's slot.
  if (RULE("4", TailIs(CurrentWord, 2, "'s"))) SetTag(TI, "g1");
  // 5: the word kept; no sense hint from here on.
  STEP("5");
  KeptWord = CurrentWord;
  PreferVerbSense = 0;
  PreferNounSense = 0;
  // 6: a given name already written goes through the tail.
  if (RULE("6", EnFi() && Found())) return Then::kTail;
  // 7: "taloissa" -- the Finnish analysis.
  if (RULE("7", FiEn() && WordHandled == 0)) call.AnalyseInflectedFinnishWord();
  if (RULE("7.2", FiEn() && Found())) return Then::kTail;
  // 8: "they", "their", "and" -- the English pronouns and coordinators.
  if (RULE("8", EnFi())) {
    call.TranslateEnglishPronoun(WordDoneFlag);
    if (WordDoneFlag == 2) return Then::kEnd;
    if (WordDoneFlag == 1) return Then::kTail;
  }
  // 9: "12 500 mm" -- a number, digit groups and "mm" joined: "12500mm".
  if (RULE("9", LastIsDigit(CurrentWord))) {
    Emit(S(SI), 5);
    if (RULE("9.2", S(SI + 1) == " " && LastIsDigit(S(SI + 2)) && ThousandsGroup(S(SI + 2)))) {
      T(TI) = T(TI) + S(SI + 2);
      SI = SI + 2;
    }
    if (RULE("9.3", S(SI + 2) == "mm")) {
      T(TI) = T(TI) + "mm";
      SI = SI + 2;
    }
    return Then::kEnd;
  }
  // 10: "Book of ..." opening the sentence -- the noun sense.
  if (RULE("10", EnFi() && S(SI + 1) == " " && WordHandled == 0)) {
    if (RULE("10.1", InList(S(SI + 2), PrepositionList) && TI == 0)) {
      NounHint();
      LookUp(0, "");
      if (Found()) return Then::kTail;
    }
    if (RULE("10.2", InList(S(SI + 2), " of ") && TI == 0)) {
      NounHint();
      LookUp(0, "");
      if (Found()) return Then::kTail;
    }
  }
  // 11: an English word written by now goes through the tail.
  if (RULE("11", EnFi() && Found())) return Then::kTail;
  // 12a: "al-assadin" -- "al-assad", genitive.
  if (RULE("12a", Left(CurrentWord, 3) == "al-" && TailIs(CurrentWord, 2, "in"))) {
    Emit(Left(CurrentWord, Len(CurrentWord) - 2), 2);
    Genitive();
    return Then::kEnd;
  }
  // 12b: "al-qaidan" -- "al-qaida", genitive.
  if (RULE("12b", Left(CurrentWord, 3) == "al-" && TailIs(CurrentWord, 1, "n"))) {
    Emit(Left(CurrentWord, Len(CurrentWord) - 1), 2);
    Genitive();
    return Then::kEnd;
  }
  then = kFinnishWords.Run();
  if (then != Then::kGoOn) return then;
  // 12g: "iso hirveä" -- "elk" after an adjective.
  if (RULE("12g", CurrentWord == "hirveä"_cp && PreviousWordClass == 5)) {
    Emit("elk", 1);
    return Then::kEnd;
  }
  then = kFinnishWords2.Run();
  if (then != Then::kGoOn) return then;
  // 12m: "Lahti" -- a name, not the bay.
  if (RULE("12m", InList(S(SI), kNamesLikeWords))) {
    Emit(S(SI), 2);
    return Then::kEnd;
  }
  // 12n: "vaikuttavat" -- "affect".
  if (RULE("12n", S(SI) == "vaikuttavat")) {
    Emit("affect", 3);
    return Then::kEnd;
  }
  return Then::kGoOn;
}

}  // namespace parlento::perword
