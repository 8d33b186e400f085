// TranslateEnglishHyphenCompound, second portion: a listed abbreviation in
// front ("pre-war": "esi-sota"), a capitalised one, number ranges ("3-4"),
// floors ("5th-floor": "5 kerros"), a word whose parts are all known
// ("red-brick": "punainen-tiili"), numbers in front ("32-bit"), clock
// times and ages, and at the end every part looked up and joined.
#include "rules_en_fi/shapes/hyphen.h"

#define PARLENTO_RULE_GROUP "word-shapes.hyphen.B"

namespace parlento {

using namespace shapes;

namespace {

// 19.1: abbreviations in front and their Finnish prefixes (parallel lists).
const Text kAbbreviations = " ex us pre pro pc eu uk yk ey ";
const Text kFinnishPrefixes = " ex US esi pro pc EU UK YK eu ";

// A loop that can only end when its text runs out, kept finite whatever
// the text holds.
constexpr int kMaxParts = 200;

// 19: a hyphen inside the word.
bool InnerHyphen(HyphenWord& h) {
  Num p;
  Num q;
  Text first;
  Text second;
  Text typed_first;
  p = InStr(CurrentWord, "-");
  if (!(p > 1 && p < Len(CurrentWord)).is_true()) return false;
  first = Left(CurrentWord, p - 1);
  second = Mid(CurrentWord, p + 1);
  typed_first = Left(S(SI), p - 1);
  // 19.1: "pre-war": "esi-" and the rest's translation.
  q = InStr(kAbbreviations, " " + first + " ");
  if (RULE("19.1", q > 0)) {
    Text prefix;
    prefix = Mid(kFinnishPrefixes, q + 1, InStr(q + 1, kFinnishPrefixes, " ") - q - 1);
    CurrentWord = second;
    Look(0);
    if (Found()) {
      T(TI) = prefix + "-" + T(TI);
      return true;
    }
    CurrentWord = h.Token();
  }
  // 19.2: "UN-led": the abbreviation to the previous word, the rest looked
  //       up as the word.
  if (RULE("19.2", Val(first) == 0 && TI > 1 && typed_first == UCase(typed_first))) {
    T(TI - 1) = T(TI - 1) + " " + typed_first;
    CurrentWord = LCase(second);
    S(SI) = CurrentWord;
    Look(0);
    return true;
  }
  // 19.3: two known parts, or give up with the text after the hyphen.
  CurrentWord = first;
  Look(0);
  if (Found()) {
    CurrentWord = Mid(h.held, p + 1);
    Look(0);
    if (RULE("19.3", Found())) {
      T(TI - 1) = T(TI - 1) + "-" + T(TI);
      TI = TI - 1;
      return true;
    }
    TakeBack();
    return true;
  }
  return false;
}

// 24: every part known: joined with hyphens in one slot. `p` keeps the
// hyphen position of the last pass.
bool AllPartsKnown(const Text& held, Num& p) {
  Text joined;
  Text rest;
  CurrentWord = held + "-";
  for (int pass = 0; pass < kMaxParts; ++pass) {
    LookUpResultLine = "0";
    p = InStr(CurrentWord, "-");
    if (p > 0) {
      rest = Mid(CurrentWord, p + 1);
      CurrentWord = Left(CurrentWord, p - 1);
      // An empty part (a hyphen opening the word, ",-xn", or a doubled
      // one) is no known part: looked up, it is found as a preposition (the
      // list holds the empty word), and the noun after the word took it
      // for its preposition and dropped it (",-xn hat" gave ",hatussa").
      if (CurrentWord == "") break;
      if (CurrentWord == "us") {
        Emit("US", 2);
      } else {
        Look(0);
      }
      if (!Found()) break;
      LookUpResultLine = "1";
      joined = joined + T(TI) + "-";
      TI = TI - 1;
      WordHandled = 0;
      CurrentWord = rest;
    }
    if (!(Trim(CurrentWord) != "" && p != 0).is_true()) break;
  }
  if (RULE("24", Val(LookUpResultLine) != 0)) {
    TI = TI + 1;
    T(TI) = Left(joined, Len(joined) - 1);
    WordHandled = 1;
    return true;
  }
  CurrentWord = held;
  return false;
}

// 32: the final loop: every part looked up, the rest as typed, joined.
void JoinEveryPart(const Text& held) {
  Num p;
  Num start;
  Num genitive;
  Text joined;
  bool last_found = false;
  CurrentWord = held;
  if (!Contains(CurrentWord, "-").is_true()) return;
  STEP("32");
  TI = TI + 1;
  start = TI;
  S(SI) = S(SI) + "-";
  for (int pass = 0; pass < kMaxParts; ++pass) {
    WordHandled = 0;
    CurrentWord = LCase(S(SI));
    p = InStr(CurrentWord, "-");
    CurrentWord = Left(CurrentWord, p - 1);
    if (CurrentWord == "us") CurrentWord = "united states";
    // A doubled hyphen ("xo--yo") leaves an empty part: nothing to look up.
    // Looked up, it is found as a preposition (the list holds the empty
    // word), and a preposition that opens the sentence is dropped later,
    // the whole word with it.
    if (!(CurrentWord == "").is_true()) Look(0);
    // "well-known": a part met in the simple past is a participle.
    if (Found() && (WordClass == 3 && Tense == 1).is_true()) Tense = 3;
    genitive = gen(TI);
    last_found = Found();
    if (!Found()) {
      TI = TI + 1;
      T(TI) = Left(S(SI), p - 1);
    }
    joined = joined + "-" + T(TI);
    T(TI) = "";
    S(SI) = Mid(S(SI), p + 1);
    Window().Yield();
    if (!(Len(S(SI)) >= 2 && p != 0).is_true()) break;
  }
  T(start) = Mid(joined, 2);
  TI = start;
  gen(start) = genitive;
  WordHandled = 1;
  // A last part the dictionary does not hold, copied as typed, is the
  // word's head: the class of a part before it is not the word's ("drive"
  // made "t,-drive-i0n" a verb, whose stem cut "-i0n" off).
  if (!last_found) WordClass = 2;
}

}  // namespace

void shapes::RunHyphenPartRules(HyphenWord& h) {
  Num p;
  // 19: an abbreviation or a known first part in front.
  if (InnerHyphen(h)) return;
  CurrentWord = h.Token();
  // 20: "3-4" stays as it is.
  p = InStr(CurrentWord, "-");
  if (p > 0) {
    if (RULE("20", Val(Left(CurrentWord, p - 1)) != 0 && Val(Mid(CurrentWord, p + 1)) != 0)) {
      Emit(CurrentWord, 1);
      return;
    }
  }
  // 21-22: "5th-floor": "5 kerros".
  h.held = CurrentWord;
  if (EndsWith(CurrentWord, "-floor").is_true() &&
      RULE("22", Val(Left(CurrentWord, Len(CurrentWord) - 6)) != 0)) {
    TI = TI + 1;
    T(TI) = Left(CurrentWord, Len(CurrentWord) - 6);
    if (EndsWith(T(TI), "th")) T(TI) = Left(T(TI), Len(T(TI)) - 2);
    T(TI) = T(TI) + " kerros";
    WordHandled = 1;
    WordClass = 1;
    return;
  }
  // 23: the word, then the hyphen as a blank.
  Look(0);
  if (RULE("23a", Found())) return;
  p = InStr(CurrentWord, "-");
  MidSet(CurrentWord, p, 1, " ");
  Look(0);
  if (RULE("23b", Found())) return;
  // 24: all parts known.
  if (AllPartsKnown(h.held, p)) return;
  // 25: "32-bit" stays.
  if (!(p > 0).is_true()) p = 1;
  if (RULE("25", Val(Left(CurrentWord, p - 1)) != 0 && Mid(CurrentWord, p + 1) == "bit")) {
    Emit(CurrentWord, 2);
    return;
  }
  // 26: "5-star": the number and the rest's translation. A rest not
  //     found leaves the word as typed, number and all: cut to the rest,
  //     the caller copied or translated that alone ("12-=n" gave "=n",
  //     "55-xq-star" gave "Xq-tähti").
  if (RULE("26", Val(Left(CurrentWord, p - 1)) != 0)) {
    Text typed;
    typed = S(SI);
    TI = TI + 1;
    T(TI) = Left(CurrentWord, p - 1);
    CurrentWord = Mid(CurrentWord, p + 1);
    S(SI) = CurrentWord;
    Look(0);
    if (Found()) {
      T(TI - 1) = T(TI - 1) + "-" + T(TI);
    } else {
      S(SI) = typed;
      CurrentWord = h.held;
    }
    TI = TI - 1;
    return;
  }
  // 27: a phrase with the next word, taken in.
  CurrentWord = CurrentWord + " " + h.Next();
  Look(0);
  if (RULE("27a", Found())) {
    SI = SI + 2;
    return;
  }
  CurrentWord = h.held;
  Look(0);
  if (RULE("27b", Found())) return;
  // 28: clock times, day ordinals, ages.
  if (RULE("28", Val(CurrentWord) != 0)) {
    TranslateTimeAndAge();
    if (Found()) return;
  }
  // 29: digits at both ends.
  if (RULE("29", FirstIsDigit(CurrentWord) && LastIsDigit(CurrentWord))) {
    Emit(S(SI), 5);
    return;
  }
  // 30: an unknown first part before a known second part, as typed.
  p = InStr(CurrentWord, "-");
  if (p > 1 && p < Len(CurrentWord)) {
    Text second;
    second = Mid(CurrentWord, p + 1);
    Look(0);
    if (Found()) return;
    CurrentWord = second;
    Look(0);
    if (!Found() && Val(second) != 0) Emit(second, 2);
    if (RULE("30", Found())) {
      T(TI) = Left(S(SI), p) + T(TI);
      return;
    }
    CurrentWord = h.held;
  }
  // 31: the text after the first hyphen known.
  p = InStr(CurrentWord, "-");
  if (p > 0) {
    CurrentWord = Mid(CurrentWord, p + 1);
    Look(0);
    if (RULE("31", Found())) {
      T(TI) = Left(S(SI), p) + T(TI);
      return;
    }
  }
  // 32: every part, joined.
  JoinEveryPart(h.held);
}

}  // namespace parlento
