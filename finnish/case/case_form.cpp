// The Finnish case-ending analyser: a word in a case form that the
// dictionary does not hold is found through whole-word rules or through its
// base form, and the English preposition of its case is left pending
// ("talossa": "house", "in"). Every word it does not stop on goes on to the
// adessive possession clauses.
#include "core/rules.h"
#include "finnish/case/case_analyser.h"
#include "core/list_ends.h"

#define PARLENTO_RULE_GROUP "fi.case.form"

namespace parlento {

namespace fi_case {

bool LastOf(const Text& word, int n, const char* list) {
  return TailInList(std::string_view(word.str()), n, EndsOfList(list));
}
bool Last(int n, const char* list) { return LastOf(CurrentWord, n, list); }

bool Found() { return WordHandled.value() > 0; }

bool LookUp(int cut, const char* ending) { return LookUp(cut, Text(ending)); }
bool LookUp(int cut, const Text& ending) {
  Num c = cut;
  Text e = ending;
  g_case_calls.look_up_word(c, e);
  return Found();
}
bool Try(int cut, const char* ending) { return Found() || LookUp(cut, ending); }
bool TryVerb(int rule_set, int cut, const char* ending) {
  if (Found()) return true;
  Num r = rule_set, c = cut;
  Text e = ending;
  g_case_calls.rebuild_verb_base_form(r, c, e);
  return Found();
}
bool TryNoun(int case_code, int cut, const char* ending) {
  if (Found()) return true;
  Num k = case_code, c = cut;
  Text e = ending;
  g_case_calls.rebuild_noun_base_form(k, c, e);
  return Found();
}
bool TryParticiple(int cut, const char* ending) {
  if (Found()) return true;
  Num c = cut;
  Text e = ending;
  g_case_calls.participle_stem(c, e);
  return Found();
}

void Discard() {
  WordHandled = 0;
  TargetIndex = TargetIndex - 1;
}

void FixedWord(const Text& english, int word_class) {
  TargetIndex = TargetIndex + 1;
  T(TargetIndex) = english;
  WordClass = word_class;
  WordHandled = 1;
}

void Past() { g_case_calls.make_past_form(); }
void Ing() { g_case_calls.make_ing_form(); }
void SForm() { g_case_calls.make_s_form(); }

void PastAdjective() {
  Tense = 2;
  Past();
  Tense = 0;
  WordClass = 5;
}

void IngForm() {
  IngFormFlag = 1;
  Ing();
  IngFormFlag = 0;
}

Text AlignedPreposition(const Num& p) {
  if (!(p > 0).is_true()) return "";
  Num q;
  q = InStr(p + 1, PrepositionList, " ");
  return Trim(Mid(PrepositionList, p + 1, q - p));
}

Num CaseEndingPosition(const Text& word) {
  return InStr(CaseEndingList, " " + Right(word, 3) + " ");
}

}  // namespace fi_case

using namespace fi_case;

namespace {

// Table A: rules on the whole word, before the ending is cut; each that
// fits makes its look-up. True when a rule ended the analyser.
bool WholeWordRules(const Num& cut, const Text& ending) {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  // A1: "kirjoitetuista" -- "from" the written ones.
  if (RULE("A1", Last(8, " tetuista tetyistä "_w)) && LookUp(7, "taa")) {
    Tense = 3;
    PendingWord = "from";
    if (RULE("A1a", SI > 2 && S(SI + 1) == " " && PreviousPendingWord != "" &&
                        LastOf(S(SI + 2), 3, " sta stä "_w))) {
      if (EndsOf(S(SI - 2), "n")) PendingWord = "";
      return true;
    }
    Past();
    WordClass = 5;
    Tense = 0;
    return true;
  }
  // A2: "suureksi" -- the adjective with "to be".
  if (RULE("A2", cut == 0 && ending == "" && Ends("ksi")) && LookUp(3)) {
    if ((WordClass == 5).is_true()) {
      PendingWord = "to be";
      return true;
    }
    Discard();
  }
  // A3: "rakennuksilla" -- "with" the buildings.
  if (RULE("A3", cut == 0 && ending == "" && Last(6, " ksilla ksillä ksella ksellä "_w) &&
                     !InList(S(SI + 2), " on oli ovat ")) &&
      LookUp(6, "s")) {
    if ((WordClass < 3).is_true()) {
      PendingWord = "with";
      if (Contains(S(SI), "ksi").is_true()) PluralFlag = 1;
      return true;
    }
    Discard();
  }
  // A4: "mudasta" -- "from" the mud.
  if (RULE("A4", Is("mudasta")) && LookUp(5, "ta")) {
    PendingWord = "from";
    return true;
  }
  // A5: "kaivuista" -- "from" the wells.
  if (RULE("A5", Last(6, " vuista vyistä "_w)) && LookUp(6, "pu")) {
    PluralFlag = 1;
    PendingWord = "from";
    return true;
  }
  // A6: "rakennuksille" -- "to" the buildings.
  if (RULE("A6", Last(7, " uksille yksille ")) && LookUp(6, "s")) {
    PendingWord = "to";
    PluralFlag = 1;
    return true;
  }
  // A7: "ihmisellä on" -- "person has".
  if (RULE("A7", Last(5, " sella sellä "_w)) && LookUp(5, "nen")) {
    if ((S(SI + 2) == "on").is_true()) {
      T(TI) = T(TI) + " has";
      SI = SI + 2;
      return true;
    }
    if ((S(SI + 2) == "ei ole").is_true()) {
      T(TI) = T(TI) + " has not";
      SI = SI + 2;
      return true;
    }
    PendingWord = "with";
    return true;
  }
  // A8: "tavalliselle" with -uiselle: "kauniiselle" -- "to".
  if (RULE("A8", Last(7, " uiselle ")) && LookUp(5, "nen")) {
    PendingWord = "to";
    return true;
  }
  // A9: "rakennuksissa" -- "in" the buildings.
  if (RULE("A9", Last(6, " ksissa ksissä "_w)) && LookUp(6, "s")) {
    PendingWord = "in";
    PluralFlag = 1;
    return true;
  }
  // A10: "kaunokirjallisuudessa" with -dessa: "vapaudessa" -- "in freedom".
  if (RULE("A10", Last(5, " dessa dessä "_w)) && LookUp(5, "s")) {
    PendingWord = "in";
    return true;
  }
  // A11: "from the house" already in front: "talosta" after "from ".
  // (The reads before the word wait for the guard: a sentence's first word
  // gets no "from" here.)
  if ((TI > 1).is_true() &&
      RULE("A11", Last(3, " sta stä "_w) &&
                      (BeginsWith(LCase(T(TI - 1)), "from ") || CodesEndWith("01"))) &&
      LookUp(3)) {
    PendingWord = "from";
    return true;
  }
  // A12: "asumisista" -- "from" the livings.
  if (RULE("A12", Last(7, " misista misistä "_w)) && LookUp(5, "nen")) {
    PendingWord = "from";
    PluralFlag = 1;
    return true;
  }
  // A13: "onko talolla" -- "does the house have".
  // (The previous word is read only after the guard: the first word of a
  // sentence gets no "have".)
  if ((TI > 1).is_true() &&
      RULE("A13", Last(3, " lla llä "_w) && LCaseIs(S(SI - 2), "onko")) && LookUp(3)) {
    T(TI - 2) = "does the";
    T(TI) = T(TI) + " have";
    WordClass = 8;
    return true;
  }
  return false;
}

// B26: other elatives, -sta/-stä.
bool OtherElatives() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  // B26.1: "talosta" -- the word without "ta".
  // (B26.1 and B26.2 read the words before only after their guard.)
  if ((TI > 1).is_true()) {
    if (RULE("B26.1", !EndsWith(S(SI - 2), "n") && !Last(5, " lusta lystä "_w))) Try(2);
    // B26.2: "iloisesta" -- the adjective in -nen.
    if (RULE("B26.2", !CodesEndWith("09") && !Found() && gen(TI - 1) == 0)) {
      if (Try(3, "nen") && (WordClass != 5).is_true()) Discard();
    }
  }
  if (Found()) return true;
  // B26.4: "suurimmasta" -- "from" the biggest.
  if (RULE("B26.4", Last(8, " simmasta simmästä simmistä simmista "_w))) {
    if (Try(6, "n") || Try(7, "empi") || Try(8, "nen")) {
      PendingWord = "from";
      return true;
    }
  }
  // B26.5: "asumista" -- the -minen noun, else the verb's -ing form.
  if (RULE("B26.5", Last(5, " mistä mista "_w))) {
    if (Try(3, "nen")) return true;
    if (TryVerb(1, 5)) {
      IngFormFlag = 1;
      return true;
    }
  }
  return false;
}

// Table B: rules on the word not yet found. True when a rule ended the
// analyser.
bool NotYetFoundRules(Num& cut) {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  // B1: "lähteillä" with -dilla: "pöydillä" -- "with" the tables.
  if (!Found() && RULE("B1", Last(5, " dilla dillä "_w)) && Try(5, "ti")) {
    PendingWord = "with";
    PluralFlag = 1;
  }
  // B2: "heillä on ollut" -- "on".
  if (!Found() && RULE("B2", Last(5, " eilla eillä "_w) && S(SI + 2) == "on ollut") && Try(5, "i")) {
    if (RULE("B2a", TI > 2 && BeginsWith(T(TI - 2), "also on "))) {
      T(TI - 2) = "also " + Mid(T(TI - 2), 9);
    }
    PluralFlag = 1;
    PendingWord = "on";
    return true;
  }
  // B3: "kaapella" -- "on" the cable.
  if (!Found() && RULE("B3", Last(5, " pella pellä "_w)) && Try(4, "pe")) PendingWord = "on";
  // B4: "iloisilla" -- "with" the happy ones.
  if (!Found() && RULE("B4", Last(5, " silla sillä "_w)) && Try(5, "nen")) {
    PendingWord = "with";
    PluralFlag = 1;
  }
  // B5: "kiväärillä" -- "with" the rifle.
  if (!Found() && RULE("B5", Right(CurrentWord, 10) == "kiväärillä"_w) && Try(3)) {
    PendingWord = (S(SI + 2) == "on").is_true() ? "on" : "with";
    return true;
  }
  // B6: "naisissa" with -neissa: "kirjoittaneissa" -- "in".
  if (!Found() && RULE("B6", Last(6, " neissa neissä "_w)) && Try(4)) {
    PendingWord = "in";
    PluralFlag = 1;
    return true;
  }
  // B7: "puhelimella" with -ttimella: "kiikarittimella" -- "with".
  if (!Found() && RULE("B7", Last(8, " ttimella ttimellä "_w)) && Try(7, "in")) {
    PendingWord = "with";
    return true;
  }
  // B8: "meille" with -melle: "ihmelle" -- "to".
  if (!Found() && RULE("B8", Last(5, " melle ")) && Try(3, "n")) {
    PendingWord = "to";
    return true;
  }
  // B9: "Matilla itsellään" -- the word moves onto the place of "itsellään".
  if (!Found() && RULE("B9", Last(3, " lla llä "_w) && S(SI + 2) == "itsellään"_w &&
                                 !Contains(CurrentWord, " "))) {
    S(SI + 2) = S(SI);
    SI = SI + 2;
    CurrentWord = LCase(S(SI));
  }
  // B10: "opettajana" -- the essive: two letters to cut.
  if (!Found() && RULE("B10", Last(2, " na nä "_w))) cut = 2;
  // B11: "asemilla" -- "at" the stations.
  if (!Found() && RULE("B11", Right(CurrentWord, 8) == "asemilla") && Try(4, "a")) {
    PluralFlag = 1;
    PendingWord = "at";
    return true;
  }
  // B12: "lahtista" -- "from".
  if (!Found() && RULE("B12", Right(CurrentWord, 5) == "tista") && Try(4, "ti")) {
    PendingWord = "from";
    return true;
  }
  // B13: "asemalla" -- "at" the station.
  if (!Found() && RULE("B13", Right(CurrentWord, 8) == "asemalla") && Try(4, "a")) {
    PendingWord = "at";
    return true;
  }
  // B14: "innosta" -- "innoa" without a preposition.
  if (!Found() && RULE("B14", Is("innosta")) && Try(0, "a")) return true;
  // B15: "neulalla" -- "with" a needle.
  if (!Found() && RULE("B15", Is("neulalla"))) {
    FixedWord("needle", 1);
    PendingWord = "with";
    return true;
  }
  // B16: "nenäliinalla" -- "with" a handkerchief.
  if (!Found() && RULE("B16", Is("nenäliinalla"_w))) {
    FixedWord("handkerchief", 1);
    PendingWord = "with";
    return true;
  }
  // B17: "teillä" not followed by "on" -- "you".
  if (!Found() && RULE("B17", Is("teillä"_w) && S(SI + 2) != "on")) {
    FixedWord("you", 2);
    return true;
  }
  // B18: "pystytetyksi" -- "to be erect".
  if (!Found() && RULE("B18", Is("pystytetyksi"))) {
    FixedWord("erect", 3);
    Tense = 3;
    PendingWord = "to be";
    return true;
  }
  // B19: "olleissa" -- "be".
  if (!Found() && RULE("B19", Is("olleissa"))) {
    FixedWord("be", 3);
    return true;
  }
  // B20: "sormuksella" -- "with" the ring; other -ksella words "by".
  if (!Found() && RULE("B20", !InList(S(SI + 2), " on oli ei ole ") && S(SI + 2) != "on ollut" &&
                                  Last(6, " ksella ksellä "_w)) &&
      Try(6, "s")) {
    PendingWord = (LookedUpForm == "sormus").is_true() ? "with" : "by";
    return true;
  }
  // B21: "maalla" -- "on" the land.
  if (!Found() && RULE("B21", Last(6, " maalla määllä "_w)) && Try(3)) PendingWord = "on";
  // B22: "kaksikymmenvuotisesta" with -mmisesta: "ensimmäisestä" -- "from".
  if (!Found() && RULE("B22", Last(8, " mmisesta mmisestä "_w)) && Try(7, "inen")) {
    PendingWord = "from";
    PluralFlag = 1;
    return true;
  }
  // B23: "uhkasakolla" -- "with" a fine.
  if (!Found() && RULE("B23", Is("uhkasakolla"))) {
    FixedWord("fine", 1);
    PendingWord = "with";
    return true;
  }
  // B24: "elävistä" -- "from" the living.
  if (!Found() && RULE("B24", Last(5, " vista vistä "_w))) {
    if (Try(4, "a")) {
      PluralFlag = 1;
    } else if (Try(5, "a")) {
      IngForm();
      WordClass = 5;
    }
    if (Found()) {
      PendingWord = "from";
      return true;
    }
  }
  // B25: "pyistä" with -yista: "kyistä" -- "from".
  if (!Found() && RULE("B25", Last(5, " yista yistä "_w)) && Try(4, "y")) {
    PluralFlag = 1;
    PendingWord = "from";
    return true;
  }
  if (!Found() && RULE("B26", Last(3, " sta stä "_w))) {
    if (OtherElatives()) return true;
  }
  return false;
}

}  // namespace

void AnalyseFinnishCaseForm(Num& cut, Text& ending) {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text entry_word;
  // 1: the word, refilled from the token when it is empty.
  if (IsBlank(CurrentWord).is_true()) CurrentWord = LCase(S(SI));
  entry_word = CurrentWord;
  // 2: "vasta-aine" -- as written, then without its hyphens.
  if (RULE("2", Contains(CurrentWord, "-"))) {
    if (LookUp(0)) return;
    CurrentWord = Replace(CurrentWord, "-", "");
    if (LookUp(0)) return;
    CurrentWord = entry_word;
  }
  if (WholeWordRules(cut, ending)) return;
  // 4: "tehtävissä" in -tavissa is left to others; a case ending sets the cut.
  if (RULE("4", Last(7, " tavissa tävissä "_w))) return;
  if (cut == 0 && CaseEndingPosition(CurrentWord) > 0) cut = 3;
  // 5: "Hämeentiellä" -- "Hämeen road", "on".
  if (RULE("5", Val(CurrentWord) == 0 && BeginsWithCapital(S(SI)) &&
                    Right(CurrentWord, 6) == "tiellä"_w)) {
    WordHandled = 1;
    TI = TI + 1;
    T(TI) = Left(CurrentWord, Len(CurrentWord) - 6) + " road";
    PendingWord = "on";
    WordClass = 2;
    return;
  }
  if (NotYetFoundRules(cut)) return;
  // 7: the case ending cut off, its preposition pending: "talossa" -- "talo", "in".
  if (!Found()) {
    STEP("7");
    if (cut > 0) {
      Num p;
      p = CaseEndingPosition(CurrentWord);
      if (p > 0) PendingWord = AlignedPreposition(p);
      CurrentWord = Left(CurrentWord, Len(CurrentWord) - cut);
    }
    CurrentWord = CurrentWord + ending;
  }
  if (RestoreStem(entry_word, CaseEndingPosition(entry_word))) return;
  // 9: the adessive possession clauses.
  STEP("9");
  TranslateFinnishPossessionClause();
}

}  // namespace parlento
