// The per-word step: English look-ups with a sense hint chosen from the
// neighbours, a number split off before a hyphen, Finnish hyphenated words,
// two skipped olla forms, word-specific translations and Finnish context
// readings.
#include "engine/per_word_rules.h"

#define PARLENTO_RULE_GROUP "perword.hints"

namespace parlento::perword {
namespace {

const Text kArticles = " a an the ";

const WordTable kWordsA("perword.hints", {
    // 4.1: "ovat" -- "are".
    {.name = "4.1", .key = Key::kWord, .word = "ovat", .emit = "are", .word_class = 95, .then = Then::kTail},
    // 4.2: "tue" -- "support".
    {.name = "4.2", .key = Key::kWord, .word = "tue", .emit = "support", .word_class = 3, .then = Then::kTail},
    // 4.3: "icon-alusta" -- "icon vessel", plural.
    {.name = "4.3", .key = Key::kWord, .word = "icon-alusta", .emit = "icon vessel", .word_class = 1,
     .flags = kPlural},
});

// A screen actor's given name and surname, as typed.
const Text kActorNames = " Keanu Reeves ";

}  // namespace

Then RunSenseHints() {
  auto& call = PerWordCalls;
  // 1: English words with a hint from their neighbours.
  if (RULE("1", EnFi() && WordHandled == 0)) {
    // 1.1: "in the" -- the noun sense; "to X to" -- the verb sense.
    if (RULE("1.1", CodesEndWith("90"))) {
      if (InList(S(SI + 2), kArticles)) {
        PreferNounSense = 1;
        LookUp(0, "");
      }
      if (S(SI - 2) == "to" && S(SI + 2) == "to") {
        PreferVerbSense = 1;
        LookUp(0, "");
      }
    }
    // 1.2: "to X the" -- the verb sense.
    if (RULE("1.2", CodesEndWith("90") && InList(S(SI + 2), kArticles) && WordHandled == 0)) {
      if (S(SI - 2) == "to") {
        PreferVerbSense = 1;
        LookUp(0, "");
        if (WordHandled == 0) call.StripAffixesOfUnknownWord();
      }
    }
    // 1.3: "in the town and X" -- the noun sense; also before a sign.
    if (RULE("1.3", CodesEndWith("9001") && WordHandled == 0)) {
      if (S(SI - 2) == "and") {
        PreferNounSense = 1;
        LookUp(0, "");
        if (WordHandled == 0) call.StripAffixesOfUnknownWord();
      }
      if (WordHandled == 0) {
        if (S(SI + 1) != " ") {
          PreferNounSense = 1;
          LookUp(0, "");
          if (WordHandled == 0) call.StripAffixesOfUnknownWord();
        }
      }
    }
    // 1.4: "can swim" -- the verb sense after a modal.
    if (WordHandled == 0) {
      if (SI > 2) {
        if (RULE("1.4", InList(S(SI - 2), " will must can could would should "))) {
          PreferVerbSense = 1;
          LookUp(0, "");
        }
      }
    }
    // 1.5: "Take the ..." opening the sentence -- the verb sense.
    if (RULE("1.5", S(SI + 2) != "" && WordHandled == 0 && TI == 0)) {
      if (InList(S(SI + 2), PrepositionList)) {
        PreferVerbSense = 1;
        LookUp(0, "");
      }
      if (InList(S(SI + 2), kArticles)) {
        PreferVerbSense = 1;
        LookUp(0, "");
      }
    }
    // 1.6: "help them" -- the verb sense before an object pronoun.
    if (RULE("1.6", S(SI + 2) != "" && WordHandled == 0 && InList(S(SI + 2), " me you us them him her it "))) {
      PreferVerbSense = 1;
      LookUp(0, "");
    }
    // 1.7: "5-year" -- "5" and a blank slot written, code "05"; "year" is
    //      the word from here on.
    //      Only a word with a hyphen is read: without one there is no
    //      text before it to read.
    Num p;
    p = InStr(CurrentWord, "-");
    if (p > 0) {
      if (RULE("1.7", Val(Left(CurrentWord, p - 1)) > 0)) {
        TI = TI + 1;
        T(TI) = Left(CurrentWord, p - 1);
        CurrentWord = Mid(CurrentWord, p + 1);
        AppendCode(Text("05"));
        TI = TI + 1;
        T(TI) = " ";
        S(SI) = CurrentWord;
      }
    }
    // 1.8: a word found by the hints goes through the tail.
    if (RULE("1.8", Found())) return Then::kTail;
  }
  // 2: "sosiaali-ala" -- the dictionary, then part by part.
  if (RULE("2", FiEn() && Contains(CurrentWord, "-") && WordHandled == 0)) {
    LookUp(0, "");
    if (WordHandled == 0) call.TranslateFinnishHyphenCompound();
    if (Found()) return Then::kTail;
  }
  // 3: "olivat menneet" -- the olla form is passed over.
  //    guarded: in Finnish only; an English text holds no olla form, and
  //    the word after it was lost ("olivax ont0y u" into Finnish lost
  //    "olivax", "oliva\xD0\xD0o ont\xD0" "0y u" the number's word).
  if (RULE("3.1", FiEn() && S(SI + 1) == " " && CurrentWord == "olivien")) {
    SI = SI + 2;
    TakeLoweredSourceWord();
    KeptWord = CurrentWord;
  }
  //    (A word holding a digit is no form of olla: "oliva9y" was lost.)
  if (RULE("3.2", FiEn() && S(SI + 1) == " " && Left(CurrentWord, 5) == "oliva" && !HoldsDigit(CurrentWord))) {
    SI = SI + 2;
    TakeLoweredSourceWord();
    KeptWord = CurrentWord;
  }
  Then then = kWordsA.Run();
  if (then != Then::kGoOn) return then;
  // 4.4: "vuonna 1990" -- "during the year 1990".
  if (RULE("4.4", CurrentWord == "vuonna" && S(SI + 1) == " " && Val(S(SI + 2)) > 0)) {
    Emit("during the year " + S(SI + 2), 8);
    SI = SI + 2;
    return Then::kEnd;
  }
  // 4.5: "Kaarina" -- a name, "her" for the subject.
  if (RULE("4.5", S(SI) == "Kaarina")) {
    Emit(LCase(S(SI)), 2);
    SubjectPossessive = "her";
    return Then::kTail;
  }
  // 4.6: "Yle" -- the broadcaster as typed.
  if (RULE("4.6", S(SI) == "Yle")) {
    Emit(S(SI), 2);
    return Then::kTail;
  }
  // 4.7: "tulevien 5" -- "coming 5", genitive.
  if (RULE("4.7", CurrentWord == "tulevien" && S(SI + 1) == " " && Val(S(SI + 2)) > 0)) {
    Emit("coming " + S(SI + 2), 5);
    SI = SI + 2;
    Genitive();
    return Then::kEnd;
  }
  // 4.8: "Keanu", "Reeves" -- the actor's names as typed.
  if (RULE("4.8", InList(S(SI), kActorNames))) {
    Emit(S(SI), 2);
    return Then::kEnd;
  }
  // 5: Finnish readings by context.
  if (RULE("5", FiEn() && WordHandled == 0)) {
    // 5.1: "avioliiton eroa" -- "separation" after a genitive.
    if (TI > 1) {
      if (RULE("5.1", CurrentWord == "eroa" && gen(TI - 1) > 0)) {
        Emit("separation", 1);
        WordDoneFlag = 1;
        return Then::kEnd;
      }
    }
    // 5.2: "tehdä mahdollista" -- "possible" after a verb.
    if (RULE("5.2", CurrentWord == "mahdollista" && PreviousWordClass == 3)) {
      Emit("possible", 5);
      return Then::kEnd;
    }
    // 5.3: "she osaa" -- through "-ta": "osata".
    if (TI > 2) {
      if (RULE("5.3", CharIn(Right(S(SI), 2), "aaää"_cp) && InList(T(TI - 1), " he she it "))) {
        LookUp(1, "ta");
        if (Found()) return Then::kEnd;
      }
    }
    // 5.4: "Uusi Seelanti" -- a capitalised word with the next word.
    if (RULE("5.4", S(SI + 1) == " " && BeginsWithCapital(S(SI)))) {
      CurrentWord = CurrentWord + " " + LCase(S(SI + 2));
      LookUp(0, "");
      if (Found()) {
        SI = SI + 2;
        PendingWord = "";
        return Then::kEnd;
      }
    }
    // 5.5: the word alone again.
    CurrentWord = KeptWord;
  }
  // 6: "etteivät" -- "that do not".
  if (RULE("6", CurrentWord == "etteivät"_cp)) {
    Emit("that do not", 8);
    return Then::kTail;
  }
  // 7: "talon toimia" -- "action" after a noun.
  if (RULE("7", CodesEndWith("01") && PreviousPendingWord == "" && CurrentWord == "toimia")) {
    Emit("action", 2);
    return Then::kEnd;
  }
  return Then::kGoOn;
}

}  // namespace parlento::perword
