// The per-word step: abbreviations, clock times after "kl", colloquial
// pronouns, digit groups, a closing parenthesis glued to a word, the slot
// layout, and the last attempts for a word still untranslated: a
// capitalised pair, Roman numerals, numbers, the Finnish hyphenated
// compounds and the Finnish analysis.
#include "engine/per_word_rules.h"

#define PARLENTO_RULE_GROUP "perword.last"

namespace parlento::perword {
namespace {

Tri LastDigit(const Text& s) { return Right(s, 1) != "" && CharIn(Right(s, 1), "0123456789"); }
Tri FirstDigit(const Text& s) { return Left(s, 1) != "" && CharIn(Left(s, 1), "0123456789"); }

// Abbreviations as typed.
const WordTable kAbbreviations("perword.last", {
    // 3.1: "KD" -- the party's name.
    {.name = "3.1", .key = Key::kToken, .word = "KD", .emit = "Christian Democrats", .word_class = 2},
    // 3.2: "HS" -- the newspaper's name.
    {.name = "3.2", .key = Key::kToken, .word = "HS", .emit = "Helsingin Sanomat", .word_class = 2},
    // 3.3 - 3.6: championships and records.
    {.name = "3.3", .key = Key::kToken, .word = "MM", .emit = "World championship", .word_class = 2},
    {.name = "3.4", .key = Key::kToken, .word = "SM", .emit = "Finnish championship", .word_class = 2},
    {.name = "3.5", .key = Key::kToken, .word = "ME", .emit = "World record", .word_class = 2},
    {.name = "3.6", .key = Key::kToken, .word = "SE", .emit = "Finnish record", .word_class = 2},
});

const WordTable kLastWordsA("perword.last", {
    // 16.3.1: "putinin" -- "Putin", genitive.
    {.name = "16.3.1", .key = Key::kWord, .word = "putinin", .emit = "Putin", .word_class = 2, .flags = kGenitive},
});

const WordTable kLastWordsB("perword.last", {
    // 16.3.3: "Naton" -- "NATO", genitive.
    {.name = "16.3.3", .key = Key::kToken, .word = "Naton", .emit = "NATO", .word_class = 2, .flags = kGenitive},
    // 16.3.4: "tämän" -- "this", genitive.
    {.name = "16.3.4", .key = Key::kWord, .word = "tämän", .emit = "this", .word_class = 5, .flags = kGenitive},
    // 16.3.5: "siirry" -- "transfer".
    {.name = "16.3.5", .key = Key::kWord, .word = "siirry", .emit = "transfer", .word_class = 3},
});

}  // namespace

Then RunLastAttempts() {
  auto& call = PerWordCalls;
  // 1: the word from the token, when nothing is written.
  if (RULE("1", WordHandled == 0)) {
    TakeLoweredSourceWord();
    KeptWord = CurrentWord;
  }
  // 2: "EU:n" typed in capitals -- "EU", genitive.
  if (RULE("2", TailIs(CurrentWord, 2, ":n") && WordHandled == 0)) {
    Text stem;
    stem = Left(CurrentWord, Len(CurrentWord) - 2);
    if (RULE("2.2", Left(S(SI), Len(stem)) == UCase(stem))) {
      Emit(UCase(stem), 2);
      Genitive();
      return Then::kEnd;
    }
  }
  Then then = kAbbreviations.Run();
  if (then != Then::kGoOn) return then;
  // 4: "von" -- "Von".
  if (RULE("4", CurrentWord == "von")) {
    Emit("Von", 1);
    return Then::kEnd;
  }
  // 5: "yle.fi", "example.com" -- web addresses as they are.
  if (RULE("5.1", TailIs(CurrentWord, 3, ".fi"))) {
    Emit(CurrentWord, 8);
    return Then::kEnd;
  }
  if (RULE("5.2", TailIs(CurrentWord, 4, ".com"))) {
    Emit(CurrentWord, 8);
    return Then::kEnd;
  }
  // 6: the subject's number and the word kept.
  STEP("6");
  SavedPluralSubject = PluralSubject;
  KeptWord = CurrentWord;
  // 7: "kl 9" -- "at 09:00".
  if (RULE("7", InList(CurrentWord, " kl kello ") && Val(S(SI + 2)) > 0 && LastDigit(S(SI + 2)))) {
    Text time;
    time = PadTime(S(SI + 2));
    WordHandled = 1;
    SI = SI + 2;
    TI = TI + 1;
    T(TI) = "at " + time;
    WordClass = 8;
    return Then::kEnd;
  }
  // 8: "mä", "sä" -- "minä", "sinä".
  if (RULE("8.1", CurrentWord == "mä"_cp)) {
    CurrentWord = "minä"_cp;
    S(SI) = "minä"_cp;
  }
  if (RULE("8.2", CurrentWord == "sä"_cp)) {
    CurrentWord = "sinä"_cp;
    S(SI) = "sinä"_cp;
  }
  // 9: "12,500" split at the comma -- the groups joined into "12500".
  //    Only across the comma: two numbers a blank apart stay apart ("klo
  //    2.39 1" lost both the time and its words).
  if (RULE("9", LastDigit(S(SI)) && FirstDigit(S(SI + 2)) && Trim(S(SI + 1)) != "")) {
    S(SI) = S(SI) + S(SI + 2);
    TakeLoweredSourceWord();
    SI = SI + 2;
  }
  // 10: "5:lla" -- "5" with "by" pending.
  if (RULE("10", Val(CurrentWord) > 0 && Right(S(SI), 4) == ":lla")) {
    TI = TI + 1;
    T(TI) = Left(CurrentWord, Len(CurrentWord) - 4);
    PendingWord = "by";
    WordHandled = 1;
    WordClass = 5;
    return Then::kEnd;
  }
  // 11: "se" -- "it".
  if (RULE("11", S(SI) == "se")) {
    Emit("it", 98);
    return Then::kTail;
  }
  // 12: "esimerkiksi)" -- the parenthesis moves into the separator.
  if (RULE("12", Len(CurrentWord) > 2 && TailIs(CurrentWord, 1, ")"))) {
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 1);
    S(SI + 1) = ") ";
    S(SI) = CurrentWord;
  }
  // 13: "Me" -- "we"; "Se" -- "it".
  if (RULE("13.1", S(SI) == "Me")) {
    Emit("we", 29);
    return Then::kTail;
  }
  if (RULE("13.2", S(SI) == "Se")) {
    Emit("it", 29);
    return Then::kTail;
  }
  // 14: "kello kymmeneltä" -- the clock-time handler.
  if (RULE("14", InList(CurrentWord, " kl kello "))) {
    call.TranslateFinnishClockTime();
    if (Found()) return Then::kEnd;
  }
  // 15: nothing written and the index on a word slot: a blank separator
  //     slot first, so the word lands on an odd slot.
  if (RULE("15", WordHandled == 0 && Num(TI.Int() % 2) != 0)) {
    TI = TI + 1;
    T(TI) = " ";
  }
  // 16: the last Finnish readings.
  if (RULE("16", FiEn() && WordHandled == 0)) {
    // 16.1: "Uusi Seelanti" -- a capitalised pair as one entry.
    if (RULE("16.1", S(SI + 1) == " " && BeginsWithCapital(S(SI)) && S(SI + 2) != "" &&
                         BeginsWithCapital(S(SI + 2)) && Val(S(SI + 2)) == 0)) {
      CurrentWord = CurrentWord + " " + LCase(S(SI + 2));
      LookUp(0, "");
      if (Found()) {
        SI = SI + 2;
        PendingWord = "";
        return Then::kEnd;
      }
      CurrentWord = KeptWord;
    }
    // 16.2: a stray English "the" is dropped.
    if (RULE("16.2", CurrentWord == "the" && S(SI + 1) == " ")) {
      SI = SI + 2;
      TakeLoweredSourceWord();
    }
    then = kLastWordsA.Run();
    if (then != Then::kGoOn) return then;
    // 16.3.2: "ent." -- read on as "entinen".
    if (RULE("16.3.2", CurrentWord == "ent")) {
      CurrentWord = "entinen";
      S(SI) = "entinen";
    }
    then = kLastWordsB.Run();
    if (then != Then::kGoOn) return then;
  }
  // 17: "SE" after a dropped "the" -- "Finnish Record".
  if (RULE("17", S(SI) == "SE")) {
    Emit("Finnish Record", 2);
    return Then::kEnd;
  }
  // 18: "iv" -- a Roman numeral as typed.
  if (RULE("18", InList(CurrentWord, " i ii iii iv v vi vii viii ix x "))) {
    Emit(S(SI), 2);
    return Then::kEnd;
  }
  // 19: nothing pending for a word not found.
  if (RULE("19", WordHandled == 0)) {
    PendingWord = "";
    TakeLoweredSourceWord();
  }
  if (Found()) return Then::kTail;
  // 20: "1990" -- a number.
  if (RULE("20", TailWithin(CurrentWord, 1, "01234567890"))) {
    Emit(CurrentWord, 5);
    return Then::kEnd;
  }
  // 21: the word kept.
  KeptWord = CurrentWord;
  // 22: "sosiaali-ala" -- the compound handler (once per word).
  if (RULE("22", Contains(CurrentWord, "-") && FiEn() && WordHandled == 0)) {
    call.TranslateFinnishHyphenCompound();
    if (Found()) return Then::kEnd;
  }
  // 23: "taloissa" -- the analysis; a verb goes on to the tail.
  if (RULE("23", FiEn() && WordHandled == 0)) {
    call.AnalyseInflectedFinnishWord();
    if (Found() && WordClass != 3) return Then::kEnd;
  }
  // 24: the common tail.
  return Then::kGoOn;
}

}  // namespace parlento::perword
