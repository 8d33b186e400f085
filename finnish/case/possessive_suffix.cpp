// The possessive-suffix analyser, rules on the split-off suffix: the
// suffix named ("taloni": -ni, "my", "I"), then the stem tried as a second
// infinitive, an agent participle, an essive, a plural or case stem and a
// -mme verb ("sanoimme" -- "we said").
#include "core/rules.h"
#include "finnish/case/possessive.h"

#define PARLENTO_RULE_GROUP "fi.case.possessive.suffix"

namespace parlento::fi_case::possessive {

void SubjectOf(const Text& possessive, Text& pronoun) {
  if ((possessive == "my").is_true()) pronoun = "I";
  if ((possessive == "your").is_true()) pronoun = "you";
  if ((possessive == "our").is_true()) pronoun = "we";
  if ((possessive == "their").is_true()) pronoun = "they";
  if ((possessive == "his").is_true()) {
    pronoun = "he";
    PluralFlag = 1;
  }
  if ((possessive == "its").is_true()) pronoun = "it";
}

Text PossessiveOfEnding(const Text& word) {
  if (EndsOf(word, "ni")) return "my";
  if (EndsOf(word, "si")) return "your";
  if (EndsOf(word, "mme")) return "our";
  return SubjectPossessive;
}

namespace {

Text Stem() { return Left(EntryWord, Len(EntryWord) - SuffixLength); }
int Suffix() { return static_cast<int>(SuffixLength.value()); }

// 1: the suffix, its possessive and its subject.
void NameSuffix() {
  struct Row {
    const char* tail;
    const char* possessive;  // nullptr: SubjectPossessive
    int length;
  };
  static constexpr Row kRows[] = {{"ni", "my", 2},   {"si", "your", 2}, {"mme", "our", 3},
                                  {"nne", "your", 3}, {"nsa", nullptr, 3}, {"nsä"_w, nullptr, 3}};
  static const char* const kPronouns[] = {"I", "you", "we", "you", nullptr, nullptr};
  SuffixLength = 0;
  PossessiveWord = "";
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    if (!Ends(kRows[i].tail)) continue;
    PossessiveWord = kRows[i].possessive != nullptr ? Text(kRows[i].possessive) : SubjectPossessive;
    SuffixLength = kRows[i].length;
    PersonPronoun = kPronouns[i] != nullptr ? Text(kPronouns[i]) : SubjectPossessive;
  }
}

// 2: the stem by itself.
bool StemAlone() {
  Num& TI = TargetIndex;
  if (PossessiveWord == "") return false;
  CurrentWord = Stem();
  const Text stem = CurrentWord;
  // 2.1: "tehdessäni" -- "as my ... have done".
  if (RULE("2.1", LastOf(stem, 5, " aessa äessä uessa yessä "_w) && TI > 1)) {
    Try(4) || Try(4, "a") || Try(6, "da");
    if (Found() && (WordClass == 3).is_true()) {
      if (BeginsWith(T(TI), "be ").is_true()) {
        T(TI) = Mid(T(TI), 4);
      } else {
        Tense = 2;
        Past();
        Tense = 0;
      }
      if ((gen(TI - 2) > 0).is_true()) T(TI - 2) = "as " + PossessiveWord + " " + T(TI - 2);
      T(TI) = "have " + T(TI);
      return true;
    }
    if (Found()) Discard();
  }
  // 2.2: "halusitte" with -ti: "vastasi" ... the simple past with its subject.
  if (RULE("2.2", EndsOf(stem, "ti")) && LookUp(1, "taa")) {
    PendingWord = PersonPronoun;
    Tense = 1;
    return true;
  }
  const int len = static_cast<int>(stem.size());
  // 2.3: the agent participle stem -mia-.
  if (len > 5 && RULE("2.3", InList(Mid(stem, len - 5, 3), " mia miä "_w))) {
    if (TryVerb(1, 6)) {
      Tense = 3;
      PendingWord = PossessiveWord;
      return true;
    }
  }
  if (len > 7 && RULE("2.4", InList(Mid(stem, len - 7, 2), " va vä "_w))) {
    if (Suffix() == 3 && LookUp(3)) {
      PendingWord = PossessiveWord;
      return true;
    }
    if (LookUp(6)) {
      PendingWord = PossessiveWord;
      return true;
    }
  }
  return false;
}

// 3: fixed stems.
bool FixedStems() {
  const Text stem = Stem();
  CurrentWord = EntryWord;
  if (RULE("3.1", EndsOf(stem, "eise"))) {
    CurrentWord = stem;
    if (LookUp(1, "ia")) {
      PendingWord = PossessiveWord;
      PluralFlag = 1;
      return true;
    }
    CurrentWord = EntryWord;
  }
  // 3.2: "lähdöimme" with -doi: "sanoimme" ... "we" with the past.
  if (RULE("3.2", EndsOf(stem, "doi"))) {
    CurrentWord = stem;
    if (LookUp(3, "taa")) {
      Text pronoun;
      pronoun = PossessiveWord;
      if ((pronoun == "my").is_true()) pronoun = "i";
      if ((pronoun == "your").is_true()) pronoun = "you";
      if ((pronoun == "our").is_true()) pronoun = "we";
      PendingWord = pronoun;
      Tense = 1;
      return true;
    }
    CurrentWord = EntryWord;
  }
  // 3.3: "vuoteni" -- "my" year.
  if (RULE("3.3", stem == "vuote")) {
    FixedWord("year", 1);
    PendingWord = PossessiveWord;
    return true;
  }
  if (RULE("3.4", stem == "toiste")) {
    FixedWord("other", 5);
    PendingWord = PossessiveWord;
    return true;
  }
  // 3.5: "tuntevani" after a verb -- the participle with its subject.
  if (RULE("3.5", LastOf(stem, 2, " va vä "_w) && PreviousWordClass == 3)) {
    if (Try(Suffix() + 2, "a") || Try(Suffix() + 3, "ta")) {
      SubjectOf(PossessiveWord, PendingWord);
      return true;
    }
  }
  return false;
}

// 4, item 11: the stem without the suffix.
bool BareStem() {
  Num& TI = TargetIndex;
  CurrentWord = Left(CurrentWord, Len(CurrentWord) - SuffixLength);
  // "matkoiksemme" with -kse: "for our" ...
  if (RULE("4.11a", Ends("kse")) && LookUp(3)) {
    if ((WordClass == 3).is_true()) PossessiveWord = "we";
    PendingWord = PossessiveWord;
    return true;
  }
  // "kirjojeni" -- "my" books.
  if (!Found() && RULE("4.11b", Ends("oje")) && LookUp(3, "a")) {
    PluralFlag = 1;
    PendingWord = PossessiveWord;
    return true;
  }
  if (!Found() && RULE("4.11c", Ends("je")) && LookUp(2)) {
    PendingWord = PossessiveWord;
    PluralFlag = 1;
    return true;
  }
  if (!Found() && RULE("4.11d", Last(3, " mia miä mie "_w)) && TryVerb(1, 3)) {
    Tense = 3;
    PendingWord = PossessiveWord;
    return true;
  }
  // "ajattelisimme" -- "we would" think.
  if (!Found() && RULE("4.11e", Right(CurrentWord, 6) == "telisi") && LookUp(6, "ella")) {
    SubjectOf(PossessiveWord, PendingWord);
    PendingWord = PendingWord + " would";
    return true;
  }
  if (!Found() && RULE("4.11f", Last(3, " tua tyä "_w))) {
    if (!LookUp(3, "la")) {
      CurrentWord = Left(CurrentWord, Len(CurrentWord) - 2) + "iin";
      TryVerb(6, 0);
    }
    if (Found()) {
      Tense = 3;
      PendingWord = PossessiveWord;
      return true;
    }
  }
  // "lapsenani" through its stem -- "as my" child.
  if (!Found() && RULE("4.11g", Last(2, " na nä "_w))) {
    if (TryNoun(5, 2) || TryNoun(6, 2)) {
      // 4.11i: a day is when: "syntym\xE4p\xE4iv\xE4n\xE4ni" -- "on my birthday".
      if (RULE("4.11i", EndsWith(T(TI), "day"))) {
        PendingWord = "on " + PossessiveWord;
        return true;
      }
      PendingWord = "as " + PossessiveWord;
      return true;
    }
  }
  if (!Found() && RULE("4.11h", Ends("kse"))) {
    if (TryNoun(5, 3) || TryNoun(6, 3)) {
      PendingWord = PossessiveWord;
      return true;
    }
  }
  (void)TI;
  return false;
}

// 4: the stem with its possessive.
bool StemWithPossessive() {
  Num& TI = TargetIndex;
  const Text stem = Stem();
  const int sl = Suffix();
  if (!Found()) {
    if (Ends("eeni")) LookUp(3);
    if (!Found() && Ends("eesi")) LookUp(3);
    if (!Found() && Ends("eemme")) LookUp(4);
  }
  // 4.2: "taloni" -- the stem itself: "house", "my".
  if (!Found()) {
    STEP("4.2");
    LookUp(sl);
    if (Found() && (WordClass == 9).is_true()) Discard();
  }
  // 4.3: "kirjoittamani" -- "my" written: the agent participle.
  if (!Found() && RULE("4.3", LastOf(stem, 3, " ama ämä "_w)) && LookUp(sl + 2, "a")) {
    Tense = 1;
    Past();
    Tense = 0;
    PendingWord = PossessiveWord;
    WordClass = 79;
    return true;
  }
  if (!Found() && LastOf(stem, 2, " ia iä "_w)) LookUp(sl + 1);
  // 4.5: "sanoimme" -- "we said".
  if (!Found() && RULE("4.5", LastOf(stem, 2, " oi öi "_w)) && LookUp(sl + 1, "a")) {
    if ((WordClass == 3).is_true()) {
      Tense = 1;
      SubjectOf(PossessiveWord, PendingWord);
      return true;
    }
    Discard();
  }
  if (!Found()) {
    if (sl == 2) {
      TryNoun(5, 2);
    } else {
      if (Ends("mme") && TryVerb(1, 3)) PossessiveWord = "we";
      TryNoun(5, 3);
    }
  }
  // 4.6a: "työtäni" -- "my" work, "kättäni" -- "my" hand, "suutasi" --
  //       "your" mouth: a partitive before the suffix, read through the
  //       partitive stems.
  if (!Found() && RULE("4.6a", LastOf(stem, 1, " a \xE4 "))) TryNoun(7, sl);
  if ((EndsOf(EntryWord, "si") || EndsOf(EntryWord, "ni")) && Found() && (WordClass == 9).is_true()) {
    Discard();
  }
  if (Ends("ni") && Found() && (WordClass == 9).is_true()) {
    Discard();
    Num set = 2, cut = 0;
    Text ending;
    g_case_calls.rebuild_verb_base_form(set, cut, ending);
    if (Found()) return true;
  }
  if ((PossessiveWord == "our").is_true() && Found() && (WordClass == 3).is_true()) {
    PossessiveWord = "we";
  }
  // 4.10: the found word with its possessive pending.
  if (RULE("4.10", Found())) {
    PendingWord = PossessiveWord;
    return true;
  }
  if (BareStem()) return true;
  CurrentWord = EntryWord;
  (void)TI;
  return false;
}

// 6: "tekemäni" ... "that I had done".
bool PastParticipleDui() {
  Num& TI = TargetIndex;
  const int sl = Suffix();
  TryVerb(5, sl, "t");
  if (!Found() && InList(Mid(CurrentWord, Len(CurrentWord) - sl - 2, 3), " dui dyi ").is_true()) {
    LookUp(sl + 3, "tua");
  }
  if (!RULE("6", Found())) return false;
  Text subject;
  subject = PossessiveWord;
  if ((subject == "my").is_true()) subject = "I";
  if ((subject == "your").is_true()) subject = "you";
  if ((subject == "our").is_true()) subject = "we";
  if ((PossessiveWord == SubjectPossessive).is_true()) {
    if ((subject == "their").is_true()) subject = "they";
    if ((subject == "his").is_true()) subject = "he";
    if ((subject == "its").is_true()) subject = "it";
  }
  PossessiveWord = "that " + subject + " had ";
  Past();
  Tense = 0;
  WordClass = 9;
  T(TI) = PossessiveWord + T(TI);
  return true;
}

// The length of the ending CurrentWord ends in: `short_length` when its
// last letters stand in `short_list`, else `long_length` when they stand in
// `long_list`, else 0.
int EndingLength(int short_length, const char* short_list, int long_length, const char* long_list) {
  if (Last(short_length, short_list)) return short_length;
  if (Last(long_length, long_list)) return long_length;
  return 0;
}

// The found verb as a past participle after the possessive its ending
// asks for ("tekemäni": "my" "done").
bool PossessivePastParticiple() {
  PossessiveWord = PossessiveOfEnding(CurrentWord);
  Tense = 2;
  Past();
  Tense = 0;
  WordClass = 9;
  T(TargetIndex) = PossessiveWord + " " + T(TargetIndex);
  return true;
}

// 8 and 9: agent participles "tekemääni", "tekemäni".
bool AgentParticiples() {
  Num& TI = TargetIndex;
  int length = EndingLength(5, " maani maasi määni määsi "_w, 6, " maamme maansa määmme määnsa "_w);
  if (length > 0 && RULE("8", Try(length) || Try(length, "a") || Try(length, "da"))) {
    if ((CodesEndWith("01") && PreviousPendingWord != "").is_true()) {
      Tense = 2;
      return true;
    }
    return PossessivePastParticiple();
  }
  length = EndingLength(4, " mani masi mäni mäsi "_w, 5, " mamme mansa mämme mänsa "_w);
  if (length == 0 || !RULE("9", Try(length) || Try(length, "a"))) return false;
  static const Text kPossessives = " my  your our  their his  her its ";
  static const Text kSubjects = " i   you  we   they  he   she it  ";
  static const Text kVerbs = " was were were were  was  was was ";
  // 9.1: "minun lukemani" -- "i was reading".
  if ((TI > 2).is_true() && !IsBlank(T(TI - 2)).is_true()) {
    Num p;
    p = InStr(kPossessives, " " + T(TI - 2) + " ");
    if (p > 0) {
      STEP("9.1");
      Text subject, verb;
      subject = Trim(Mid(kSubjects, p + 1, InStr(p + 1, kSubjects, " ") - p - 1));
      verb = Trim(Mid(kVerbs, p + 1, InStr(p + 1, kVerbs, " ") - p - 1));
      Ing();
      TI = TI - 2;
      T(TI) = subject + " " + verb + " " + T(TI + 2);
      WordClass = 81;
      DropCodes(1);
      return true;
    }
  }
  return PossessivePastParticiple();
}

// 10: "opettajanani" -- "as my" teacher.
bool EssiveWithPossessive() {
  Num& TI = TargetIndex;
  int length = EndingLength(4, " nani nasi näni näsi "_w, 5, " namme nämme "_w);
  if (!RULE("10", length > 0)) return false;
  if (Ends("ni")) PossessiveWord = "as my";
  if (Ends("si")) PossessiveWord = "as your";
  if (Ends("mme")) PossessiveWord = "as our";
  Try(length) || Try(length, "a");
  if (!Found()) {
    if (length == 4) TryNoun(5, 4);
    if (length == 5) TryNoun(5, 5);
    if (length == 4) TryNoun(6, 4);
    if (length == 5) TryNoun(6, 5);
  }
  if (!Found()) return false;
  T(TI) = PossessiveWord + " " + T(TI);
  return true;
}

}  // namespace

bool SplitSuffixRules() {
  Num& TI = TargetIndex;
  NameSuffix();
  if (StemAlone()) return true;
  if (FixedStems()) return true;
  if ((SuffixLength > 0).is_true()) {
    if (StemWithPossessive()) return true;
    // 5: noun stem row 6: "my" and the noun.
    TryNoun(6, Suffix());
    if (Found() && (WordClass == 9).is_true()) Discard();
    if (RULE("5", Found())) {
      T(TI) = PossessiveWord + " " + T(TI);
      return true;
    }
    if (PastParticipleDui()) return true;
    // 7: "ystäväni" as a genitive -- "my".
    CurrentWord = EntryWord;
    if (TryNoun(2, Suffix(), "n")) {
      PluralFlag = 1;
    } else {
      TryNoun(1, Suffix(), "n");
    }
    if (RULE("7", Found())) {
      gen(TI) = 0;
      PendingWord = PossessiveWord;
      return true;
    }
  }
  if (AgentParticiples()) return true;
  if (EssiveWithPossessive()) return true;
  // 11: "menkäämme" -- "we".
  CurrentWord = EntryWord;
  if (RULE("11", Last(6, " kaamme käämme "_w)) && (Try(6) || Try(6, "a"))) {
    PendingWord = "we";
    return true;
  }
  // 12: "talonsa" through the noun stems -- the subject's possessive.
  if (RULE("12", Last(3, " nsa nsä "_w) && !Last(5, " vansa vänsä "_w))) {
    if (LookUp(3) && (WordClass == 3).is_true()) Discard();
    if (!Found() && TryNoun(1, 2)) {
      PendingWord = SubjectPossessive;
      return true;
    }
    if (!Found() && TryNoun(8, 2)) {
      PendingWord = "to " + SubjectPossessive;
      return true;
    }
    if (TryNoun(2, 2) || TryNoun(5, 3) || TryNoun(6, 3)) {
      PendingWord = SubjectPossessive;
      return true;
    }
  }
  // 13: "olemme" -- "we" for a verb, "our" for a noun.
  CurrentWord = EntryWord;
  if (RULE("13", Ends("mme")) && (TryVerb(1, 3) || TryVerb(2, 3))) {
    PendingWord = (WordClass == 3).is_true() ? "we" : "our";
    return true;
  }
  // 14: without a suffix nothing is found.
  return (SuffixLength == 0).is_true();
}

}  // namespace parlento::fi_case::possessive
