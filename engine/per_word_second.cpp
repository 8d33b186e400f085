// The per-word step: second attempts and late special words. Finnish -aa
// verbs after a noun, -vat forms, necessity with -ava, two lists of special
// words, words before a sign, English hyphenated words and genitives, the
// capital flags, the modal "will" and one-word sentences.
#include "engine/per_word_rules.h"

#define PARLENTO_RULE_GROUP "perword.second"

namespace parlento::perword {
namespace {

// Names and words of the first list, compared whole.
const WordTable kFirstListA("perword.second", {
    // 5.3: "Sanna" -- a given name as typed.
    {.name = "5.3", .key = Key::kToken, .word = "Sanna", .word_class = 2, .flags = kEmitToken},
    // 5.4: "Orpo" -- a surname as typed.
    {.name = "5.4", .key = Key::kToken, .word = "Orpo", .word_class = 2, .flags = kEmitToken},
    // 5.5: "jos" -- "if".
    {.name = "5.5", .key = Key::kWord, .word = "jos", .emit = "if", .word_class = 8, .then = Then::kTail},
    // 5.6: "x:ssä" -- "in the x app".
    {.name = "5.6", .key = Key::kWord, .word = "x:ssä", .emit = "in the x app", .word_class = 9},
    // 5.7: "usu" -- "USU".
    {.name = "5.7", .key = Key::kWord, .word = "usu", .emit = "USU", .word_class = 1},
    // 5.8: "t-paidan" -- "T-shirt", genitive.
    {.name = "5.8", .key = Key::kWord, .word = "t-paidan", .emit = "T-shirt", .word_class = 1, .flags = kGenitive},
    // 5.9: "spr" -- "SPR".
    {.name = "5.9", .key = Key::kWord, .word = "spr", .word_class = 1, .flags = kEmitUpper},
});

const WordTable kFirstListB("perword.second", {
    // 5.11: "oslo" stays.
    {.name = "5.11", .key = Key::kWord, .word = "oslo", .emit = "oslo", .word_class = 1},
});

const WordTable kFirstListC("perword.second", {
    // 5.13: "Like" at the start -- "aivan kuin".
    {.name = "5.13", .key = Key::kToken, .word = "Like", .emit = "aivan kuin", .word_class = 8},
    // 5.14: "Riikka" -- a given name as typed.
    {.name = "5.14", .key = Key::kToken, .word = "Riikka", .word_class = 1, .flags = kEmitToken},
    // 5.15: "F-16-hävittäjä" -- "F16 fighter plane".
    {.name = "5.15", .key = Key::kToken, .word = "F-16-hävittäjä", .emit = "F16 fighter plane", .word_class = 1},
    // 5.16: "F-16-hävittäjiä" -- "F16 fighter planes".
    {.name = "5.16", .key = Key::kToken, .word = "F-16-hävittäjiä", .emit = "F16 fighter planes", .word_class = 8},
    // 5.17: "is" -- the copula.
    {.name = "5.17", .key = Key::kToken, .word = "is", .emit = "is", .word_class = 95, .then = Then::kTail},
    // 5.18: "Purra" -- a surname as typed.
    {.name = "5.18", .key = Key::kToken, .word = "Purra", .word_class = 2, .flags = kEmitToken},
    // 5.19: "men" -- "mies", plural.
    {.name = "5.19", .key = Key::kToken, .word = "men", .emit = "mies", .word_class = 1, .flags = kPlural},
    // 5.20: "PS" stays.
    {.name = "5.20", .key = Key::kToken, .word = "PS", .emit = "PS", .word_class = 2},
});

// The second list.
const WordTable kSecondListA("perword.second", {
    // 13.1: "Kokoomus" -- a proper name as typed; the list goes on.
    {.name = "13.1", .key = Key::kToken, .word = "Kokoomus", .word_class = 5, .flags = kEmitToken,
     .then = Then::kGoOn},
    // 13.2: "skies" -- "sky".
    {.name = "13.2", .key = Key::kToken, .word = "skies", .emit = "sky", .word_class = 2},
    // 13.3: "and" -- "ja".
    {.name = "13.3", .key = Key::kToken, .word = "and", .emit = "ja", .word_class = 8},
    // 13.4: "Elina" -- a given name as typed; the list goes on.
    {.name = "13.4", .key = Key::kToken, .word = "Elina", .word_class = 2, .flags = kEmitToken, .then = Then::kGoOn},
});

}  // namespace

Then RunSecondAttempts() {
  auto& call = PerWordCalls;
  // 1: "talo maksaa" -- an -aa word after a noun, kept only as a verb.
  if (RULE("1", FiEn() && CodesEndWith("01") && TailWithin(CurrentWord, 2, "aaää"_cp))) {
    LookUp(0, "");
    if (Found() && WordClass == 3) return Then::kTail;
    if (Found()) TakeBack();
  }
  // 2: "menevät" -- the participle ("menevä") when the word opens the
  //    sentence or the subject is plural, else the form itself.
  if (RULE("2", TailIn(CurrentWord, 3, " vat vät "_cp))) {
    if (RULE("2.1", SI == 1)) {
      LookUp(1, "");
      if (Found()) return Then::kEnd;
    }
    if (RULE("2.2", Right(S(SI + 2), 1) == "t" || PluralSubject > 0)) {
      LookUp(1, "");
      if (Found()) return Then::kEnd;
    }
    LookUp(0, "");
    if (Found()) return Then::kTail;
  }
  // 3: "on tehtävä" after "is" -- "have to do"; after "something" --
  //    "something to do".
  if (TI > 2) {
    if (RULE("3", S(SI - 1) == " " && FiEn() && TailIn(CurrentWord, 3, " ava ävä "_cp) &&
                      InList(T(TI - 1), " something anything is are was were "))) {
      LookUp(3, "aa");
      if (WordHandled == 0) LookUp(6, "taa");
      if (RULE("3.2", Right(T(TI - 2), 5) == "thing" && Found() && WordClass == 3)) {
        T(TI) = "to " + T(TI);
        WordClass = 8;
        return Then::kEnd;
      }
      if (RULE("3.3", InList(T(TI - 2), " is are ") && Found() && WordClass == 3)) {
        T(TI - 2) = "have to ";
        WordClass = 8;
        return Then::kEnd;
      }
      if (RULE("3.4", InList(T(TI - 2), " was were ") && Found() && WordClass == 3)) {
        T(TI - 2) = "had to ";
        WordClass = 8;
        return Then::kEnd;
      }
      if (Found()) TakeBack();
    }
  }
  // 4: "paavi" -- the pope is mentioned from now on.
  if (RULE("4", CurrentWord == "paavi")) PopeMentioned = 1;
  // 5.1: "stt:lle" -- "Finland information office", "to" pending.
  if (RULE("5.1", CurrentWord == "stt:lle")) {
    Emit("Finland information office", 2);
    PendingWord = "to";
    return Then::kEnd;
  }
  // 5.2: "Kuussa" -- "on the moon".
  if (TI > 1) {
    if (RULE("5.2", S(SI) == "Kuussa")) {
      Emit("on the moon", 9);
      return Then::kEnd;
    }
  }
  Then then = kFirstListA.Run();
  if (then != Then::kGoOn) return then;
  // 5.10: "messun" after the pope -- "mass", genitive.
  if (RULE("5.10", CurrentWord == "messun" && PopeMentioned > 0)) {
    Emit("mass", 1);
    Genitive();
    return Then::kEnd;
  }
  then = kFirstListB.Run();
  if (then != Then::kGoOn) return then;
  // 5.12: "100-metrinen" -- "100 metre".
  if (RULE("5.12", TailIs(CurrentWord, 9, "-metrinen"))) {
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 9) + " metre";
    Emit(CurrentWord, 5);
    return Then::kEnd;
  }
  then = kFirstListC.Run();
  if (then != Then::kGoOn) return then;
  // 5.21: "yli 50:een" -- "over 50", "to" pending; the number is taken in.
  if (RULE("5.21", CurrentWord == "yli" && Right(S(SI + 2), 4) == ":een")) {
    CurrentWord = S(SI + 2);
    Emit("over " + Left(CurrentWord, Len(CurrentWord) - 4), 2);
    PendingWord = "to";
    SI = SI + 2;
    return Then::kEnd;
  }
  // 6: "meni." -- a Finnish word before a sign: look-up, then analysis; a
  //    verb found tries its phrases.
  if (RULE("6", FiEn() && S(SI + 1) != " ")) {
    LookUp(0, "");
    if (WordHandled == 0) call.AnalyseInflectedFinnishWord();
    if (RULE("6.2", Found() && WordClass == 3 && LookedUpForm != CasedSourceWord)) {
      CurrentWord = LookedUpForm;
      call.LookUpPhraseFromFoundWord(WordDoneFlag);
      WordDoneFlag = 1;
    }
    if (Found() || WordDoneFlag > 0) return Then::kEnd;
  }
  // 7: "well-being" -- English hyphenated words.
  if (RULE("7", EnFi() && Contains(CurrentWord, "-"))) {
    call.TranslateEnglishHyphenCompound();
    if (Found()) return Then::kEnd;
  }
  // 8: "John's" -- the name without "'s", genitive, tagged; "parents'"
  //    without "'".
  if (RULE("8.1", EnFi() && TailIs(CurrentWord, 2, "'s"))) {
    LookUp(2, "");
    if (Found()) {
      Genitive();
      SetTag(TI, "g1");
      return Then::kEnd;
    }
  }
  //    (Guarded: an article with an apostrophe typed after it is the
  //    user's word as typed, no owner: "I saw the' cat." gave "N\xE4in se
  //    kissa", the apostrophe lost with "the".)
  if (RULE("8.2", EnFi() && TailIs(CurrentWord, 1, "'") &&
                      !LCaseIn(Left(CurrentWord, Len(CurrentWord) - 1), " a an the "))) {
    LookUp(1, "");
    if (Found()) {
      Genitive();
      return Then::kEnd;
    }
  }
  // 9: the word kept aside.
  CurrentWord = KeptWord;
  // 10: a capital inside the sentence.
  if (RULE("10", TI > 1 && BeginsWithCapital(S(SI)))) {
    CapitalisedInSentence = 1;
  } else {
    CapitalisedInSentence = 0;
  }
  // 11: "it will be" -- "tule", "be" taken in; "they will go" -- the modal
  //     is passed over, "go" is the word.
  if (SI > 3) {
    if (RULE("11", S(SI) == "will")) {
      if (RULE("11.1", S(SI + 2) == "be")) {
        Emit("tule", 95);
        SI = SI + 2;
        return Then::kEnd;
      }
      if (RULE("11.2", !InList(S(SI - 2), " my your our their his her its a an the "))) SI = SI + 2;
    }
  }
  // 12: the word anew, with its capital.
  STEP("12");
  TakeLoweredSourceWord();
  KeptWord = CurrentWord;
  TypedWordLate = S(SI);
  if (BeginsWithCapital(S(SI))) {
    CapitalisedWord = 1;
  } else {
    CapitalisedWord = 0;
  }
  then = kSecondListA.Run();
  if (then != Then::kGoOn) return then;
  // 13.5: "drills' " -- "harjoitus", plural genitive.
  if (RULE("13.5", S(SI) == "drills" && S(SI + 1) == "' ")) {
    Emit("harjoitus", 1);
    Plural();
    Genitive();
    return Then::kEnd;
  }
  // 13.6: "do not" -- "eivät"; 13.7: "does not" -- "ei"; "not" is taken in.
  if (RULE("13.6", CurrentWord == "do" && S(SI + 2) == "not")) {
    SI = SI + 2;
    CurrentWord = "do not";
    WordHandled = 1;
    TI = TI + 1;
    T(TI) = "eivät"_cp;
  }
  if (RULE("13.7", CurrentWord == "does" && S(SI + 2) == "not")) {
    SI = SI + 2;
    CurrentWord = "do not";
    WordHandled = 1;
    TI = TI + 1;
    T(TI) = "ei";
  }
  // 13.8: "with" -- "kanssa", a postposition.
  if (RULE("13.8", CurrentWord == "with")) {
    Emit("kanssa", 61);
    return Then::kTail;
  }
  // 13.9: a preposition not caught before.
  if (RULE("13.9", WordHandled == 0 && InList(CurrentWord, PrepositionList))) Emit(CurrentWord, 90);
  // 13.10: any word written by the list goes through the tail.
  if (RULE("13.10", Found())) return Then::kTail;
  // 13.11: "NATO" after a skipped word -- copied as a name.
  if (RULE("13.11", EnFi() && S(SI) == UCase(CurrentWord))) {
    Emit(S(SI), 2);
    return Then::kEnd;
  }
  // 13.12: "x-viestipalelussa" -- "in the x message service".
  if (RULE("13.12", CurrentWord == "x-viestipalelussa")) {
    Emit("in the x message service", 9);
    return Then::kEnd;
  }
  // 13.13: "Petteri" inside the sentence -- a given name as typed.
  if (TI > 2) {
    if (RULE("13.13", S(SI) == "Petteri")) {
      Emit(S(SI), 2);
      return Then::kTail;
    }
  }
  // 13.14: "Live:" opening the sentence -- "suora".
  if (RULE("13.14", CurrentWord == "live" && S(SI + 1) != " " && TI == 0)) {
    Emit("suora", 8);
    return Then::kEnd;
  }
  // 14: "Go!" -- a one-word sentence reads as a verb.
  if (RULE("14", SI == 1 && SourceTokenCount < 3)) {
    VerbHint();
    LookUp(0, "");
    if (Found()) return Then::kEnd;
  }
  return Then::kGoOn;
}

}  // namespace parlento::perword
