// Stage 7, blocks I and J: -aa after a plural subject, instructives, -han
// ("of course"), the -va participle ("must" after "is"), the passive past
// in -tiin ("was", "were"), the plural imperative and words with -kin, with
// cuts of clitics between them; then the words that end in the clitic -kin:
// whole-word verb forms first, then the clitic cut and the rest analysed,
// "also" in front.
#include "finnish/analysis/stage07/stage07.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage07"

namespace parlento::analysis::stage07 {
namespace {

Num& TI = TargetIndex;

// W as I9 kept it, for I12.
Text g_kept_word;

// I3: "kauniisen"-like "-sen" -- genitive; an adjective when found whole.
Outcome SenGenitive() {
  Look(3, "nen");
  if (!Found()) {
    if (Look(3)) WordClass = 5;
  }
  if (Found()) {
    gen(TI) = 1;
    return kEnd;
  }
  return kGoOn;
}

// I7: "taloonhan" -- "to"; "tulihan" -- "of course came"; or a case form
// that carries the clitic.
Outcome HanClitic() {
  if (Noun(8, 0)) {
    PendingWord = "to";
    return kEnd;
  }
  if (Verb(2, 3)) {
    PastForm();
    WordClass = 9;
    Tense = 0;
    T(TI) = "of course " + T(TI);
    return kEnd;
  }
  if (Look(4, "a")) {
    PluralFlag = 1;
    return kEnd;
  }
  CurrentWord = Left(CurrentWord, Len(CurrentWord) - 3);
  if (CaseEndingOfWord() || EndIn(2, " na nä "_w)) {
    if (CaseForm()) return kEnd;
  }
  CurrentWord = StageWord;
  return kGoOn;
}

// I10: "tehtävänä" kind "-tettavana" -- "as", the -va form kept for I11.
Outcome NecessiveEssive() {
  CurrentWord = Left(CurrentWord, Len(CurrentWord) - 2);
  PendingWord = "as";
  if (Look(0)) return kEnd;
  return kGoOn;
}

// I11: "lukeva" -- the -ing form; after "is" the previous word is "must".
Outcome VaParticiple() {
  if (!Look(2, "a")) Comparison();
  Tense = 0;
  if (FoundVerb()) {
    if (InList(T(TI - 2), " is are ")) {
      T(TI - 2) = "must";
      return kEnd;
    }
    if (Right(T(TI - 2), 5) == " must") return kEnd;
    if (T(TI - 2) == "have to" || T(TI - 2) == "has to" || T(TI - 2) == "had to") return kEnd;
    IngForm();
    Tense = 0;
    WordClass = 5;
  }
  if (Found()) return kEnd;
  return kGoOn;
}

// I13: "talojen"-like "-hen": "vihen" -- genitive plural; "to"; genitive.
Outcome HenGenitive() {
  if (Look(3, "s")) {
    gen(TI) = 1;
    PluralFlag = 1;
    return kEnd;
  }
  if (CaseForm()) {
    PendingWord = "to";
    return kEnd;
  }
  CurrentWord = StageWord;
  if (Look(2, "i")) {
    gen(TI) = 1;
    return kEnd;
  }
  return kGoOn;
}

// I18: "sanottiin" -- "was said" ("were" after a plural subject).
Outcome PassivePast() {
  Look(4, "da");
  More(6, "aa");
  More(6, "kaa");
  if (Found()) {
    Tense = 2;
    PendingWord = PluralSubject == 0 ? "was" : "were";
  }
  if (!Found()) Verb(6, 0);
  if (!Found()) {
    if (Look(3, "aa")) {
      Tense = 2;
      PendingWord = PluralVerbFlag == 0 ? "was" : "were";
    }
  }
  if (Found()) {
    if (BeginsWith(T(TI), "be ")) {
      T(TI) = PendingWord + " " + Mid(T(TI), 4);
      WordClass = 9;
    }
    return kEnd;
  }
  if (Noun(8, 0)) return kEnd;
  return kGoOn;
}

// I30: "lapsenakin" -- "also as"; "also on".
Outcome EssiveKin() {
  if (Look(5)) {
    PendingWord = "also on";
    return kEnd;
  }
  Noun(6, 5);
  if (MoreNoun(5, 5)) {
    PendingWord = "also as";
    return kEnd;
  }
  return kGoOn;
}

void KeepWord() { g_kept_word = CurrentWord; }
void TakeKeptWord() {
  CurrentWord = g_kept_word;
  PendingWord = "";
}

constexpr Row kRowsI[] = {
    // I1: "lapset lukaa" -- after a plural subject.
    {RULE_ROW("I1"), .test = Last(2, " aa ää "_w),
     .sure = [] { return TI > 1 && PluralSubject > 0 && PreviousWordClass < 3; }, .tries = {L(1, "ta"), V(1, 1)}},
    // I2: "käsin"-like "-ein": "laivoin" -- "with", plural.
    {RULE_ROW("I2"), .test = Last(3, " ein "), .tries = {L(3, "i"), L(2)}, .then = {Plural(), Pending("with")}},
    // I3: "kauniisen" -- genitive.
    {RULE_ROW("I3"), .test = Last(3, " sen "), .body = SenGenitive},
    // I4: "-teiseen" -- "to".
    {RULE_ROW("I4"), .test = Last(7, " teiseen "), .tries = {L(7, "de")}, .then = {Pending("to")}},
    // I5: "taloihiin"-like "-oihiin" -- "to", plural.
    {RULE_ROW("I5"), .test = Last(6, " oihiin öihiin "_w), .tries = {L(5)}, .then = {Pending("to"), Plural()}},
    // I6: "-een" -- the noun stems.
    {RULE_ROW("I6"), .test = Last(3, " een "), .tries = {N(1, 0)}},
    // I7: "tulihan" -- "of course".
    {RULE_ROW("I7"), .test = Last(3, " han hän "_w), .body = HanClitic},
    // I8: "isän tekemässä"-like "-umassa" -- "in".
    {RULE_ROW("I8"), .test = Last(6, " umassa ymässä "_w), .sure = [] { return TI > 1; },
     .inner = [] { return gen(TI - 1) > 0; }, .tries = {L(3)}, .then = {Pending("in")}},
    // I9: W kept for I12.
    {RULE_ROW("I9"), .accept = Anyway(), .then = {Do(KeepWord)}, .ends = false},
    // I10: "tehtävänä" -- "as".
    {RULE_ROW("I10"), .test = Last(9, " tettavana tettävänä "_w), .body = NecessiveEssive},
    // I11: "lukeva" -- the -ing form.
    {RULE_ROW("I11"), .test = Last(2, " va vä "_w), .sure = [] { return SourceIndex > 2; }, .body = VaParticiple},
    // I12: W as I9 kept it, nothing pending.
    {RULE_ROW("I12"), .accept = Anyway(), .then = {Do(TakeKeptWord)}, .ends = false},
    // I13: "-hen" -- genitive.
    {RULE_ROW("I13"), .test = Last(3, " hen "), .body = HenGenitive},
    // I14: "-hkoa" -- one letter cut for the rules after.
    {RULE_ROW("I14"), .test = Last(4, " hkoa hköä "_w), .accept = Anyway(), .then = {CutWord(1)}, .ends = false},
    // I15: "sanottiinkaan" -- the clitic cut off.
    {RULE_ROW("I15"), .test = Last(8, " tiinkaan tiinkään "_w), .accept = Anyway(), .then = {CutWord(4)},
     .ends = false},
    // I16: "-pa" -- the clitic cut off.
    {RULE_ROW("I16"), .test = Last(2, " pa pä "_w), .accept = Anyway(), .then = {CutWord(2)}, .ends = false},
    // I17: "-han" -- the clitic cut off.
    {RULE_ROW("I17"), .test = Last(3, " han hän "_w), .accept = Anyway(), .then = {CutWord(3)}, .ends = false},
    // I18: "sanottiin" -- "was said".
    {RULE_ROW("I18"), .test = Last(4, " tiin "), .body = PassivePast},
    // I19: the whole word again.
    {RULE_ROW("I19"), .accept = Anyway(), .then = {RestoreWord()}, .ends = false},
    // I20: "-kein" -- "with", plural.
    {RULE_ROW("I20"), .test = Last(4, " kein "), .tries = {L(3, "ki")}, .then = {Plural(), Pending("with")}},
    // I21: "-kuja" -- plural.
    {RULE_ROW("I21"), .test = Last(4, " kuja kyjä "_w), .tries = {L(3, "ku"), L(3, "ky")}, .then = {Plural()}},
    // I22: "arkun" -- genitive.
    {RULE_ROW("I22"), .test = Last(5, " arkun "), .tries = {L(2, "ku")}, .then = {Genitive()}},
    // I23: "-sten" -- genitive plural.
    {RULE_ROW("I23"), .test = Last(4, " sten "), .tries = {L(3), L(3, "a"), L(3, "et"), L(4, "nen")},
     .then = {Genitive(), Plural()}},
    // I24: "hiihtokisaan" -- " competition".
    {RULE_ROW("I24"), .test = Last(6, " kisaan "), .tries = {L(6)}, .then = {Suffix(" competition")}},
    // I25: "-jesten" -- genitive plural.
    {RULE_ROW("I25"), .test = Last(6, " jesten "), .tries = {L(6, "i")}, .then = {Genitive(), Plural()}},
    // I26: "tehkää" kind "-kaa" -- the imperative, not plural.
    {RULE_ROW("I26"), .test = Last(3, " kaa kää "_w), .tries = {L(3, "da"), L(3), V(1, 3)}, .then = {Plural(0)}},
    // I27: "talotkin" -- "also", plural.
    {RULE_ROW("I27"), .test = Last(4, " tkin "), .tries = {L(4), N(3, 3)}, .then = {Plural(), Pending("also")}},
    // I28: "-aankin" -- "also as".
    {RULE_ROW("I28"), .test = Last(6, " aankin äänkin "_w), .tries = {L(6, "i")}, .then = {Pending("also as")}},
    // I29: "paremmatkin" -- "also" in front.
    {RULE_ROW("I29"), .test = Last(6, " matkin mätkin "_w), .tries = {L(6, "pi")}, .then = {Prefix("also ")}},
    // I30: "lapsenakin" -- "also as".
    {RULE_ROW("I30"), .test = Last(5, " nakin näkin "_w), .body = EssiveKin},
};

// J4: "tehneitäkin" kind "-nuttakin" -- "those which" + the participle.
void ThoseWhich() {
  PastForm();
  T(TI) = "those which " + T(TI);
}
// J11: "-sittainkin" -- "is even by ... standards".
void EvenByStandards() { T(TI) = "is even by " + T(TI) + " standards"; }
// J18: the case's preposition with "also" in front.
void AlsoPreposition() { PendingWord = "also " + PendingWord; }

constexpr Row kRowsJ[] = {
    // J0: only words in -kin.
    {RULE_ROW("J0"), .test = Last(3, " kin "), .group = 25},
    // J1: "tulisikin" -- "would also".
    {RULE_ROW("J1"), .test = Is(6, "isikin"), .tries = {L(6, "la"), L(7, "a")}, .then = {Pending("would also")}},
    // J2: "tehtiinkin" -- the passive past stems.
    {RULE_ROW("J2"), .test = Last(7, " tiinkin "), .tries = {V(6, 3)}},
    // J3: "-paakin" -- "also to".
    {RULE_ROW("J3"), .test = Last(6, " paakin pääkin "_w), .tries = {L(5, "i")}, .then = {Pending("also to")}},
    // J4: "tehnyttäkin" -- "those which" + the participle.
    {RULE_ROW("J4"), .test = Last(8, " nuttakin nyttäkin "_w), .tries = {V(4, 5)},
     .then = {Do(ThoseWhich), Pending("also"), SetClass(5), SetTense(0)}},
    // J5: "tehdäänkin" -- "are also".
    {RULE_ROW("J5"), .test = Last(7, " taankin täänkin daankin däänkin laankin läänkin "_w),
     .tries = {V(6, 6, "iin"), V(6, 6, "tiin")}, .then = {Pending("are also")}},
    // J6: "-aakin" -- "also".
    {RULE_ROW("J6"), .test = Last(6, " aakin ääkin "_w), .tries = {V(1, 3)}, .then = {Pending("also")}},
    // J7: the noun stems of the whole word -- genitive.
    {RULE_ROW("J7"), .tries = {N(1, 0)}, .then = {Genitive()}},
    // J8: "talokin" -- "also".
    {RULE_ROW("J8"), .tries = {L(3), N(2, 3), N(7, 3)}, .then = {Pending("also")}},
    // J9: the past stems -- "also".
    {RULE_ROW("J9"), .tries = {V(2, 3)}, .then = {SetTense(1), Pending("also")}},
    // J10: the perfect stems -- "also".
    {RULE_ROW("J10"), .tries = {V(4, 6, "ut"), V(4, 6, "yt")}, .then = {SetTense(2), Pending("also")}},
    // J10a: the clitic cut off for the rules after.
    {RULE_ROW("J10a"), .accept = Anyway(), .then = {CutWord(3)}, .ends = false},
    // J11: "-sittainkin" -- "is even by ... standards".
    {RULE_ROW("J11"), .test = Last(7, " sittain sittäin "_w), .tries = {L(7, "nen")}, .then = {Do(EvenByStandards)}},
    // J12: the noun stems; a word found goes on to J24.
    {RULE_ROW("J12"), .test = Last(3, " ita itä oja eja ejä sia siä "_w), .tries = {N(4, 0)}, .ends = false},
    // J13: "-aa" -- plural.
    {RULE_ROW("J13"), .test = Last(2, " aa ää "_w), .sure = NothingFound, .tries = {L(1)}, .then = {Plural()},
     .ends = false},
    // J14: "-sia" -- plural.
    {RULE_ROW("J14"), .test = Last(3, " sia siä "_w), .sure = NothingFound, .tries = {L(3, "nen")},
     .then = {Plural()}, .ends = false},
    // J15: a long vowel -- the verb stems, plural.
    {RULE_ROW("J15"), .test = Last(2, " aa ää ee ii oo uu öö yy "_w), .sure = NothingFound, .tries = {V(1, 1)},
     .then = {Plural()}, .ends = false},
    // J16: "-uu" -- plural.
    {RULE_ROW("J16"), .test = Last(2, " uu yy "), .sure = NothingFound, .tries = {L(1, "ä"_w)}, .then = {Plural()},
     .ends = false},
    // J17: "taloonkin"-like "-uun" -- "also to".
    {RULE_ROW("J17"), .test = Last(3, " uun yyn "), .sure = NothingFound, .tries = {L(2)},
     .then = {Pending("also to")}},
    // J18: "talossakin" -- "also in".
    {RULE_ROW("J18"), .also = [] { return CaseEndingOfWord() && WordHandled == 0; }, .tries = {Case()},
     .then = {Do(AlsoPreposition)}},
    // J19: the noun and verb stems.
    {RULE_ROW("J19"), .sure = NothingFound,
     .tries = {N(4, 0), N(1, 0), N(7, 0), N(8, 0), N(9, 0), V(1, 1), V(1, 0)}, .ends = false},
    // J20: "-mmin" -- the -mpi adjective.
    {RULE_ROW("J20"), .test = Is(4, "mmin"), .sure = NothingFound, .tries = {L(3, "pi"), L(4, "n")}, .ends = false},
    // J21: "-tuja" -- the participle stem.
    {RULE_ROW("J21"), .test = Last(4, " tuja tyjä "_w), .sure = NothingFound, .tries = {Stem(2)}, .ends = false},
    // J22: "-man" -- the -mpi adjective.
    {RULE_ROW("J22"), .test = Last(3, " man män "_w), .sure = NothingFound, .tries = {L(3, "pi")}, .ends = false},
    // J23: "-simmat" -- plural.
    {RULE_ROW("J23"), .test = Last(6, " simmat simmät "_w), .sure = NothingFound, .tries = {L(6, "nen")},
     .then = {Plural()}, .ends = false},
    // J24: whatever the rules above found -- "also".
    {RULE_ROW("J24"), .sure = SomethingFound, .accept = Anyway(), .then = {Pending("also")}},
};

}  // namespace

const RuleTable kBlockI(PARLENTO_RULE_GROUP, kRowsI);
const RuleTable kBlockJ(PARLENTO_RULE_GROUP, kRowsJ);

}  // namespace parlento::analysis::stage07
