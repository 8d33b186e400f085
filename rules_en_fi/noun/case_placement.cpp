// InflectFinnishNounPhrase, second half: how the inflected word is written
// (a number with a colon, a name with a linking "i", a word in capitals
// with the ending straight on, the illative slot, or the stem slot that
// carries the ending) and what becomes of the English preposition's slot:
// emptied, kept with the word tagged "pr", or the word merged into the
// slot before it.
#include <string_view>

#include "core/cp1252.h"
#include "core/window.h"
#include "core/word_marks.h"
#include "rules_en_fi/noun/noun.h"

#define PARLENTO_RULE_GROUP "en-fi.noun.placement"

namespace parlento {

using namespace phrases;

namespace {

const Text kIllativeEndings = " aan een iin oon uun ään öön yyn  "_w;
const Text kKeepForm = " noin eri yli yllä alla eri poikki "_w;
const char* const kVowels = "aeiouyäö"_w;

// The last letter of T(TI) is no vowel (an empty slot counts as a vowel).
Tri EndsInConsonant() { return !CharIn(Right(T(TI), 1), kVowels); }

Text FrontVowels(const Text& ending) { return Replace(Replace(Replace(ending, "a", "\xE4"), "o", "\xF6"), "u", "y"); }

}  // namespace

void phrases::PlaceInflectedWord(NounCase& n) {
  const Num& PS = n.preposition_slot;
  // Digits in groups, a date or a telephone number ("on 2024-05-01", "at
  // (555) 123-4567"), are no numeral and take no ending (rules 1 and 5a).
  // The split wrote a mark for each hyphen between digits.
  const bool grouped = Contains(CasedSourceWord, RangeMark).is_true();
  // 1: "vuonna 5" after a noun: "5:ssa" joined to the noun.
  if (RULE("1", Val(T(TI)) > 0 && CodesEndWith("01"))) {
    T(TI) = Trim(T(TI)) + (grouped ? Text() : ":" + n.ending);
    // The separator between them stays as written ("1999, 2000:ssa" keeps
    // its comma); a blank stays a blank.
    T(TI - 2) = T(TI - 2) + (Trim(T(TI - 1)).size() == 0 ? Text(" ") : T(TI - 1)) + T(TI);
    TI = TI - 2;
    WordDoneFlag = 1;
    return;
  }
  // 1a: a code of letters and digits ("B12", "A3") after a preposition and
  //     a noun is apposed to the noun, which carries the case: "in room
  //     B12" is "huoneessa B12", as "in room 12" is "huoneessa 12". (Rule 3
  //     gave it a name's linking "i" and the ending: "B12issa".) Alone, a
  //     code takes its ending after a colon, as a number does (rule 5b).
  //     (Only the code alone in its slot, after a noun: a code the slot
  //     joined to the word before it, "s t9", with an emptied slot before,
  //     was appended to that slot and written twice.)
  const bool code = CodeEndingInDigits(CasedSourceWord);
  if (code && Right(ClassHistory, 4) == "9001" && WordClass < 3) {
    if (RULE("1a", Trim(T(TI)) == CasedSourceWord && Trim(T(TI - 2)) != "")) {
      if (SI + 2 >= SourceTokenCount) T(PS) = "";
      T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
      TI = TI - 2;
      WordDoneFlag = 1;
      return;
    }
  }
  // 2: "in Boston": "Bostonissa"; at the sentence's end "in" goes. A word
  //    already in its illative ("Helsinkiin") takes nothing more.
  // An abbreviation in capitals takes no linking "i" ("USA" is left to 5).
  // Guarded, 2 and 3: only a name that stays as typed; a capitalised word
  // translated into a Finnish word takes that word's own forms ("in
  // Vietnamese" gave "Vietnamilainenissa").
  const bool capitals = AbbreviationInCapitals(CasedSourceWord);
  const bool as_typed = (LCase(Trim(T(TI))) == LCase(CasedSourceWord)).is_true();
  if (!n.illative_done && !capitals && !code && CodesEndWith("90") && WordClass < 3 && EndsInConsonant()) {
    if (RULE("2", BeginsWithCapital(S(SI)) && Tri(as_typed))) {
      if (SI + 2 >= SourceTokenCount) T(PS) = "";
      T(TI) = T(TI) + "i" + n.ending;
      return;
    }
  }
  // 3: the same after a preposition and a noun, joined to the noun.
  if (!n.illative_done && !capitals && Right(ClassHistory, 4) == "9001" && WordClass < 3 && EndsInConsonant()) {
    if (RULE("3", BeginsWithCapital(S(SI)) && Tri(as_typed))) {
      if (SI + 2 >= SourceTokenCount) T(PS) = "";
      T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI) + "i" + n.ending;
      TI = TI - 2;
      WordDoneFlag = 1;
      return;
    }
  }
  // 4: an illative before: the illative again ("taloon isoon").
  //    (Not after a slot left empty, a doubled word's first copy: "by a s
  //    s t9" gave "s t99n".)
  // (Guarded: not where the paradigm's own illative stands in the stem slot,
  // which rule 9 writes: "into the cold lake" gave "kylm\xE4\xE4n j\xE4rviin",
  // "kylm\xE4\xE4n vesiin", for "j\xE4rveen", "veteen".)
  const bool own_illative = (n.ending == "" && EndsWith(FormTable(n.StemSlot()), "n")).is_true();
  if (Right(ClassHistory, 4) == "9001" && WordClass < 3 && !own_illative) {
    if (RULE("4", Trim(T(TI - 2)) != "" && InList(Right(T(TI - 2), 3), kIllativeEndings))) {
      T(TI) = T(TI) + Right(T(TI), 1) + "n";
      return;
    }
  }
  // 5: a source word in capitals or digits: the ending after a colon. (The
  //    range mark is no small letter.)
  //    5b: so does a code of letters and digits typed in small letters ("in
  //    b12": "b12:ssa").
  if (RULE("5", grouped || CasedSourceWord == UCase(CasedSourceWord)) || (code && RULE("5b", Tri(true)))) {
    // 5a: digits in groups take no ending.
    if (RULE("5a", grouped && LastIsDigit(CasedSourceWord))) {
    // 5.1: a number takes its ending after a colon, in the vowels of the
    //      numeral read aloud ("at 5": "5:llä", "in 3": "3:ssa").
    } else if (RULE("5.1", LastIsDigit(CasedSourceWord))) {
      T(TI) = T(TI) + ":" + (NumeralTakesFrontVowels(CasedSourceWord) ? FrontVowels(n.ending) : n.ending);
    } else if (RULE("5.1b", PercentOfNumber(CasedSourceWord) && n.ending != "")) {
      // 5.1b: a number with the per cent sign takes the endings of
      //       "prosentti" after a colon ("from 10%": "10%:sta"); its
      //       illative stays as typed, as a number's does ("to 100%").
      if (!(Len(n.ending) > 1 && EndsWith(n.ending, "n")).is_true()) T(TI) = T(TI) + ":" + n.ending;
    } else if (RULE("5.1a", capitals && n.ending != "")) {
      // 5.1a: so does an abbreviation, in the vowels of its last letter's
      //       name ("in the USA": "USA:ssa", "at the BBC": "BBC:llä").
      T(TI) = T(TI) + ":" + (LetterNameTakesFrontVowels(CasedSourceWord) ? FrontVowels(n.ending) : n.ending);
    } else {
      T(TI) = T(TI) + n.ending;
    }
    // (The word is finished with its code: a caller that writes a noun's
    // code for a word not yet finished wrote a second one, the history ran
    // a code ahead of the slots and the next word was written twice: "on
    // ta \xC2. e-*on" gave "e-*onE-*on".)
    if (RULE("5.2", S(SI + 1) != " ")) {
      AppendCode("01");
      T(PS) = "";
      WordDoneFlag = 1;
      return;
    }
    // 5.3: before a blank, right after the preposition: the word is
    //      finished, and its code is the caller's to write (every caller
    //      that reaches here writes one; a second put the history a code
    //      ahead of the slots, and "at 5 on Monday" merged "maanantaina"
    //      into the slot of "5:llä" and wrote it twice).
    if (RULE("5.3", CodesEndWith("90"))) return;
    // 5.4: after a preposition and a noun, joined to the noun; the word
    //      is finished there, as at rules 1 and 3 (left unfinished, the
    //      word's slot kept the joined text as well: "on the sofa NATO"
    //      gave "Sohvalla NATO:lla Sohvalla NATO:lla").
    if (RULE("5.4", Right(ClassHistory, 4) == "9001")) {
      T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
      TI = TI - 2;
      WordDoneFlag = 1;
      return;
    }
  }
  // 6: "in front of": the noun from the stem slot, the preposition gone,
  //    "of" taken in.
  if (RULE("6", CodesEndWith("90") && S(SI + 2) == "of")) {
    n.Compose();
    SetCode(TI - 2, "88");
    T(TI - 2) = "";
    WordClass = 1;
    AppendCode("0191");
    SI = SI + 2;
    WordDoneFlag = 1;
    return;
  }
  // 7: "to" + a noun + another preposition: the illative of the paradigm.
  //    (Guarded: not a word rule 21e already put in the illative: "to the
  //    summer cottage in July" gave "kesämökökkiin".)
  const bool illative_already = (FormTable(PluralFlag + 8) != "" && EndsWith(T(TI), FormTable(PluralFlag + 8))).is_true();
  if (T(TI - 2) == "to" && S(SI + 1) == " " && CodesEndWith("90") && !illative_already) {
    if (RULE("7", InList(S(SI + 2), PrepositionList))) {
      if (FormCut == 0 && n.saved_cut > 0) FormCut = n.saved_cut;
      // 7t: a place whose local cases are on the outside is gone to in the
      //     allative: "We went to the station on Sunday." gives "Menimme
      //     asemalle sunnuntaina." (7 gave "asemaan", as "the lake"
      //     "j\xE4rveen").
      // 7m: so a meal the case rules sent the noun to in the allative: "We
      //     invited them to dinner on Sunday." gives "p\xE4iv\xE4lliselle
      //     sunnuntaina" (7 gave "p\xE4iv\xE4lliseen").
      const bool outside = OutsidePlace() || RULE("7m", EndsWith(Form(PluralFlag + 5), "lle") &&
                                                           LCaseIn(S(SI), " breakfast lunch dinner supper "));
      // (The stem slot may hold the ending already, as the case rules
      // wrote it for "to".)
      const Text stem = Form(PluralFlag + 5);
      T(TI) = outside && RULE("7t", stem != "") ? (EndsWith(stem, "lle").is_true() ? stem : stem + "lle")
                                                : Form(PluralFlag + 8);
      SetCode(PS, "88");
      T(PS) = "";
      WordClass = 8;
      PluralFlag = 0;
      SetTag(TI - 2, "  ");
      return;
    }
  }
  // 8: an illative in -nVn before: this noun too ("...n" agreement).
  if (Right(ClassHistory, 4) == "9001" && EndsWith(T(TI - 2), "n")) {
    if (RULE("8", Mid(T(TI - 2), Len(T(TI - 2)) - 2, 1) == "n")) {
      FormTable(5) = Right(T(TI), 1) + "n";
      FormCut = 0;
    }
  }
  // 9: an ordinary word: from the stem slot; before a sign the preposition
  //    goes and the word is done.
  if (RULE("9", Right(ClassHistory, 4) != "9001" && !InList(T(TI), kKeepForm) && Val(T(TI)) == 0)) {
    if (T(TI) == UCase(T(TI))) {
      T(TI) = T(TI) + n.ending;
    } else {
      n.Compose();
      SetTag(TI, "  ");
      if (RULE("9.2", S(SI + 1) != " ")) {
        SetCode(PS, "88");
        T(PS) = "";
        WordDoneFlag = 1;
        return;
      }
    }
  }
  // 10: a capital after the preposition.
  if (RULE("10", CodesEndWith("90") && BeginsWithCapital(CasedSourceWord))) UpperFirst(TI);
  // 11: before a sign the preposition goes.
  if (RULE("11", S(SI + 1) != " ")) T(PS) = "";
  // 12: a capitalised source word.
  if (RULE("12", BeginsWithCapital(S(SI)))) UpperFirst(TI);
  // 13: before other punctuation: from the stem slot.
  if (RULE("13", S(SI + 1) != ", " && S(SI + 1) != " ")) {
    if (!n.composed) n.Compose();
    SetCode(PS, "88");
    return;
  }
  // 14: after a noun or an adjective: from the stem slot, merged into the
  //     slot before with its separator.
  if (RULE("14", CodesEndWith("01") || CodesEndWith("05"))) {
    if (BeginsWithSmall(CasedSourceWord)) LowerFirst(TI);
    if (!n.composed) n.Compose();
    T(TI - 2) = T(TI - 2) + T(TI - 1) + T(TI);
    TI = TI - 2;
    WordDoneFlag = 1;
    return;
  }
  // 15-18: the word stays with its preposition, tagged "pr".
  STEP("15");
  WordClass = 1;
  Window().Yield();
  if (S(SI + 1) == ", " && BeginsWithCapital(S(SI + 2))) {
    if (RULE("16", BeginsWithSmall(S(SI)))) SetCode(TI - 2, "88");
  }
  if (RULE("17", Val(S(SI + 2)) > 0)) {
    T(TI) = T(TI) + " " + S(SI + 2);
    SI = SI + 2;
  }
  if (RULE("18", CodesEndWith("90"))) SetTag(TI, "pr");
}

}  // namespace parlento
