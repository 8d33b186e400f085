// The per-word step: Finnish necessity forms ("on tehtäväksi", "must" or a
// copula before a -ttava participle), Finnish third-person plural verbs in
// -vat, English "and"/"that" before a negated auxiliary, and compounds in
// "-junat".
#include "engine/per_word_rules.h"

#define PARLENTO_RULE_GROUP "perword.necessity"

namespace parlento::perword {
namespace {

const Text kAfterMust = " dettava dettävä tettava tettävä duttava dyttävä "_cp;
const Text kAfterAuxiliary = " dettava dettävä tettava tettävä "_cp;
const Text kPluralEndings = " vat vät "_cp;

}  // namespace

Then RunNecessity() {
  auto& call = PerWordCalls;
  // 1: "on korjattavaksi" -- "has to be repaired"; the participle is taken in.
  if (RULE("1", CurrentWord == "on" && InList(Right(S(SI + 2), 5), " vaksi väksi "_cp))) {
    CurrentWord = S(SI + 2);
    LookUp(5, "a");
    if (Found() && WordClass != 3) TakeBack();
    if (Found()) {
      Tense = 2;
      call.MakePastForm();
      Tense = 0;
      WordClass = 8;
      T(TI) = "has to be " + T(TI);
      SI = SI + 2;
      return Then::kEnd;
    }
    CurrentWord = "on";
  }
  // 2: "must tehtävä" -- the participle looked up as the verb.
  if (TI > 1) {
    if (RULE("2", Right(T(TI - 1), 4) == "must" && InList(Right(CurrentWord, 7), kAfterMust))) {
      Series({{6, "aa"}, {6, "taa"}, {7, "tua"}});
      if (Found()) return Then::kEnd;
    }
  }
  // 3: "is ... tehtävä" -- the sentence's copula becomes "has to", "have
  //    to" or "had to", and its code "88".
  Num aux;
  aux = InStr(ClassHistory, "95");
  if (RULE("3", InList(Right(CurrentWord, 7), kAfterAuxiliary) && aux > 0)) {
    Text phrase;
    if (T(aux) == "is") phrase = "has to";
    if (T(aux) == "are") phrase = "have to";
    if (InList(T(aux), " was were ")) phrase = "had to";
    Series({{6, "aa"}, {6, "taa"}});
    if (RULE("3.3", Found() && WordClass == 3)) {
      T(aux) = phrase;
      SetCode(aux, "88");
      WordClass = 8;
      WordDoneFlag = 1;
      return Then::kEnd;
    }
    if (Found()) TakeBack();
  }
  // 4: a plural verb may follow a noun, a name, an adjective, or "ja"/"tai"
  //    two words back.
  Num coordination;
  if (RULE("4", PreviousWordClass < 3 || PreviousWordClass == 5)) {
    coordination = 1;
  } else {
    coordination = 0;
  }
  if (SI > 4) {
    if (RULE("4.2", InList(S(SI - 4), " ja tai "))) coordination = 1;
  }
  // 5: "lapset leikkivät" -- a plural verb of more than seven letters.
  if (RULE("5", Len(CurrentWord) > 7 && InList(Right(CurrentWord, 3), kPluralEndings) && S(SI + 1) == " " &&
                    coordination == 1)) {
    // 5.1: with the next word as one entry.
    CurrentWord = KeptWord + " " + LCase(S(SI + 2));
    LookUp(0, "");
    if (Found()) {
      SI = SI + 2;
      return Then::kEnd;
    }
    // 5.2: as it stands.
    CurrentWord = KeptWord;
    LookUp(0, "");
    if (Found()) return Then::kEnd;
    // 5.3: "leikkivät lapset" -- the participle as a plural noun or name.
    if (RULE("5.3", Right(S(SI + 2), 1) == "t" || PluralSubject > 0)) {
      LookUp(1, "");
      if (Found() && WordClass < 3) {
        Plural();
        return Then::kEnd;
      }
      if (Found()) TakeBack();
    }
    // 5.4: the singular stem with "a": "leikki" -- "leikkiä".
    LookUp(3, "a");
    if (RULE("5.4", Found() && WordClass == 3)) return Then::kTail;
    // 5.5: the analysis; a verb goes on under its base form.
    if (WordHandled == 0) {
      call.AnalyseInflectedFinnishWord();
      if (RULE("5.5", Found() && WordClass == 3)) {
        CurrentWord = LookedUpForm;
        return Then::kTail;
      }
    }
    // 5.6: a hit of another class is taken back.
    if (Found()) TakeBack();
    // 5.7: the word again.
    CurrentWord = KeptWord;
    // 5.8: after a noun.
    if (RULE("5.8", CodesEndWith("01"))) {
      if (RULE("5.8.1", Right(S(SI + 2), 1) == "t")) {
        LookUp(1, "");
        if (Found() && WordClass == 5) return Then::kEnd;
        if (Found()) TakeBack();
      }
      if (RULE("5.8.2", Contains(T(TI - 1), " and "))) {
        LookUp(3, "a");
        if (Found()) return Then::kTail;
      }
    }
    // 5.9: after a plural noun in -t.
    if (SI > 2) {
      if (RULE("5.9", PreviousWordClass < 3 && Right(S(SI - 2), 1) == "t")) {
        LookUp(3, "a");
        if (Found() && WordClass != 3) TakeBack();
        if (Found()) return Then::kTail;
        if (RULE("5.9.2", Len(CurrentWord) > 9)) {
          LookUp(6, "ata");
          if (Found()) return Then::kTail;
        }
      }
    }
    // 5.10, 5.11: after a noun with a plural subject, through "-a" and "-la".
    if (RULE("5.10", CodesEndWith("01") && PluralSubject > 0)) {
      LookUp(3, "a");
      if (Found()) return Then::kTail;
    }
    if (RULE("5.11", CodesEndWith("01") && PluralSubject > 0)) {
      LookUp(4, "la");
      if (Found()) return Then::kTail;
    }
    // 5.12: "ihmiset haluavat" -- through "-ta".
    if (RULE("5.12", LCaseIs(S(SI - 2), "ihmiset"))) {
      LookUp(4, "ta");
      if (Found()) return Then::kTail;
    }
    // 5.13: after a genitive -- the participle, plural.
    if (RULE("5.13", tag(TI - 2) == "g1")) {
      LookUp(1, "");
      if (Found()) {
        Plural();
        return Then::kEnd;
      }
    }
  }
  // 6: "and did not go" -- " eikä" after the word before, the verb in the
  //    slot of "and"; "that does not" -- " ettei".
  Text conjunction;
  if (CurrentWord == "and") conjunction = " eikä"_cp;
  if (CurrentWord == "that") conjunction = " ettei";
  if (RULE("6", conjunction != "" && InStarList(LCase(S(SI + 2)), "*do*does*did*") && S(SI + 4) == "not" && TI > 1)) {
    CurrentWord = LCase(S(SI + 6));
    PreferVerbSense = 1;
    LookUp(0, "");
    if (RULE("6.2", S(SI + 2) == "did" && Found())) Tense = 2;
    if (Found()) {
      SI = SI + 6;
      T(TI - 2) = T(TI - 2) + conjunction;
      return Then::kEnd;
    }
    TakeLoweredSourceWord();
  }
  // 7: "intercity-junat" -- "intercity-trains".
  if (RULE("7", TailIs(CurrentWord, 6, "-junat"))) {
    Emit(Left(CurrentWord, Len(CurrentWord) - 5) + "trains", 2);
    return Then::kEnd;
  }
  return Then::kGoOn;
}

}  // namespace parlento::perword
