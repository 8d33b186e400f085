// BuildFinnishVerbPhrase, fourth portion: the verb after "not"; participles
// after "olla" and their coordination; "pitäisi olla"; -massa around an
// -ing verb; "eivät" and "olisi" with a participle; a participle joined to
// the adjective before it; the tense and code of an auxiliary; "has",
// "have", "had" before the verb; passives after "will be", "is being",
// "is", "am", "are", "was", "were" moved into the auxiliary's slot.
#include "core/word_marks.h"
#include "rules_en_fi/verb/verb.h"

#define PARLENTO_RULE_GROUP "en-fi.verb.phrase.D"

namespace parlento {

using namespace phrases;

bool phrases::RunVerbNegationRules(VerbPhrase& v) {
  // 1: "did not go": "ei mene"; any "iin" becomes the verb's last letter.
  if (WordClass == 3 && TI > 2 && Tense > 0) {
    if (RULE("1", S(SI - 2) == "not")) {
      Text last;
      last = Right(T(TI), 1);
      VerbForms();
      T(TI) = Form(1);
      T(TI) = Replace(T(TI), "iin", last);
      return v.Done("03");
    }
  }
  // 2: "olla" before a past verb: a participle to come ("33").
  if (WordClass == 3 && TI > 2 && Tense > 0) {
    if (RULE("2", Right(T(TI - 2), 4) == "olla")) {
      Tense = 3;
      SetTag(TI, "33");
    }
  }
  // 3: "... and broken" after such a participle: the passive participle.
  if (WordClass == 3 && TI > 4 && Tense > 0) {
    if (RULE("3", InList(S(SI - 2), " and or ") && tag(TI - 4) == "33")) {
      VerbForms();
      return v.Finish(3, "03");
    }
  }
  // 4: "pitäisi olla": "pitäisi", and the verb's own tense goes.
  if (WordClass == 3 && TI > 2) {
    if (RULE("4", T(TI - 2) == "pitäisi olla"_w)) {
      T(TI - 2) = "pitäisi"_w;
      Tense = 0;
    }
  }
  // 5: "not reading", "reading about" after an absorbed word: "lukemassa".
  {
    Num flag;
    flag = 0;
    if (RULE("5a", CodesEndWith("88") && WordClass == 3 && InList(S(SI + 2), PrepositionList) &&
                       EndsWith(CasedSourceWord, "ing"))) {
      flag = 1;
    }
    if (CodesEndWith("88") && WordClass == 3 && EndsWith(CasedSourceWord, "ing")) {
      if (RULE("5b", S(SI - 2) == "not" || S(SI - 2) == "no")) flag = 1;
    }
    if (RULE("5", flag > 0)) {
      Text verb;
      verb = T(TI);
      VerbForms();
      T(TI) = StrongStem(verb, Form(1)) + Harmony(verb, "massa", "mässä"_w);
      return v.Done("88");
    }
  }
  // 6: after an auxiliary, a past verb.
  if (CodesEndWith("95") && WordClass == 3 && Tense > 0) {
    // 6.1: "eivät" + a past verb: the plural participle.
    if (RULE("6.1", T(TI - 2) == "eivät"_w)) {
      VerbForms();
      return v.Finish(5, "03");
    }
    // 6.2: "olisi" + "ottaa": "ottaisiin"; "olisi" emptied.
    if (RULE("6.2", T(TI - 2) == "olisi")) {
      if (Contains("aaää"_w, Right(T(TI), 2))) T(TI) = Left(T(TI), Len(T(TI)) - 1);
      T(TI) = T(TI) + "isiin";
      T(TI - 2) = "";
      Absorb(2);
      return v.Done("03");
    }
  }
  // 7: "old broken": the adjective and the participle in one slot; the
  //    joined word goes on as an adjective with no code yet.
  //    (Not after "kaikki", the subject "everything": "Everything went well."
  //    gives "Kaikki meni hyvin.", was "Kaikki menty hyvin".)
  if (RULE("7", TI > 2 && SI == AdjectiveSourceIndex + 2 && (Tense == 1 || Tense == 2)) &&
      !LCaseIs(T(TI - 2), "kaikki").is_true()) {
    Conjugate(TI, 3, "");
    T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI) + v.rest;
    DropCodes(1);
    TI = TI - 2;
    WordClass = 5;
    return true;
  }
  // 8: any verb after an auxiliary: the perfect.
  if (RULE("8", CodesEndWith("95"))) Tense = 2;
  // 9: a be-form not yet coded as an auxiliary.
  if (!CodesEndWith("95")) {
    if (RULE("9", InList(T(TI - 2), " am is are was were oli "))) SetCode(TI - 2, "95");
  }
  // 10: "has" + a verb: "on" and the active participle.
  if (CodesEndWith("95")) {
    Text auxiliary;
    Num form;
    if (T(TI - 2) == "has") {
      auxiliary = "on";
      form = 4;
    }
    if (T(TI - 2) == "have") {
      auxiliary = "ovat";
      form = 5;
    }
    if (T(TI - 2) == "had") {
      auxiliary = "oli";
      form = 4;
      // 10a: "My friends had gone home." gives "Yst\xE4v\xE4ni olivat menneet
      //      kotiin.": after a plural noun, "olivat" and the plural
      //      participle (as en-fi.verb.phrase.C 7c).
      if (RULE("10a", Tri(PluralNounBeforeHad()))) {
        auxiliary = "olivat";
        form = 5;
      }
    }
    if (RULE("10", auxiliary != "")) {
      T(TI - 2) = auxiliary;
      Conjugate(TI, form, "");
      T(TI) = T(TI) + v.rest;
      AppendCode("03");
      SetCode(TI - 2, "95");
      WordDoneFlag = 1;
      return true;
    }
  }
  // 11: "is built": "rakennetaan" in the slot of "is"; the verb goes on
  //     from there with no code yet.
  if (TI > 2) {
    if (RULE("11", InStarList(PreviousLookedUpForm, "*will be*is being*is*am*are*") ||
                       InStarList(T(TI - 2), "*will be*is being*is*am*are*"))) {
      Text last;
      last = Right(T(TI), 1);
      Conjugate(TI, 6, "");
      T(TI - 2) = PresentPassive(T(TI), !(last == "a").is_true()) + v.rest;
      DropCodes(1);
      TI = TI - 2;
      WordClass = 3;
      return true;
    }
  }
  // 12a: a noun subject, "was"/"were" and an -ing form: the past of the
  //      verb in the slot of "was", not its passive ("The dogs were
  //      playing.": "Koirat leikkivät", not "leikittiin"). A pronoun
  //      subject was taken by the rules before.
  if (CodesEndWith("95") && Tense > 0 && WordClass == 3) {
    if (RULE("12a", EndsWith(CasedSourceWord, "ing") && CasedSourceWord != "being" &&
                        InList(T(TI - 2), " was were "))) {
      // "everybody was": "kaikki" takes the plural.
      const bool plural = (T(TI - 2) == "were" || LCaseIs(T(TI - 4), "kaikki")).is_true();
      // 12w: the relative word before: "the children who were playing" --
      //      "lapset, jotka leikkiv\xE4t" (was "kuka").
      if ((TI > 4).is_true() && RULE("12w", InList(T(TI - 4), " kuka joka jotka ") && T(TI - 5) == ", "))
        T(TI - 4) = plural ? "jotka" : "joka";
      const Text verb = T(TI);
      VerbForms();
      Tense = 1;
      T(TI - 2) = (plural ? PluralForm(verb) : Form(2)) + v.rest;
      TI = TI - 2;
      SetCode(TI, "03");
      WordDoneFlag = 1;
      return true;
    }
  }
  // 12: "was built": "rakennettiin" in the slot of "was".
  if (CodesEndWith("95") && Tense > 0) {
    if (RULE("12", InList(T(TI - 2), " was were oli olivat "))) {
      Conjugate(TI, 6, "");
      T(TI - 2) = T(TI) + v.rest;
      TI = TI - 2;
      SetCode(TI, "03");
      WordDoneFlag = 1;
      return true;
    }
  }
  return false;
}

}  // namespace parlento
