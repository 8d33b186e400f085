// Small noun-phrase procedures of the English-to-Finnish chain: one form of
// a slot's paradigm (ApplyCaseEnding), two slots joined into one
// (MergeWithPreviousSlot), a verbal noun in -minen after a preposition
// (InflectVerbalNounAfterPreposition), and a past verb read as a finite
// past or as a participle used as an adjective
// (ChoosePastFiniteOrParticiple).
#include "core/word_marks.h"
#include "rules_en_fi/noun/noun.h"

namespace parlento {

using namespace phrases;

#define PARLENTO_RULE_GROUP "en-fi.noun.forms"

// (1, TI, 2) on "vanha": "vanhojen".
void ApplyCaseEnding(Num& mode, Num& slot, Num& form) {
  core::Tolerant tolerant;
  Text* word = T(slot).ptr();
  if (word == nullptr) {
    core::Failed();
    return;
  }
  BuildFinnishParadigm(mode, *word);
  T(slot) = Left(T(slot), Len(T(slot)) - FormCut) + FormTable(form);
}

// "iso" "talo": "iso talo" in the slot before; TI back by 2.
void MergeWithPreviousSlot() {
  core::Tolerant tolerant;
  T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
  if (Len(ClassHistory) >= 2) DropCodes(1);
  TI = TI - 2;
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "en-fi.noun.verbal"

// "for" + "lukeminen": "lukemiseksi"; "for" emptied and absorbed.
void InflectVerbalNounAfterPreposition() {
  core::Tolerant tolerant;
  Text ending;
  Text vowel;
  // 1: only right after a preposition.
  if (!(CodesEndWith("90") && EndsWith(T(TI), "minen"))) return;
  // 3-6: the ending by the preposition.
  if (RULE("3", InList(T(TI - 2), " in on at "))) {
    ChooseHarmonyVowel(vowel);
    ending = "misell" + vowel;
  }
  if (RULE("4", InList(T(TI - 2), " from "))) {
    ChooseHarmonyVowel(vowel);
    ending = "misest" + vowel;
  }
  if (RULE("5", T(TI - 2) == "to")) ending = "miselle";
  if (RULE("6", T(TI - 2) == "for")) ending = "miseksi";
  // 7: the new ending; the preposition absorbed.
  if (RULE("7", ending != "")) {
    T(TI) = Replace(T(TI), "minen", ending);
    WordClass = 61;
    SetCode(TI - 2, "88");
    T(TI - 2) = "";
  }
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "en-fi.noun.past"

namespace {

// The verb in T(TI), its first word only, in form k; the rest follows.
void RebuildWithForm(int k) {
  Text rest;
  Num p;
  p = InStr(T(TI), " ");
  if (p > 0) {
    rest = Mid(T(TI), p);
    T(TI) = Left(T(TI), p - 1);
  }
  VerbForms();
  T(TI) = Form(k) + rest;
}

}  // namespace

void ChoosePastFiniteOrParticiple(Num& done) {
  core::Tolerant tolerant;
  done = 0;
  // 1: after an absorbed word, the simple past: "puhui".
  if (RULE("1", CodesEndWith("88") && WordClass == 3 && Tense == 1)) {
    RebuildWithForm(2);
    AppendCode("03");
    done = 1;
    return;
  }
  // 2: after a preposition: the participle as an adjective ("rikottu").
  if (RULE("2", CodesEndWith("90") && WordClass == 3 && Tense > 0)) {
    RebuildWithForm(3);
    WordClass = 5;
    Tense = 0;
  }
  // 3: "the window broken by ...": a participle after a noun before a
  //    preposition.
  if (RULE("3", CodesEndWith("01") && WordClass == 3 && Tense == 2 && InList(S(SI + 2), PrepositionList))) {
    RebuildWithForm(3);
    WordClass = 5;
    Tense = 0;
  }
  // 4: after a verb, a simple past read as a participle.
  if (RULE("4", CodesEndWith("03") && WordClass == 3 && Tense == 1)) {
    RebuildWithForm(3);
    WordClass = 5;
    Tense = 0;
  }
}

void ReclassifyNounOrVerb(Num& done) { ChoosePastFiniteOrParticiple(done); }

}  // namespace parlento
