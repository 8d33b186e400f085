// Stage 7, blocks M, N and O: infinitive, agent and genitive plural endings;
// illative nouns where the context asks for one and the words in -n (first
// persons "I", "i", "I would", genitives); last the -kaan and -koon forms,
// possessives in -ttaan and -aan, elatives, residents and participles.
#include "finnish/analysis/stage07/stage07.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage07"

namespace parlento::analysis::stage07 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// M8: "tulisin"-like "-sin": "i" for the past stems, else a plural genitive.
Outcome SinForms() {
  if (Verb(2, 1)) {
    PendingWord = "i";
    return kEnd;
  }
  if (Look(3, "nen")) {
    PluralFlag = 1;
    gen(TI) = 1;
    return kEnd;
  }
  return kGoOn;
}

// M11: "kotiaan" kind "-jaan": "to", or the subject's possessive.
Outcome JaanForms() {
  if (gen(TI - 1) == 0) {
    if (Noun(4, 2)) {
      if (Left(T(TI - 2), 3) == "to " || WordClass == 5) {
        PendingWord = "to";
      } else {
        PendingWord = SubjectPossessive;
      }
      return kEnd;
    }
  }
  if (Noun(8, 0)) return kEnd;
  return kGoOn;
}

constexpr Row kRowsM[] = {
    // M0: the whole word again.
    {RULE_ROW("M0"), .accept = Anyway(), .then = {RestoreWord()}, .ends = false},
    // M1: "tekemäänkään" -- "to ... at all".
    {RULE_ROW("M1"), .test = Last(8, " maankaan määnkään "_w), .tries = {V(1, 8)},
     .then = {Pending("to"), Suffix(" at all")}},
    // M2: "-saan" -- "to".
    {RULE_ROW("M2"), .test = Last(4, " saan sään "_w), .tries = {L(2, "n")}, .then = {Pending("to")}},
    // M3: "-vaan" -- "to".
    {RULE_ROW("M3"), .test = Last(4, " vaan vään "_w), .tries = {L(2)}, .then = {Pending("to")}},
    // M4: "tekeminä"-like "-mina": "made by".
    {RULE_ROW("M4"), .test = Last(4, " mina minä "_w), .tries = {L(4, "a")}, .accept = ClassIs(3),
     .then = {Past(2), Suffix(" by"), SetClass(81)}, .otherwise = kTakeBack},
    // M5: "-ten" of a verb -- the -ing flag; another word found stays.
    {RULE_ROW("M5"), .test = Last(3, " ten "), .tries = {L(2, "a")}, .accept = ClassIs(3), .then = {IngFlag(1)}},
    // M6: "-teen" -- the illative stems, "to".
    {RULE_ROW("M6"), .test = Last(4, " teen "), .tries = {N(8, 0)}},
    // M6a: the whole word again.
    {RULE_ROW("M6a"), .accept = Anyway(), .then = {RestoreWord()}, .ends = false},
    // M7: "maiden"-like "-jen": "poikien" -- plural genitive.
    {RULE_ROW("M7"), .test = Last(3, " jen "), .tries = {L(3), L(4, "a"), L(4, "ko"), Stem(3)},
     .then = {Plural(), Genitive()}},
    // M8: "-sin" -- "i", or a plural genitive.
    {RULE_ROW("M8"), .test = Last(3, " sin "), .body = SinForms},
    // M9: "suuremman"-like "-man" -- genitive.
    {RULE_ROW("M9"), .test = Last(3, " man män "_w), .tries = {L(1)}, .then = {Genitive()}},
    // M10: "Italiaan"-like capitalised "-jaan" -- the illative stems.
    {RULE_ROW("M10"), .test = Last(4, " jaan jään "_w), .sure = [] { return BeginsWithCapital(S(SI)); }, .reads = {SourceAt(0)},
     .tries = {N(8, 0)}},
    // M11: "kotiaan" -- "to" or the possessive.
    {RULE_ROW("M11"), .test = Last(4, " jaan jään "_w), .sure = [] { return TI > 1; }, .body = JaanForms},
    // M12: "kuuntelema" -- the past participle as an adjective.
    {RULE_ROW("M12"), .test = Last(6, " telema telemä "_w), .tries = {L(6, "ella")}, .accept = ClassIs(3),
     .then = {Past(2), SetClass(5)}, .otherwise = kTakeBack},
    // M13: "-mien" -- plural genitive.
    {RULE_ROW("M13"), .test = Last(4, " mien miin "), .tries = {L(3, "a")}, .then = {Plural(), Genitive()}},
    // M14: "kelvottomia" -- plural.
    {RULE_ROW("M14"), .test = Last(5, " tomia tömiä "_w), .tries = {L(5, "on")}, .then = {Plural()}},
};

bool Capitalised() { return BeginsWithCapital(S(SI)).is_true(); }

}  // namespace

const RuleTable kBlockM(PARLENTO_RULE_GROUP, kRowsM);

// N: "tekemä" participles, illatives by context and the words in -n.
Outcome RunBlockN() {
  // N0: nothing pending, the whole word.
  STEP("N0");
  PendingWord = "";
  CurrentWord = StageWord;
  // N1: "tekemä" -- the past participle as an adjective.
  if (RULE("N1", EndIn(4, " tama tämä "_w))) {
    Look(2, "a");
    if (FoundVerb()) {
      Tense = 2;
      PastForm();
      Tense = 0;
      WordClass = 5;
      return kEnd;
    }
    if (Found()) TakeBack();
  }
  // N1a: an illative is expected after an illative, and at the end.
  STEP("N1a");
  if (TI > 1) {
    if (EndingIn(S(SI - 2), 3, " hin hön een iin aan oon uun yyn ään öön "_w)) IllativeContext = true;
  }
  if (SI + 2 >= SourceTokenCount) IllativeContext = true;
  if (EndIn(4, " taan tään daan dään laan lään "_w)) IllativeContext = false;
  // N2: "kouluun kotiin" -- the illative stems, "to".
  if (RULE("N2", EndIn(3, " hin hön een iin aan oon uun yyn ään öön "_w) && IllativeContext)) {
    MoreNoun(8, 0);
    MoreNoun(9, 0);
    MoreNoun(1, 0);
    if (Found()) return kEnd;
  }
  // N2a: "-pa" and "-kin" cut off.
  STEP("N2a");
  CliticWord = "";
  if (EndIn(2, " pa pä "_w)) CurrentWord = Left(CurrentWord, Len(CurrentWord) - 2);
  if (EndIs("kin")) {
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 3);
    CliticWord = "also";
  }
  if (!(EndIs("n") && !EndIn(4, " taan tään "_w))) return kGoOn;
  // N3: "ostaisin" -- "I would buy".
  if (RULE("N3", EndIs("isin") && NothingFound())) {
    Look(4, "a");
    KeepOnlyVerb();
    if (Found()) {
      PendingWord = "I would " + CliticWord;
      return kEnd;
    }
  }
  // N4: "nousin" kind "-stan": "pestän" -- "I".
  if (RULE("N4", EndIn(4, " stan stän "_w) && NothingFound())) {
    Look(1, "a");
    KeepOnlyVerb();
    if (Found()) {
      PendingWord = "I";
      return kEnd;
    }
  }
  // N5: "luen" -- "I read"; "talon" -- genitive.
  STEP("N5");
  More(1);
  More(1, "a");
  if (Found() && UnknownWordPrefixSplit > 0 && WordClass == 3) TakeBack();
  MoreNoun(1, 0);
  More(2, "i");
  // The ending is the two letters before the last; for a shorter word the
  // read fails and the clitic word serves as the ending.
  CliticWord = Mid(CurrentWord, Len(CurrentWord) - 2, 2);
  if (!Found()) Make(L(2, CliticWord.str().c_str()));
  More(2, "taa");
  if (Found()) {
    if (WordClass == 3) {
      PendingWord = "I";
    } else {
      gen(TI) = 1;
    }
    return kEnd;
  }
  // N6: the illative stems: a noun or name.
  STEP("N6");
  MoreNoun(8, 0);
  MoreNoun(9, 0);
  if (Found() && WordClass < 3) {
    if (Capitalised() && SI > 2) PluralFlag = 0;
    return kEnd;
  }
  // N7: an adjective with "to".
  if (RULE("N7", PendingWord == "to" && Found() && WordClass == 5)) return kEnd;
  // N8: anything else is given back.
  if (RULE("N8", SomethingFound())) TakeBack();
  CurrentWord = StageWord;
  // N9: the whole word once more; a complete word is given back.
  STEP("N9");
  More(1);
  More(1, "a");
  More(2, "koa");
  MoreNoun(1, 0);
  MoreNoun(2, 0);
  if (Found() && WordClass == 9) TakeBack();
  CurrentWord = StageWord;
  // N10: the verb stems.
  STEP("N10");
  if (!EndIn(2, " an än "_w) && !Found()) Verb(2, 2, "ti");
  MoreVerb(1, 1);
  MoreVerb(2, 1);
  MoreNoun(2, 0);
  // N11: "ostaisin" -- "I would".
  if (RULE("N11", EndIs("isin") && NothingFound())) {
    if (Verb(3, 1)) {
      PendingWord = "I would";
      return kEnd;
    }
  }
  // N12: "kuuntelisin" -- "I would listen".
  if (RULE("N12", EndIs("telisin") && NothingFound())) {
    if (Look(7, "ella")) {
      PendingWord = "I would";
      return kEnd;
    }
  }
  // N13: whatever was found: "i" for a verb, else a genitive.
  if (RULE("N13", SomethingFound())) {
    if (Capitalised() && SI > 2) PluralFlag = 0;
    if (WordClass == 3) {
      PendingWord = "i";
    } else {
      gen(TI) = 1;
    }
    return kEnd;
  }
  return kGoOn;
}

// O: -kaan/-koon, possessives, elatives, residents.
Outcome RunBlockO() {
  // O0: the whole word.
  STEP("O0");
  CurrentWord = StageWord;
  // O1: "talokaan" -- the word without the clitic.
  if (RULE("O1", EndIn(4, " kaan kään "_w))) {
    if (Look(4)) return kEnd;
  }
  if (RULE("O1a", EndIn(4, " kaan kään koon köön koot kööt "_w))) {
    // O2: "kengänkoot" -- " size".
    if (RULE("O2", Look(4))) {
      T(TI) = T(TI) + " size";
      if (Right(CurrentWord, 1) == "t") {
        PluralFlag = 1;
      } else {
        gen(TI) = 1;
      }
      return kEnd;
    }
    // O3: genitive.
    if (RULE("O3", Look(1))) {
      gen(TI) = 1;
      return kEnd;
    }
    // O4: "-aakaan".
    if (RULE("O4", EndIn(6, " aakaan ääkään "_w))) {
      if (Look(5, "ta")) return kEnd;
    }
    // O5: "tulkoon" -- "should come".
    if (RULE("O5", Look(4, "a"))) {
      if (Mid(CurrentWord, Len(CurrentWord) - 1, 1) != "a" && Mid(CurrentWord, Len(CurrentWord) - 1, 1) != "\xE4") {
        T(TI) = "should " + T(TI);
        WordClass = 9;
      }
      return kEnd;
    }
    // O6: the noun stems of the word less four letters.
    STEP("O6");
    if (Noun(4, 4)) return kEnd;
    if (Noun(7, 4)) return kEnd;
    if (Noun(8, 4)) {
      PendingWord = "to";
      return kEnd;
    }
    if (Noun(9, 4)) {
      PendingWord = "to";
      return kEnd;
    }
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 4);
    // O7: "-paa" -- the -pi adjective.
    if (RULE("O7", EndIn(3, " paa paä "_w))) {
      if (Look(2, "i")) return kEnd;
    }
    // O8: "talossakaan" -- the case analyser.
    if (RULE("O8", CaseEndingOfWord())) {
      if (CaseForm()) return kEnd;
    }
    // O9: "ei tullutkaan" -- "did not".
    if (RULE("O9", EndIn(3, " nut nyt "))) {
      if (Verb(4, 0)) {
        if (T(TI - 2) == "not") T(TI - 2) = "did not";
        if (Left(T(TI), 3) != "be ") Tense = 0;
        return kEnd;
      }
    }
    // O10: the verb and noun stems.
    STEP("O10");
    MoreVerb(1, 0);
    MoreNoun(1, 0);
    MoreVerb(3, 0);
    // O11: "-kaan" -- the participle stem.
    if (RULE("O11", !EndingIn(StageWord, 4, " koon köön koot kööt "_w) && NothingFound())) ParticipleStem(0);
    // O12: the plural stems.
    STEP("O12");
    MoreNoun(3, 0);
    MoreNoun(2, 0);
    if (Found()) return kEnd;
    CurrentWord = StageWord;
  }
  if (EndIn(4, " maan mään "_w)) IllativeContext = false;
  // O13: "tekemättään"-like "-ttaan": "to", or the possessive.
  if (RULE("O13", EndIn(5, " ttaan ttään "_w))) {
    if (Look(2)) {
      PendingWord = "to";
      return kEnd;
    }
    if (Noun(7, 0)) return kEnd;
    if (Noun(7, 2)) {
      PendingWord = SubjectPossessive;
      return kEnd;
    }
  }
  // O14: "-aan" after an illative: the possessive, or "after having".
  if (RULE("O14", EndIn(3, " aan ään "_w) && IllativeContext)) {
    Look(3);
    MoreNoun(5, 3);
    MoreNoun(6, 3);
    if (!Found()) {
      Look(5, "a");
      if (MoreVerb(6, 4, "iin")) {
        Tense = 2;
        PendingWord = "after having ";
        return kEnd;
      }
    } else {
      PendingWord = SubjectPossessive;
      return kEnd;
    }
  }
  // O15: "-aistä" -- "from".
  if (RULE("O15", EndIn(5, " aistä äistä "_w))) {
    Look(5, "a");
    if (More(4)) {
      PendingWord = "from";
      return kEnd;
    }
    if (Look(3, "nen")) return kEnd;
  }
  // O16: "kotkalaisia" -- " resident"; "eagle" is the town Kotka.
  if (RULE("O16", EndIn(6, " laisia läisiä "_w))) {
    if (Look(6)) {
      if (T(TI) == "eagle") T(TI) = "Kotka";
      T(TI) = T(TI) + " resident";
      PluralFlag = 1;
      return kEnd;
    }
  }
  // O17: "-hde".
  if (RULE("O17", EndIn(3, " hde "))) {
    if (Look(2, "tea")) return kEnd;
  }
  // O18: "suomalaisena" -- "as".
  if (RULE("O18", EndIn(4, " sena senä "_w))) {
    if (Look(4, "nen")) {
      PendingWord = "as";
      return kEnd;
    }
  }
  // O19: "-tuttu" -- the participle.
  if (RULE("O19", EndIn(5, " tuttu tytty "))) {
    Look(4, "a");
    if (More(4, "taa")) {
      Tense = 3;
      return kEnd;
    }
  }
  // O20: after a verb or a genitive: "from".
  if (RULE("O20", EndIn(3, " sta stä "_w) && TI > 1)) {
    if (PreviousWordClass == 3 || gen(TI - 1) > 0) {
      if (Look(3, "nen")) return kEnd;
      if (Look(3)) {
        PendingWord = "from";
        return kEnd;
      }
    }
  }
  // O21: after another elative: "from".
  if (RULE("O21", EndIn(3, " sta stä "_w) && SI > 2)) {
    if (EndingIn(S(SI - 2), 3, " sta stä "_w)) {
      Look(3);
      if (Mid(CurrentWord, Len(CurrentWord) - 3, 1) == "i" && NothingFound()) Noun(6, 3);
      MoreNoun(5, 3);
      MoreNoun(6, 3);
      if (Found()) {
        PendingWord = "from";
        return kEnd;
      }
    }
  }
  return kGoOn;
}

}  // namespace parlento::analysis::stage07
