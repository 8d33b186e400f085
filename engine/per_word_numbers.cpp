// The per-word step: numbers with Finnish case endings after a colon,
// numbers in digit groups, clock times after "kello", postpositions that
// may form an entry with the next word, word-specific translations, a -vat
// verb after "ja" and the plain look-up.
#include "engine/per_word_rules.h"

#define PARLENTO_RULE_GROUP "perword.numbers"

namespace parlento::perword {
namespace {

// The last / first character is one of the ten digits (an empty text has
// none).
Tri LastDigit(const Text& s) { return Right(s, 1) != "" && CharIn(Right(s, 1), "0123456789"); }
Tri FirstDigit(const Text& s) { return Left(s, 1) != "" && CharIn(Left(s, 1), "0123456789"); }

// Illatives after a colon: "EU:aan" -- "eu" with "to" pending (UTF-8 here:
// rule 10 converts them).
const char* const kIllatives[] = {":een", ":aan", ":ään"};

const WordTable kNamesA("perword.numbers", {
    // 14.5: "kim Jong-un" -- "Kim Jong-un".
    {.name = "14.5", .key = Key::kWord, .word = "kim", .next = "Jong-un", .emit = "Kim Jong-un", .word_class = 2,
     .flags = kSwallow},
    // 14.6: "päivät" -- "day", plural.
    {.name = "14.6", .key = Key::kWord, .word = "päivät", .emit = "day", .word_class = 1, .flags = kPlural},
    // 14.7: "kela" -- "KELA".
    {.name = "14.7", .key = Key::kWord, .word = "kela", .word_class = 2, .flags = kEmitUpper},
    // 14.8: "xi" -- a family name.
    {.name = "14.8", .key = Key::kWord, .word = "xi", .word_class = 2, .flags = kEmitWord},
    // 14.9: "xin" -- the family name's genitive.
    {.name = "14.9", .key = Key::kWord, .word = "xin", .emit = "xi", .word_class = 4},
    // 14.10: "jinpingin" -- "jinping", genitive.
    {.name = "14.10", .key = Key::kWord, .word = "jinpingin", .emit = "jinping", .word_class = 2, .flags = kGenitive},
});

}  // namespace

Then RunNumbersAndTimes() {
  // 1: "2:s kerros" -- "2" and a blank slot, code "88"; the next word is
  //    left to the driver. "2:s" at the end -- "2".
  if (RULE("1", TailIs(CurrentWord, 2, ":s") && FirstDigit(CurrentWord))) {
    WordHandled = 1;
    TI = TI + 1;
    T(TI) = Left(CurrentWord, Len(CurrentWord) - 2);
    WordClass = 8;
    if (RULE("1.2", S(SI + 1) == " ")) {
      WordHandled = 0;
      TI = TI + 1;
      T(TI) = " ";
      SI = SI + 2;
      AppendCode(Text("88"));
      TakeLoweredSourceWord();
      // The word as typed is the next word's too: the copy of an unknown
      // word as typed wrote the ordinal again in its place ("01:s s" gave
      // "01 01:s").
      CasedSourceWord = S(SI);
    }
    return Then::kEnd;
  }
  // 2: "talon uhkaa" -- "threat" after a genitive noun. The code "01"
  //    says a word stands before this one.
  if (CodesEndWith("01")) {
    if (RULE("2", CurrentWord == "uhkaa" && gen(TI - 1) > 0)) {
      Emit("threat", 1);
      return Then::kEnd;
    }
  }
  // 3: an English word written by now goes through the tail.
  if (RULE("3", EnFi() && Found())) return Then::kTail;
  // 4: "10 000" -- one slot of two digit groups.
  if (RULE("4", LastDigit(CurrentWord) && S(SI + 1) == " " && LastDigit(S(SI + 2)))) {
    WordHandled = 1;
    WordClass = 5;
    TI = TI + 1;
    SI = SI + 2;
    T(TI) = CurrentWord + " " + S(SI);
    return Then::kEnd;
  }
  // 5: "1 000 000" -- a third group joins the number before it; the next
  //    word is the word from here on. Only across a blank: "1999, 2000"
  //    keeps its comma.
  if (TI > 2) {
    if (RULE("5", LastDigit(CurrentWord) && LastDigit(T(TI - 1)) && S(SI - 1) == " ")) {
      T(TI - 1) = T(TI - 1) + " " + CurrentWord;
      SI = SI + 2;
      TakeLoweredSourceWord();
    }
  }
  // 6: "5û10" -- the range mark becomes a hyphen in the word and the token.
  Num p;
  p = InStr(CurrentWord, RangeMark);
  if (RULE("6", p > 0)) {
    MidSet(CurrentWord, p, 1, "-");
    Text token;
    token = S(SI);
    MidSet(token, p, 1, "-");
    S(SI) = token;
  }
  // 7: the word kept.
  KeptWord = CurrentWord;
  // 8: "kello kolmelta" -- "kello" is passed over.
  if (RULE("8.1", CurrentWord == "kello" && Right(S(SI + 2), 3) == "lta")) {
    SI = SI + 2;
    TakeLoweredSourceWord();
  }
  if (RULE("8.2", CurrentWord == "kello" && Right(S(SI + 2), 3) == "ltä"_cp)) {
    SI = SI + 2;
    TakeLoweredSourceWord();
  }
  // 9: "kello 9" -- "at 09:00"; "kello 14:een" -- "to 14:00".
  if (RULE("9", CurrentWord == "kello" && FirstDigit(S(SI + 2)))) {
    PendingWord = "at";
    SI = SI + 2;
    if (RULE("9.2", Right(S(SI), 2) == ":n")) {
      S(SI) = Replace(S(SI), ":n", "");
      PendingWord = "at";
    }
    if (RULE("9.3", Right(S(SI), 4) == ":een")) {
      S(SI) = Replace(S(SI), ":een", "");
      PendingWord = "to";
    }
    CurrentWord = PadTime(LCase(S(SI)));
    if (RULE("9.5", S(SI + 2) == "aikaan")) S(SI + 2) = "";
    WordHandled = 1;
    TI = TI + 1;
    T(TI) = PendingWord + " " + CurrentWord;
    WordClass = 8;
    return Then::kEnd;
  }
  // 10: "EU:aan" -- "eu" with "to" pending.
  for (const char* ending : kIllatives) {
    if (RULE("10", Right(CurrentWord, 4) == Cp(ending))) {
      Emit(Left(CurrentWord, Len(CurrentWord) - 4), 1);
      PendingWord = "to";
      return Then::kEnd;
    }
  }
  // 11: "kello yhdeksän:n" -- "at" and the time.
  if (RULE("11", CurrentWord == "kello" && Right(S(SI + 2), 2) == ":n")) {
    CurrentWord = S(SI + 2);
    SI = SI + 2;
    CurrentWord = Replace(CurrentWord, ":n", "");
    CurrentWord = PadTime(CurrentWord);
    WordHandled = 1;
    TI = TI + 1;
    T(TI) = "at " + CurrentWord;
    WordClass = 8;
    return Then::kEnd;
  }
  // 12: "ennen kaikkea" -- a postposition with the next word as one entry,
  //     else alone as a prepositional phrase.
  if (RULE("12", InList(CurrentWord, PostpositionList))) {
    KeptWord = CurrentWord;
    if (S(SI + 1) == " ") {
      CurrentWord = CurrentWord + " " + LCase(S(SI + 2));
      LookUp(0, "");
    }
    if (Found()) {
      SI = SI + 2;
      return Then::kEnd;
    }
    CurrentWord = KeptWord;
    LookUp(0, "");
    if (Found()) {
      WordClass = 81;
      return Then::kEnd;
    }
  }
  // 13: "lapset leikkivät" after a noun -- "leikkiä".
  if (RULE("13", FiEn() && CodesEndWith("01") && TailIn(CurrentWord, 3, " vat vät "_cp) && WordHandled == 0 &&
                     PluralSubject > 0)) {
    LookUp(3, "a");
    if (Found()) return Then::kTail;
  }
  // 14.1: "mm." -- "for instance"; the full stop is dropped.
  if (RULE("14.1", CurrentWord == "mm")) {
    Emit("for instance", 8);
    S(SI + 1) = " ";
    return Then::kEnd;
  }
  // 14.2: "saa" found -- read on as "saada", plural.
  if (RULE("14.2", CurrentWord == "saa" && Found())) {
    CurrentWord = "saada";
    S(SI) = "saada";
    PluralFlag = 1;
  }
  // 14.3: "talon maksaa" after a genitive -- without the last letter.
  if (CodesEndWith("01")) {
    if (RULE("14.3", TailWithin(CurrentWord, 2, "aaää"_cp) && gen(TI - 1) > 0)) {
      LookUp(1, "");
      if (Found()) return Then::kTail;
    }
  }
  // 14.4: "tuuli Virtanen" -- a given name, not the wind.
  if (RULE("14.4", CurrentWord == "tuuli" && BeginsWithCapital(S(SI + 2)))) {
    Emit(CurrentWord, 2);
    return Then::kEnd;
  }
  Then then = kNamesA.Run();
  if (then != Then::kGoOn) return then;
  // 14.11: "vei" -- "take", perfect.
  if (RULE("14.11", CurrentWord == "vei")) {
    Emit("take", 3);
    Tense = 2;
    return Then::kTail;
  }
  // 14.12: "palasivat" -- "return", simple past.
  if (RULE("14.12", CurrentWord == "palasivat")) {
    Emit("return", 3);
    Tense = 1;
    return Then::kTail;
  }
  // 15: "tulevat ja menevät" -- "mennä" through "-ä".
  if (SI > 4) {
    if (RULE("15", TailIn(CurrentWord, 3, " vat vät "_cp) && Len(CurrentWord) > 5 && S(SI - 4) == "ja")) {
      LookUp(3, "ä"_cp);
      if (Found()) return Then::kTail;
    }
  }
  // 16: the plain look-up.
  STEP("16");
  LookUp(0, "");
  if (Found()) return Then::kTail;
  return Then::kGoOn;
}

}  // namespace parlento::perword
