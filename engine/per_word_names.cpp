// The per-word step: quote clean-up, given names and the first look-ups
// with a sense hint. For English words the neighbours decide whether the
// verb or the noun sense is wanted, and whether the word and the next one
// are looked up together; a Finnish word is looked up plainly once.
#include "engine/per_word_rules.h"

#define PARLENTO_RULE_GROUP "perword.names"

namespace parlento::perword {

Then RunNamesAndHints() {
  // 1: "sttk:hon" -- "STTK".
  if (RULE("1", CurrentWord == "sttk:hon")) {
    Emit("STTK", 8);
    return Then::kEnd;
  }
  // 2: "‘Monday" -- the opening quote leaves the word and its token.
  STEP("2");
  CurrentWord = Replace(CurrentWord, "‘"_cp, "");
  KeptWord = CurrentWord;
  S(SI) = Replace(S(SI), "‘"_cp, "");
  // 3: English "on" -- a preposition.
  if (RULE("3", EnFi() && CurrentWord == "on")) {
    Emit("on", 90);
    return Then::kTail;
  }
  // 4: "sak:hon" -- "SAK" with "to" pending.
  if (RULE("4", TailIs(CurrentWord, 4, ":hon"))) {
    Emit(UCase(Left(CurrentWord, Len(CurrentWord) - 4)), 2);
    PendingWord = "to";
    return Then::kEnd;
  }
  // 5: "John Smith" -- a given name takes the capitalised word after it.
  // (The lists are searched in English-to-Finnish only: see rule 16 of the
  // first attempts.)
  if (EnFi()) {
    if (RULE("5", InList(CurrentWord, EnglishFemaleNames) || InList(CurrentWord, EnglishMaleNames))) {
      EmitNoClass(S(SI));
      if (RULE("5.2", S(SI + 1) == " " && BeginsWithCapital(S(SI + 2)))) {
        T(TI) = T(TI) + " " + S(SI + 2);
        SI = SI + 2;
        return Then::kEnd;
      }
    }
  }
  // 6a: "Baker" -- a surname, not the trade.
  if (RULE("6a", S(SI) == "Baker")) {
    EmitNoClass(S(SI));
    return Then::kTail;
  }
  // 6b: "Estonia alusta" -- the vessel after a name.
  if (SI > 2) {
    if (RULE("6b", CurrentWord == "alusta" && BeginsWithCapital(S(SI - 2)))) {
      Emit("vessel", 1);
      return Then::kEnd;
    }
  }
  // 6c: "EU:laisten" -- the token without ":laisten".
  if (RULE("6c", TailIn(CurrentWord, 8, " :laisten :läisten "_cp))) {
    Emit(Left(S(SI), Len(S(SI)) - 8), 8);
    return Then::kEnd;
  }
  // 7: "pakko" before -- the verb sense ("on pakko lähteä").
  if (TI > 2) {
    if (RULE("7", EnFi() && Right(T(TI - 1), 5) == "pakko")) {
      VerbHint();
      LookUp(0, "");
      if (Found() && WordClass == 3) return Then::kTail;
      if (Found()) TakeBack();
    }
  }
  // 8: a Finnish word, looked up plainly.
  if (RULE("8", FiEn())) {
    LookUp(0, "");
    if (Found()) return Then::kTail;
  }
  // 9: an English word before a blank.
  if (RULE("9", EnFi() && S(SI + 1) == " " && WordHandled == 0)) {
    // 9.1: the word with the next word.
    CurrentWord = CurrentWord + " " + LCase(S(SI + 2));
    // 9.2: "lots of" -- "rutkasti".
    if (RULE("9.2", CurrentWord == "lots of")) {
      EmitNoClass("rutkasti");
      SI = SI + 2;
      return Then::kTail;
    }
    // 9.3: "give up" -- a verb of two words.
    LookUp(0, "");
    if (RULE("9.3", Found() && WordClass == 3)) {
      SI = SI + 2;
      return Then::kTail;
    }
    if (Found()) TakeBack();
    // 9.4: the word alone.
    CurrentWord = KeptWord;
    // 9.5: "way to go" -- after a noun and "to", the verb sense.
    if (RULE("9.5", CodesEndWith("0190"))) {
      if (T(TI - 1) == "to") {
        VerbHint();
        LookUp(0, "");
        if (Found() && WordClass == 3) return Then::kTail;
      }
      if (Found()) TakeBack();
    }
    // 9.6: "on the books" -- a plural noun after a preposition and a noun.
    if (RULE("9.6", CodesEndWith("6101") && TailIs(CurrentWord, 1, "s") && PluralSubject == 0)) {
      NounHint();
      LookUp(1, "");
      if (Found() && WordClass < 3) {
        Plural();
        return Then::kEnd;
      }
      if (Found()) TakeBack();
    }
    // 9.7: "red book" -- the noun sense after an adjective.
    if (RULE("9.7", CodesEndWith("05"))) {
      NounHint();
      LookUp(0, "");
      if (Found() && WordClass < 3) return Then::kTail;
      if (Found()) TakeBack();
    }
    // 9.8: "tell him" -- the verb sense before an object pronoun.
    if (RULE("9.8", S(SI + 1) == " " && InList(S(SI + 2), " me you us them him her it "))) {
      VerbHint();
      LookUp(0, "");
      if (Found() && WordClass == 3) return Then::kTail;
      if (Found()) TakeBack();
    }
  }
  // 10: a preposition that lost its quote.
  if (RULE("10", EnFi() && InList(CurrentWord, PrepositionList) && WordHandled == 0)) {
    Emit(CurrentWord, 90);
    if (CurrentWord == "on" && S(SI + 2) == "its") return Then::kEnd;
    return Then::kTail;
  }
  // 11: an English word, second pass.
  if (RULE("11", EnFi() && WordHandled == 0 && TI > 1)) {
    // 11.1: "New York" -- the word with the next word as typed.
    if (RULE("11.1", S(SI + 1) == " ")) {
      CurrentWord = CurrentWord + " " + S(SI + 2);
      LookUp(0, "");
      if (Found()) {
        SI = SI + 2;
        return Then::kTail;
      }
      CurrentWord = KeptWord;
    }
    // 11.2: "is going" -- the verb without "ing", perfect.
    if (RULE("11.2", CodesEndWith("95") && TailIs(CurrentWord, 3, "ing"))) {
      VerbHint();
      LookUp(3, "");
      if (Found()) {
        Tense = 2;
        return Then::kEnd;
      }
    }
    // 11.3: "will go" -- the verb sense.
    if (RULE("11.3", S(SI - 2) == "will")) {
      VerbHint();
      LookUp(0, "");
      if (Found()) return Then::kTail;
    }
    // 11.4: "3 books" -- the noun without "s", plural.
    if (RULE("11.4", TailIs(CurrentWord, 1, "s") && Val(T(TI - 1)) > 0)) {
      NounHint();
      LookUp(1, "");
      if (Found()) {
        Plural();
        return Then::kEnd;
      }
    }
    // 11.5: after "on pakko", "että", "kaikki" -- the verb sense; "että"
    //       before a verb becomes "joka".
    if (RULE("11.5", InStarList(T(TI - 1), "*on pakko*oli pakko*että*kaikki*"_cp))) {
      VerbHint();
      LookUp(0, "");
      if (Found() && WordClass == 3) {
        if (T(TI - 2) == "että"_cp) T(TI - 2) = "joka";
        return Then::kTail;
      }
      if (Found()) TakeBack();
    }
  }
  return Then::kGoOn;
}

}  // namespace parlento::perword
