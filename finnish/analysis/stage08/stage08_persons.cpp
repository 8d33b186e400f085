// Stage 8, blocks C and D: the clitic -kin ("also"), -pa and a negative
// -kaan before a passive, present passives with a clitic, partitive plurals,
// ablatives, instructives, past persons and partitives; then translatives of
// present participles ("for", "to be"), second persons in -t and -it, plural
// nominatives, and the plural persons in -mme and -tte ("we", "you", "our",
// "we would", "let's").
#include "finnish/analysis/stage08/stage08.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage08"

namespace parlento::analysis::stage08 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

void CutOff(int n) { CurrentWord = Left(CurrentWord, Len(CurrentWord) - n); }

// The past stems of a person form: found by rule set 2, the past.
void PastStems() {
  Verb(1, 1);
  if (!Found()) {
    if (Verb(2, 1)) Tense = 1;
  }
}

// C1: "talonkin" -- "also", genitive; "tulinkin" -- "i also".
Outcome GenitiveKin() {
  CutOff(3);
  Look(1);
  if (!Found()) Noun(1, 0);
  if (Found()) {
    PendingWord = "also";
    gen(TI) = 1;
    return kEnd;
  }
  PastStems();
  if (Found()) {
    PendingWord = "i also";
    return kEnd;
  }
  CurrentWord = StageWord;
  return kGoOn;
}

// C2: "tulitkin" -- "you also".
Outcome SecondPersonKin() {
  CutOff(3);
  PastStems();
  if (Found()) {
    PendingWord = "you also";
    return kEnd;
  }
  CurrentWord = StageWord;
  return kGoOn;
}

// C3: any other -kin cut off, "also" kept.
void CutKin() {
  CliticWord = "";
  if (EndIs("kin")) {
    CliticWord = "also";
    CutOff(3);
  }
}

// C4: "eikä sanotakaan" -- the affirmative passive "-tetaan".
void AffirmativePassive() { CurrentWord = CurrentWord + Right(CurrentWord, 1) + "n"; }

// C6: "sanotaankin" -- the passive, "also".
Outcome PassiveWithClitic() {
  if (!Passive()) return kGoOn;
  if (WordClass < 3) return kEnd;
  if (CliticWord != "") PendingWord = "also " + PendingWord;
  return kEnd;
}

constexpr Row kRowsC[] = {
    // C1: "talonkin" -- "also".
    {RULE_ROW("C1"), .test = Is(4, "nkin"), .body = GenitiveKin},
    // C2: "tulitkin" -- "you also".
    {RULE_ROW("C2"), .test = Is(4, "tkin"), .body = SecondPersonKin},
    // C3: the clitic cut off.
    {RULE_ROW("C3"), .accept = Anyway(), .then = {Do(CutKin)}, .ends = false},
    // C4: "-teta" after "-kaan" -- the affirmative passive.
    {RULE_ROW("C4"), .test = Last(4, " teta tetä "_w),
     .sure = [] { return SI > 2; }, .inner = [] { return InList(Right(S(SI - 2), 4), " kaan kään "_w); },
     .accept = Anyway(),
     .then = {Do(AffirmativePassive)}, .ends = false},
    // C5: "-pa" cut off.
    {RULE_ROW("C5"), .test = Last(2, " pa pä "_w), .accept = Anyway(), .then = {CutWord(2)}, .ends = false},
    // C6: "sanotaankin" -- the passive.
    {RULE_ROW("C6"), .test = Last(4, " taan tään dään daan laan lään "_w), .body = PassiveWithClitic},
    // C6a: the whole word again.
    {RULE_ROW("C6a"), .accept = Anyway(), .then = {RestoreWord()}, .ends = false},
    // C7: "asioita"-like "-ia": "lapsia".
    {RULE_ROW("C7"), .test = Last(2, " ia iä "_w), .tries = {L(2), L(1)}},
    // C8: "talolta" -- "from".
    {RULE_ROW("C8"), .test = Last(3, " lta ltä "_w), .tries = {L(3)}, .then = {Pending("from")}},
    // C9: "tietäen"-like "-ten": "juosten" -- the -ing flag.
    {RULE_ROW("C9"), .test = Last(3, " ten "), .tries = {L(2, "a")}, .then = {IngFlag(1)}},
    // C10: "halusit" kind "-tit": "pelkäsit" -- "you", the past.
    {RULE_ROW("C10"), .test = Last(3, " tit "), .tries = {L(2, "taa")}, .then = {SetTense(1), Pending("you")}},
    // C11: "taloa" -- the partitive.
    {RULE_ROW("C11"), .test = Last(1, " a ä "_w),
     .sure = [] { return Tri(!EndIn(3, " sta stä "_w) && !EndIn(2, " na nä "_w)); }, .tries = {L(1), N(4, 0), N(7, 0)}},
};

const RuleTable kBlockC(PARLENTO_RULE_GROUP, kRowsC);

// "also" once -kin is cut off before the person endings.
Text g_second_clitic;

// D1: "tulevaksi" -- "to be"; "hyväksi" -- "for".
Outcome TranslativeParticiple() {
  if (SI + 2 < SourceTokenCount) Look(3);
  if (!Found()) {
    if (!Look(5, "a")) {
      Verb(6, 6, "iin");
      PendingWord = "";
    }
  }
  if (Found()) {
    if (WordClass < 3) {
      PendingWord = "for";
    } else {
      PendingWord = "to be";
      Tense = 2;
      // (The genitive read stands under its guard: at the first word it
      // would end the stage.)
      if (TI > 2) {
        if (gen(TI - 2) > 0) {
          PastForm();
        Tense = 0;
          T(TI) = "to be " + T(TI);
          WordClass = 81;
        }
      }
    }
    return kEnd;
  }
  Look(3);
  if (More(4, "a")) {
    PendingWord = "to be";
    return kEnd;
  }
  // A find of the comparison is the word's: the rows after it looked the
  // word up again and lost the find, its English left in a slot of its own
  // ("aaaavaksi" gave "head areafor the aaaava").
  return Comparison() ? kEnd : kGoOn;
}

// D2: "-kin" cut off for the person endings.
void CutSecondClitic() {
  g_second_clitic = "";
  if (EndIs("kin")) {
    CutOff(3);
    g_second_clitic = "also";
  }
}

// D3: "tulisit" -- "you would"; "talot" -- plural; "tulet" -- "you".
Outcome SecondPersonT() {
  if (EndIs("oisit") && !Found()) {
    if (Look(4, "a")) {
      PendingWord = "you would " + g_second_clitic;
      return kEnd;
    }
  }
  if (EndIs("dat")) Look(2, "e");
  More(1);
  More(1, "a");
  MoreNoun(3, 0);
  More(3, "ti");
  More(1, "s");
  MoreVerb(1, 1);
  MoreVerb(2, 1);
  if (Found()) {
    if (WordClass == 3) {
      PendingWord = "you";
    } else {
      PluralFlag = 1;
    }
    return kEnd;
  }
  return kGoOn;
}

// D6: "puhumme" -- "we"; "taloamme" -- "our"; "tulisimme" -- "we would";
// "tehkäämme" -- "let's". A word of five letters or fewer ends the stage
// at the reads of the letters before the ending.
Outcome PluralPersons() {
  Text person;
  person = EndIs("tte") ? "you" : "we";
  More(5, "tea");
  More(3);
  Num length;
  length = Len(CurrentWord);
  if (Mid(CurrentWord, length - 4, 2) == "ti" && !Found()) {
    if (Look(4, "taa")) Tense = 1;
  }
  if (Mid(CurrentWord, length - 5, 3) == "mi\xE4" && !Found()) {
    Look(6, "\xE4");
    if (!Found()) Verb(1, 6);
    if (Found()) Tense = 3;
  }
  if (Mid(CurrentWord, length - 5, 3) == "mia" && !Found()) {
    Look(6, "a");
    if (!Found()) Verb(1, 6);
    if (Found()) Tense = 3;
  }
  if (!Found()) Look(3, "a");
  if (Found()) {
    if (person == "we" && WordClass != 3) person = "our";
    if (Tense == 3) person = "our";
    PendingWord = person;
    return kEnd;
  }
  if (Verb(1, 3)) {
    PendingWord = person;
    return kEnd;
  }
  if (Verb(2, 3)) {
    Tense = 1;
    PendingWord = person;
    return kEnd;
  }
  if (Verb(7, 3)) {
    PendingWord = person + " would";
    return kEnd;
  }
  CutOff(3);
  if (EndIs("isi")) {
    if (Look(3, "a")) {
      PendingWord = person + " would";
      return kEnd;
    }
  }
  if (EndIs("telisi")) Look(6, "ella");
  if (EndIs("di")) {
    if (Look(2, "taa")) Tense = 1;
  }
  if (EndIn(3, " kaa kää "_w) && !Found()) {
    Verb(1, 3);
    if (!Found()) Look(3, "da");
    if (Found()) {
      PendingWord = "let's";
      return kEnd;
    }
  }
  if (CaseEndingOfWord()) {
    if (CaseForm()) person = PendingWord + " our";
  }
  if (!Found()) {
    Verb(1, 6);
    if (Found() && (WordClass != 3).is_true()) TakeBack();
  }
  if (EndIs("kaise") && !Found()) Look(5, "gaista");
  if (Found()) {
    PendingWord = person;
    return kEnd;
  }
  CurrentWord = StageWord;
  return kGoOn;
}

constexpr Row kRowsD[] = {
    // D1: "tulevaksi" -- "to be".
    {RULE_ROW("D1"), .test = Last(5, " vaksi väksi viksi "_w), .sure = [] { return Len(CurrentWord) >= 8; },
     .body = TranslativeParticiple},
    // D2: "-kin" cut off.
    {RULE_ROW("D2"), .accept = Anyway(), .then = {Do(CutSecondClitic)}, .ends = false},
    // D3: "tulet" -- "you".
    {RULE_ROW("D3"), .test = Last(1, " t "), .body = SecondPersonT},
    // D3a: the whole word again.
    {RULE_ROW("D3a"), .accept = Anyway(), .then = {RestoreWord()}, .ends = false},
    // D4: "tulit"-like "-it": "halusit" -- "you", the past.
    {RULE_ROW("D4"), .test = Last(2, " it "), .tries = {L(2, "taa")}, .then = {SetTense(1), Pending("you")}},
    // D5: "puhummehan" -- the clitic cut off.
    {RULE_ROW("D5"), .test = Last(6, " mmehan mmehän ttehan ttehän "_w), .accept = Anyway(), .then = {CutWord(3)},
     .ends = false},
    // D6: "puhumme" -- "we".
    {RULE_ROW("D6"), .test = Last(3, " mme tte "), .body = PluralPersons},
};

const RuleTable kBlockD(PARLENTO_RULE_GROUP, kRowsD);

}  // namespace

Outcome RunBlockC() { return RunRows(kBlockC); }
Outcome RunBlockD() { return RunRows(kBlockD); }

}  // namespace parlento::analysis::stage08
