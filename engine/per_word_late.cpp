// The per-word step: late Finnish word rules. The word-specific Finnish
// rules, pronouns typed with or without a capital, skipped olla
// participles, -aa verbs through their stem, numbers joined across blanks
// and case-ending tokens, "on"/"oli"/"olisi" before a -ava participle, the
// Finnish idioms, and English verbs after "not" and "to".
#include "core/word_marks.h"
#include "engine/per_word_rules.h"

#define PARLENTO_RULE_GROUP "perword.late"

namespace parlento::perword {
namespace {

const WordTable kTypedWords("perword.late", {
    // 2a: "Satu", "Into" -- given names, not "fairy tale" or "zeal".
    {.name = "2a.1", .key = Key::kToken, .word = "Satu", .word_class = 2, .flags = kEmitToken},
    {.name = "2a.2", .key = Key::kToken, .word = "Into", .word_class = 2, .flags = kEmitToken},
    // 2b: "had" -- an auxiliary.
    {.name = "2b", .key = Key::kToken, .word = "had", .emit = "had", .word_class = 95},
});

const WordTable kSingleWords("perword.late", {
    // 7a: "me" -- "we".
    {.name = "7a", .key = Key::kWord, .word = "me", .emit = "we", .word_class = 29, .then = Then::kTail},
    // 7b: "macron" -- a surname.
    {.name = "7b", .key = Key::kWord, .word = "macron", .word_class = 2, .flags = kEmitWord, .then = Then::kTail},
});

const WordTable kPronouns("perword.late", {
    // 13a: "Antti" -- a given name as typed.
    {.name = "13a", .key = Key::kToken, .word = "Antti", .word_class = 2, .flags = kEmitToken, .then = Then::kTail},
    // 13b-13d: "se", "Se" -- "it"; "Me" -- "we".
    {.name = "13b", .key = Key::kToken, .word = "se", .emit = "it", .word_class = 29, .then = Then::kTail},
    {.name = "13c", .key = Key::kToken, .word = "Se", .emit = "it", .word_class = 29, .then = Then::kTail},
    {.name = "13d", .key = Key::kToken, .word = "Me", .emit = "we", .word_class = 29, .then = Then::kTail},
});

// Moves on to the next source word, which becomes the word.
void Reread() {
  SI = SI + 2;
  TakeLoweredSourceWord();
}

}  // namespace

Then RunLateFinnish() {
  auto& call = PerWordCalls;
  // 1: the word-specific Finnish rules, for a word before a blank.
  if (RULE("1", FiEn() && S(SI + 1) == " ")) {
    WordDoneFlag = 0;
    call.ApplyFinnishWordSpecials(WordDoneFlag);
    if (WordDoneFlag > 0) return Then::kEnd;
  }
  Then then = kTypedWords.Run();
  if (then != Then::kGoOn) return then;
  // 3: "oleva" -- the participle is passed over.
  if (RULE("3", InList(S(SI), " olleesta oleva olevia "))) Reread();
  // 4: "talon maksaa" after a genitive -- without the last letter. The
  //    code "01" says a word stands before this one.
  if (CodesEndWith("01")) {
    if (RULE("4", TailIn(CurrentWord, 2, " aa ää "_cp) && CurrentWord != "kannattaa" && tag(TI - 1) == "g1")) {
      LookUp(1, "");
      if (Found()) return Then::kEnd;
    }
  }
  // 5: after an adjective -- without the last letter.
  if (RULE("5", CodesEndWith("05") && TailIn(CurrentWord, 2, " aa ää "_cp) && CurrentWord != "kannattaa")) {
    LookUp(1, "");
    if (Found()) return Then::kEnd;
  }
  // 6: "5-vuotias" -- a numeric compound.
  if (RULE("6", Val(CurrentWord) > 0 && Contains(CurrentWord, "-"))) {
    call.TranslateFinnishHyphenCompound();
    if (Found()) return Then::kEnd;
  }
  then = kSingleWords.Run();
  if (then != Then::kGoOn) return then;
  // 7c: "täyttää 50 vuotta" -- "become".
  if (RULE("7c", CurrentWord == "täyttää"_cp && S(SI + 4) == "vuotta")) {
    Emit("become", 3);
    return Then::kTail;
  }
  // 8: "kirjat ym." -- " etc" after the noun; the list goes on with the
  //    next word.
  if (RULE("8", CodesEndWith("01") && CurrentWord == "ym")) {
    T(TI - 1) = T(TI - 1) + " etc";
    Reread();
  }
  // 9: "tv2:n" -- "tv2".
  if (RULE("9", TailIs(CurrentWord, 2, ":n") && Left(CurrentWord, 2) == "tv")) {
    Emit(Left(CurrentWord, Len(CurrentWord) - 2), 4);
    return Then::kEnd;
  }
  // 10: "5 :een" -- joined into "5:een", which is the word.
  if (RULE("10", LastIsDigit(CurrentWord) && Right(S(SI + 2), 4) == ":een")) {
    S(SI + 2) = CurrentWord + S(SI + 2);
    Reread();
  }
  // 11: "10 000" -- the digit groups joined into one token; only a group
  //     of three digits joins ("+44 20 7946 0958" keeps its groups).
  if (RULE("11", Val(CurrentWord) > 0 && DigitsOnly(CurrentWord) && Val(S(SI + 2)) > 0 && S(SI + 1) == " " &&
                     ThousandsGroup(S(SI + 2)))) {
    CurrentWord = CurrentWord + S(SI + 2);
    SI = SI + 2;
    S(SI) = CurrentWord;
  }
  // 12: the word, lower case, kept.
  STEP("12");
  CurrentWord = LCase(CurrentWord);
  KeptWord = CurrentWord;
  then = kPronouns.Run();
  if (then != Then::kGoOn) return then;
  // 14: "- tapahtumaan" -- "event".
  if (SI > 1) {
    if (RULE("14", CurrentWord == "tapahtumaan" && S(SI - 1) == " -")) {
      Emit("event", 1);
      return Then::kEnd;
    }
  }
  // 15: "sataa lunta" -- one entry with the next word.
  if (RULE("15", CurrentWord == "sataa" && S(SI + 2) != "")) {
    CurrentWord = CurrentWord + " " + S(SI + 2);
    LookUp(0, "");
    if (Found()) {
      SI = SI + 2;
      return Then::kEnd;
    }
    TakeLoweredSourceWord();
  }
  // 16: "yh" before -- "yksiö"; "of that" -- "of the". The word after
  //     "yh" is rewritten only where it is a word: a number or a code the
  //     user typed there ("yh 01") comes through.
  if (RULE("16.1", CurrentWord == "yh" && !HoldsDigit(S(SI + 2)).is_true() && !HoldsNonWordMark(S(SI + 2))))
    S(SI + 2) = "yksiö"_cp;
  if (RULE("16.2", CurrentWord == "of" && S(SI + 2) == "that")) S(SI + 2) = "the";
  // 17: an English preposition or pronoun written by now.
  if (RULE("17.1", EnFi() && Found() && WordClass == 90)) return Then::kTail;
  if (RULE("17.2", EnFi() && Found() && WordClass == 29)) return Then::kTail;
  // 18: "talo takaa" -- "guarantee".
  if (RULE("18", CodesEndWith("01") && CurrentWord == "takaa")) {
    Emit("guarantee", 3);
    return Then::kTail;
  }
  // 19: "on osaa" -- after an auxiliary, through "-ta": "osata".
  if (RULE("19", CodesEndWith("95") && TailWithin(CurrentWord, 2, "aaää"_cp))) {
    LookUp(1, "ta");
    if (Found()) return Then::kTail;
  }
  // 20: -aa words: a plural after a noun with a pending word, else as they
  //     stand.
  if (RULE("20", TailWithin(CurrentWord, 2, "aaää"_cp))) {
    if (RULE("20.1", CodesEndWith("01") && PreviousPendingWord != "")) {
      LookUp(1, "");
      if (Found()) {
        Plural();
        return Then::kEnd;
      }
    }
    LookUp(0, "");
    if (Found()) return Then::kTail;
  }
  // 21: a number found by now.
  if (RULE("21", LastIsDigit(CurrentWord) && Found())) return Then::kEnd;
  // 22: "on tehtävä" -- "have to do"; "oli" -- "had to"; "olisi" --
  //     "would have to"; the participle is taken in.
  if (RULE("22", InList(CurrentWord, " on oli olisi ") && Len(S(SI + 2)) > 7 &&
                     InList(Right(S(SI + 2), 3), " ava ävä "_cp))) {
    CurrentWord = LCase(S(SI + 2));
    Series({{3, "taa"}, {2, "a"}, {3, "a"}, {6, "aa"}});
    if (Found()) {
      if (S(SI) == "on") T(TI) = "have to " + T(TI);
      if (S(SI) == "oli") T(TI) = "had to " + T(TI);
      if (S(SI) == "olisi") T(TI) = "would have to " + T(TI);
      SI = SI + 2;
      WordClass = 8;
      return Then::kEnd;
    }
  }
  // 23: the word again.
  CurrentWord = KeptWord;
  // 24: "12 500" -- one number (as rule 11, a group of three digits only).
  if (RULE("24", LastIsDigit(CurrentWord) && S(SI + 1) == " " && LastIsDigit(S(SI + 2)) && ThousandsGroup(S(SI + 2)))) {
    CurrentWord = CurrentWord + S(SI + 2);
    SI = SI + 2;
    Emit(CurrentWord, 5);
    return Then::kEnd;
  }
  // 25: the Finnish idioms.
  STEP("25");
  call.ApplyFinnishIdioms(WordDoneFlag);
  if (WordDoneFlag > 0) return Then::kEnd;
  // 26: "5 1:een" -- joined into one token.
  // (Only after a number typed whole: a word that merely opens with digits,
  // "1.klo 2.39", took the clock time in and the time's digits were lost.)
  if (RULE("26", Val(CurrentWord) > 0 && IsWholeNumber(CurrentWord) && Val(Left(S(SI + 2), 1)) > 0 &&
                     Contains(S(SI + 2), ":"))) {
    CurrentWord = CurrentWord + S(SI + 2);
    SI = SI + 2;
    S(SI) = CurrentWord;
  }
  // 27: "not go" -- the verb sense.
  if (SI > 2) {
    if (RULE("27", EnFi() && WordHandled == 0)) {
      if (S(SI - 2) == "not") {
        VerbHint();
        LookUp(0, "");
      }
      if (Found()) return Then::kTail;
    }
  }
  // 28: "wants to go" -- the verb sense after "to".
  if (RULE("28", CodesEndWith("0390") && EnFi() && WordHandled == 0)) {
    if (S(SI - 2) == "to") {
      PreferVerbSense = 1;
      LookUp(0, "");
      if (Found()) return Then::kTail;
    }
  }
  // 29: an English word written by now.
  if (RULE("29", EnFi() && Found())) return Then::kTail;
  // 30: "ei menevät" -- after a negation, the participle, plural.
  if (RULE("30", CodesEndWith("78") && TailIn(CurrentWord, 3, " vät "_cp))) {
    LookUp(1, "");
    if (Found()) {
      Plural();
      return Then::kEnd;
    }
  }
  // 31: "helsinkiläisen" -- "helsinkiläinen", genitive.
  if (RULE("31", Contains(" laisen läisen "_cp, Right(CurrentWord, 6)))) {
    LookUp(3, "nen");
    if (Found()) {
      Genitive();
      return Then::kEnd;
    }
  }
  // 32: "talo kirjoja" -- a partitive plural after a noun.
  if (RULE("32", Len(CurrentWord) > 4 && CodesEndWith("01") && TailIn(CurrentWord, 2, " aa ää "_cp) &&
                     PluralSubject == 0)) {
    LookUp(1, "ta");
    if (Found()) {
      Plural();
      return Then::kTail;
    }
  }
  return Then::kGoOn;
}

}  // namespace parlento::perword
