// The possessive-suffix analyser, last section: the stem without its
// suffix tried as a case form ("talossani" -- "in my" house), a participle,
// a conditional or an infinitive, then through the stem rebuilds; at the end
// the possessive, or for a verb the subject, goes in front.
#include "core/rules.h"
#include "finnish/case/possessive.h"

#define PARLENTO_RULE_GROUP "fi.case.possessive.stem"

namespace parlento::fi_case::possessive {

namespace {

// The person tables: the value starts as SubjectPossessive, "their", "his"
// and "its" become the row's entry, and the suffix's person (-ni, -si,
// -nne, -mme) replaces it by its column.
struct PersonRow {
  const char* their;  // nullptr: kept
  const char* his;
  const char* its;
  const char* ni;
  const char* si;
  const char* ne;
  const char* me;
};
constexpr PersonRow kSubject = {"they", "he", "it", "i", "you", "you", "we"};
constexpr PersonRow kSubjectWithI = {"they", "he", "it", "I", "you", "you", "we"};
constexpr PersonRow kPossessive = {nullptr, nullptr, nullptr, "my", "your", "your", "our"};
constexpr PersonRow kObject = {"them", "him", "it", "me", "you", "you", "us"};
constexpr PersonRow kHad = {"they had", "he had", "it had", "i had", "you had", "you had", "we had"};
constexpr PersonRow kHave = {"they have", "he has", "it has", "i have", "you have", "you have",
                             "we have"};

bool FirstOrSecondPerson() {
  return InList(Right(EntryWord, 2), " ni si ne me ").is_true();
}

Text Person(const PersonRow& row) {
  Text v;
  v = SubjectPossessive;
  if ((v == "their").is_true() && row.their != nullptr) v = row.their;
  if ((v == "his").is_true() && row.his != nullptr) v = row.his;
  if ((v == "its").is_true() && row.its != nullptr) v = row.its;
  const Text person = Right(EntryWord, 2);
  if ((person == "ni").is_true()) v = row.ni;
  if ((person == "si").is_true()) v = row.si;
  if ((person == "ne").is_true()) v = row.ne;
  if ((person == "me").is_true()) v = row.me;
  return v;
}

void DiscardReadyPhrase() {
  if (Found() && (WordClass == 9).is_true()) Discard();
}

// Steps 1 to 20; true when one ended the analyser.
bool StemAsForm() {
  Num& TI = TargetIndex;
  // 1: the stem.
  CurrentWord = Left(EntryWord, Len(EntryWord) - SuffixLength);
  // 2: "talossani" -- "in my" house.
  Num p;
  p = InStr(CaseEndingList, " " + Right(CurrentWord, 3));
  if (RULE("2", p > 0) && (Try(3) || Try(5, "ika"))) {
    PendingWord = AlignedPreposition(p) + " " + PossessiveWord;
    return true;
  }
  // 3: "lukevansa" -- "that he reads".
  if (!Found() && RULE("3", Last(2, " va vä "_w)) && (Try(2, "a") || Try(2) || TryVerb(1, 2))) {
    PluralFlag = 1;
    PossessiveWord = Person(kSubject);
    if (FirstOrSecondPerson()) PluralFlag = 0;
    if ((PluralFlag == 1).is_true()) SForm();
    T(TI) = "that " + PossessiveWord + " " + T(TI);
    WordClass = 9;
    return true;
  }
  // 4: the plain stem.
  Try(3, "toa") || Try(1, "s") || Try(0);
  DiscardReadyPhrase();
  if (!Found()) {
    TryNoun(5, 0) || TryNoun(6, 0);
    DiscardReadyPhrase();
  }
  // 5: the agent participle -ama as an adjective.
  if (!Found() && RULE("5", Last(3, " ama ämä "_w)) && (Try(2, "a") || Try(2))) {
    if ((WordClass != 3).is_true()) Discard();
    if (Found()) {
      Tense = 2;
      Past();
      Tense = 0;
      WordClass = 5;
    }
  }
  // 6: "kotiini" through the genitive -- "to my".
  if (!Found() && TryNoun(8, 0, "n")) {
    STEP("6");
    PendingWord = "to " + Person(kPossessive);
    return true;
  }
  // 7: "tekemään" with a possessive -- "to" do.
  if (!Found() && RULE("7", Last(3, " mii maa mää "_w)) &&
      (Try(3, "da") || Try(3, "a") || TryVerb(1, 3))) {
    Tense = 2;
    Past();
    Tense = 0;
    WordClass = 5;
    PendingWord = "to";
  }
  if (!Found() && RULE("8", Ends("mii")) && TryVerb(6, 3, "tiin")) Tense = 3;
  // 9: a participle in -va found as an adjective -- "he will be".
  if (RULE("9", LastOf(LookedUpForm, 3, " ova övä eva evä uva yvä ava ävä "_w) && Found() &&
                    WordClass == 5 && PreviousWordClass != 3)) {
    if ((SubjectPossessive == "his").is_true()) PendingWord = "he";
    if ((SubjectPossessive == "their").is_true()) PendingWord = "they";
    if ((SubjectPossessive == "its").is_true()) PendingWord = "it";
    if (FirstOrSecondPerson()) PendingWord = Person(kSubjectWithI);
    PendingWord = PendingWord + " will be";
    return true;
  }
  // 10: the found word with its possessive: "taloni" -- "my" house.
  if (RULE("10", Found())) {
    PendingWord = Person(kPossessive);
    if ((PendingWord == "our" && WordClass == 3).is_true()) PendingWord = "we";
    return true;
  }
  // 11: "voivansa" -- "that he could".
  if (RULE("11", Is("voiva"))) {
    TI = TI + 1;
    T(TI) = "could";
    WordHandled = 1;
    PossessiveWord = Person(kSubject);
    T(TI) = "that " + PossessiveWord + " " + T(TI);
    WordClass = 9;
    return true;
  }
  Try(2, "teä"_w) || Try(0) || Try(0, "da");
  DiscardReadyPhrase();
  if (!Found() && Ends("ti") && LookUp(1, "taa")) Tense = 1;
  if (!Found() && Ends("ste") && LookUp(3, "nen")) PluralFlag = 1;
  // 15: "tekemieni" -- "my" made ones.
  if (!Found() && RULE("15", Ends("mie")) && (Try(3, "da") || Try(3, "a"))) {
    Tense = 2;
    Past();
    Tense = 0;
    PossessiveWord = Person(kPossessive);
    T(TI) = PossessiveWord + " " + T(TI);
    WordClass = 2;
    gen(TI) = 1;
    return true;
  }
  // 16: "tulleeni" -- "i had come".
  if (!Found() && RULE("16", Last(3, " mie mii nee ")) && (Try(3, "da") || Try(3, "a"))) {
    Tense = 2;
    Past();
    Tense = 0;
    PossessiveWord = Person(kHad);
    T(TI) = PossessiveWord + " " + T(TI);
    WordClass = 9;
    return true;
  }
  DiscardReadyPhrase();
  if (!Found() && Last(3, " tui tyi ") && LookUp(1, "a")) Tense = 1;
  if (!Found() && Last(2, " ni ne ")) LookUp(1);
  // 20: "kirjastossani" -- the case form, "my" in front.
  if (!Found() && RULE("20", CaseEndingPosition(CurrentWord) > 0)) {
    Num cut = 0;
    Text ending;
    g_case_calls.case_form(cut, ending);
    if (PendingWord != "" && PossessiveWord != "" && Found()) {
      T(TI) = PossessiveWord + " " + T(TI);
      return true;
    }
  }
  CurrentWord = EntryWord;
  return false;
}

// Steps 21 to 41: the whole word through the look-ups and stem rebuilds;
// true when one ended the analyser.
bool WholeWordForms() {
  Num& TI = TargetIndex;
  if (!Found()) TryVerb(1, 0) || TryVerb(2, 0);
  Try(1, "i") || Try(1, "taa") || Try(0, "a");
  DiscardReadyPhrase();
  if (!Found()) {
    Try(0, "ta") || Try(0, "ttaa");
    if (Found() && !EndsOf(EntryWord, "si")) Discard();
  }
  // 25: "olemme" -- "we".
  if (RULE("25", EndsOf(EntryWord, "mme") && Found() && WordClass == 3)) {
    PendingWord = "we";
    return true;
  }
  // 26: "ostaisimme" -- "we would".
  if (!Found() && RULE("26", Ends("isi")) && TryVerb(3, 0)) {
    PendingWord = "we would";
    return true;
  }
  // 27: "tehdäksemme" with -kse -- "in order for us to".
  if (!Found() && RULE("27", Ends("kse")) && LookUp(3)) {
    if ((WordClass != 3).is_true()) Discard();
    if (Found()) {
      PossessiveWord = Person(kObject);
      PendingWord = "in order for " + PossessiveWord + " to";
      return true;
    }
  }
  DiscardReadyPhrase();
  if (!Found()) TryNoun(7, 0);
  // 30: "tehneeni" -- "i have done".
  if (!Found() && RULE("30", Ends("nee")) && TryVerb(5, 0, "t")) {
    Tense = 2;
    Past();
    Tense = 0;
    PossessiveWord = Person(kHave);
    T(TI) = PossessiveWord + " " + T(TI);
    WordClass = 9;
    return true;
  }
  PendingWord = "";
  // 32: the genitive and plural stems with "to".
  if (!Found()) {
    CurrentWord = CurrentWord + "n";
    if (!TryNoun(8, 0)) {
      if (TryNoun(2, 0)) PluralFlag = 1;
    }
    if (!Found() && TryNoun(9, 0)) PluralFlag = 1;
    if (Found()) {
      PendingWord = "to";
    } else {
      CurrentWord = Left(CurrentWord, Len(CurrentWord) - 1);
    }
  }
  if (!Found() && TryNoun(4, 0)) PluralFlag = 1;
  if (!Found()) TryVerb(1, 0);
  if (!Found()) TryNoun(5, 0);
  if (!Found() && TryVerb(2, 0)) Tense = 1;
  if (!Found() && TryNoun(6, 0)) PluralFlag = 1;
  if (!Found() && Last(2, " ma mä "_w)) CurrentWord = CurrentWord + "n";
  DiscardReadyPhrase();
  if (!Found() && Last(3, " ova övä eva evä uva yvä ava ävä "_w) && LookUp(2, "a")) {
    if ((WordClass == 3).is_true()) {
      IngFormFlag = 1;
    } else {
      Discard();
    }
  }
  if (!Found() && Last(3, " maa mää "_w)) CurrentWord = Left(CurrentWord, Len(CurrentWord) - 1) + "n";
  if (!Found() && Ends("mien")) CurrentWord = Left(CurrentWord, Len(CurrentWord) - 3) + "an";
  if (!Found() && Last(3, " man män "_w)) {
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 3);
    if (!LookUp(0, "da")) TryVerb(1, 0);
    if (Found()) {
      Tense = 2;
      Past();
      Tense = 0;
      WordClass = 5;
    }
  }
  if (!Found() && Last(4, " sena senä "_w) && LookUp(4, "nen")) PendingWord = "as";
  if (!Found() && Last(2, " na nä "_w)) {
    if (!LookUp(2)) {
      CurrentWord = Left(CurrentWord, Len(CurrentWord) - 2);
      TryNoun(5, 2);
    }
    if (Found()) PendingWord = "as";
  }
  return false;
}

}  // namespace

void StemFallBacks() {
  Num& TI = TargetIndex;
  if (StemAsForm()) return;
  if (WholeWordForms()) return;
  // 42: nothing found.
  if (!Found()) {
    CurrentWord = EntryWord;
    return;
  }
  // 43: "lukeva" as "reading" -- "i will be".
  if (RULE("43", EndsWith(T(TI), "ing") && Last(2, " va vä "_w))) {
    static const Text kEndings = " ni si  me ne  sa sä "_w;
    static const Text kPronouns = " i  you we you       ";
    Num p;
    p = InStr(kEndings, " " + Right(S(SourceIndex), 2) + " ");
    PendingWord = "";
    if (p > 0) PendingWord = Trim(Mid(kPronouns, p + 1, InStr(p + 1, kPronouns, " ") - p - 1));
    if (PendingWord == "") {
      if ((SubjectPossessive == "their").is_true()) PendingWord = "they";
      if ((SubjectPossessive == "his").is_true()) PendingWord = "he";
      if ((SubjectPossessive == "its").is_true()) PendingWord = "it";
    }
    PendingWord = PendingWord + " will be";
    return;
  }
  // 44: the final possessive; a -si verb is a simple past.
  STEP("44");
  PossessiveWord = Person(kPossessive);
  if ((EndsOf(EntryWord, "si") && WordClass == 3).is_true()) {
    Tense = 1;
    return;
  }
  if ((EndsOf(EntryWord, "mme") && WordClass == 3).is_true()) PossessiveWord = "we";
  if (PendingWord != "") {
    PendingWord = PendingWord + " " + PossessiveWord;
  } else {
    PendingWord = PossessiveWord;
  }
}

}  // namespace parlento::fi_case::possessive
