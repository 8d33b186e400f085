// Stage 7, blocks K and L: genitive, plural and passive endings, each rule
// reading the whole word; then third-person plural verbs in -vat/-vät
// (clitics cut first), analysed only where the words before show a plural
// subject.
#include "finnish/analysis/stage07/stage07.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage07"

namespace parlento::analysis::stage07 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// K7: "tekevänä"-like "-tavana": "as"; else "is being" + the verb.
Outcome TavanaEssive() {
  if (Look(2)) {
    PendingWord = "as";
    return kEnd;
  }
  Look(6);
  More(6, "a");
  More(6, "la");
  if (Found()) {
    if (Left(T(TI), 3) == "be ") T(TI) = Mid(T(TI), 4);
    Tense = 2;
    PendingWord = PluralSubject == 0 ? "is being" : "are being";
    return kEnd;
  }
  return kGoOn;
}

// K13: "Helsinkiin"-like "-in" of a capitalised word: the illative stems,
// else a genitive.
Outcome CapitalisedIn() {
  if (Noun(8, 0)) return kEnd;
  if (Look(2)) {
    gen(TI) = 1;
    return kEnd;
  }
  return kGoOn;
}

// K15: "kukun" -- genitive; a verb gets "i".
void GenitiveOrI() {
  if (WordClass != 3) gen(TI) = 1;
  if (WordClass == 3) PendingWord = "i";
}

constexpr Row kRowsK[] = {
    // K0: every rule here reads the whole word.
    {RULE_ROW("K0"), .accept = Anyway(), .then = {RestoreWord()}, .ends = false},
    // K1: "kelvottomiksi" -- "to be".
    {RULE_ROW("K1"), .test = Last(7, " tomiksi tömiksi "_w), .tries = {L(7, "on"), L(7, "ön"_w)},
     .then = {Pending("to be")}},
    // K2: "suomalaiset" -- plural.
    {RULE_ROW("K2"), .test = Last(3, " set "), .tries = {L(3, "nen")}, .then = {Plural()}},
    // K3: "-tuinta" -- plural.
    {RULE_ROW("K3"), .test = Last(6, " tuinta tyintä "_w), .tries = {L(5, "tu")}, .then = {Plural()}},
    // K4: "rakkaiden"-like "-kaiden" -- plural genitive.
    {RULE_ROW("K4"), .test = Last(6, " kaiden käiden "_w), .tries = {L(6, "e")}, .then = {Plural(), Genitive()}},
    // K5: "rakennuksen" -- genitive.
    {RULE_ROW("K5"), .test = Last(4, " ksen "), .tries = {L(4, "s")}, .then = {Genitive()}},
    // K6: "rakennukset" -- plural.
    {RULE_ROW("K6"), .test = Last(4, " kset "), .tries = {L(4, "s")}, .then = {Plural()}},
    // K7: "-tavana" -- "as", or "is being".
    {RULE_ROW("K7"), .test = Last(6, " tavana tävänä "_w), .body = TavanaEssive},
    // K8: "tehtäisiin" -- "would be".
    {RULE_ROW("K8"), .test = Last(6, " aisiin äisiin "_w), .tries = {V(3, 2), V(6, 6, "iin")},
     .then = {Pending("would be"), SetTense(2)}},
    // K8a: the whole word again.
    {RULE_ROW("K8a"), .accept = Anyway(), .then = {RestoreWord()}, .ends = false},
    // K9: "-tten" -- genitive.
    {RULE_ROW("K9"), .test = Last(4, " tten "), .tries = {N(6, 4), N(5, 4)}, .then = {Genitive()}},
    // K10: "-lista" -- the -nen word.
    {RULE_ROW("K10"), .test = Last(5, " lista listä "_w), .tries = {L(3, "nen")}},
    // K11: "kaatui" kind "-tui" -- the past.
    {RULE_ROW("K11"), .test = Last(3, " tui tyi "), .tries = {L(1, "a")}, .then = {SetTense(1)}},
    // K12: "-tane" -- the perfect stems.
    {RULE_ROW("K12"), .test = Last(4, " tane täne "_w), .tries = {V(5, 0, "et")}, .then = {SetTense(2)}},
    // K13: "Helsinkiin" -- a capitalised word in -in.
    {RULE_ROW("K13"), .test = Is(2, "in"), .sure = [] { return BeginsWithCapital(S(SI)); }, .reads = {SourceAt(0)}, .body = CapitalisedIn},
    // K14: "tehtyin"-like "-tuin" -- the participle stem, genitive.
    {RULE_ROW("K14"), .test = Last(4, " tuin tyin "), .tries = {Stem(2)}, .then = {Genitive()}},
    // K15: "kukun" -- genitive, or "i".
    {RULE_ROW("K15"), .test = Last(2, " un yn "), .tries = {L(1), L(2, "ku")}, .then = {Do(GenitiveOrI)}},
};

}  // namespace

const RuleTable kBlockK(PARLENTO_RULE_GROUP, kRowsK);

// L: "he tulevat" -- "they come". The level of the plural subject decides
// whether the word is tried as a verb at all.
Outcome RunBlockL() {
  Num& level = PluralSubjectLevel;
  // L0a: "tulevatkin", "-pa", "-kaan" -- the clitics cut off.
  STEP("L0a");
  if (EndIn(6, " vatkin vätkin "_w)) CurrentWord = Left(CurrentWord, Len(CurrentWord) - 3);
  if (EndIn(2, " pa pä "_w)) CurrentWord = Left(CurrentWord, Len(CurrentWord) - 2);
  if (EndIn(4, " kaan kään "_w)) CurrentWord = Left(CurrentWord, Len(CurrentWord) - 4);
  // L0b: how clearly the words before show a plural subject. (Each read
  // of an earlier word stands under its guard: at the first word the reads
  // would fail and mark the whole sentence plural.)
  STEP("L0b");
  if (TI > 2) {
    if (InList(Right(S(SI - 2), 4), " neet leet ")) PluralVerbFlag = 1;
  }
  level = 1;
  if (EndIn(5, " uivat oivat yivät öivät "_w)) PluralVerbFlag = 1;
  if (PluralVerbFlag > 0 || PluralSubject > 0) {
    level = 1;
    if (TI > 1) {
      if (gen(TI - 1) > 0 && Right(S(SI - 2), 1) == "n") level = 0;
    }
  }
  if (SI > 4 && LCaseIs(S(SI - 4), "ja")) level = 1;
  if (SI < 3) level = 0;
  if (TI > 1) {
    if (LCaseIn(T(TI - 1), " these those they ")) level = 2;
    if (S(SI - 2) == "kaikki") level = 2;
    if (gen(TI - 1) > 0) {
      Look(1);
      if (Found() && (WordClass != 3).is_true()) return kEnd;
      if (Found()) TakeBack();
    }
  }
  if (PluralSubject > 0 && PreviousWordClass < 3) level = 1;
  if (CodesEndWith("0105")) {
    if (Right(S(SI - 4), 1) == "t") level = 2;
  }
  if (!(EndIn(3, " vat vät "_w) && (level > 0).is_true())) return kGoOn;
  // L1: "ovat tulevat" -- plural.
  if (RULE("L1", S(SI - 2) == "ovat")) {
    if (Look(1)) {
      PluralFlag = 1;
      return kEnd;
    }
  }
  // L2: "tulisivat" -- "would come".
  if (RULE("L2", EndIn(6, " isivat isivät "_w))) {
    Look(6, "la");
    More(6, "ea");
    More(5, "a");
    More(6, "a");
    if (FoundVerb()) {
      PendingWord = "would";
      return kEnd;
    }
    KeepOnlyVerb();
  }
  // L2a: after "tulleet", "many", "X and Y" or "those" the subject is plural.
  STEP("L2a");
  if (TI > 2) {
    if (InList(Right(S(SI - 2), 4), " neet leet ")) level = 2;
  }
  if (TI > 1) {
    if (LCaseIs(T(TI - 1), "many")) {
      PluralVerbFlag = 1;
      level = 2;
    }
  }
  if (TI > 1) {
    if (Contains(T(TI - 1), " and ") || Contains(T(TI - 1), " or ")) level = 2;
  }
  if (TI > 4) {
    if (T(TI - 3) == "those") {
      level = 2;
      T(TI - 3) = "they";
    }
  }
  if (!(PreviousWordClass < 3 || PreviousWordClass == 9 || level == 2)) return kGoOn;
  // L3: "kasvanevat" kind "-nevat".
  if (RULE("L3", EndIn(5, " nevat nevät "_w))) {
    if (Look(5, "a")) return kEnd;
  }
  // L4: "ehtivät" -- the past.
  if (RULE("L4", CurrentWord == "ehtiv\xE4t")) {
    Look(3, "\xE4");
    Tense = 1;
    return kEnd;
  }
  // L5: "veisivät" -- "would take" (viedä: the cut takes the "ei" too).
  if (RULE("L5", CurrentWord == "veisiv\xE4t")) {
    Look(7, "ied\xE4");
    PendingWord = "would";
    return kEnd;
  }
  // L6: "pitenevät".
  if (RULE("L6", CurrentWord == "pitenev\xE4t")) {
    Look(7, "dent\xE4\xE4");
    return kEnd;
  }
  // L7: "-stavat".
  if (RULE("L7", EndIn(6, " stavat stävät "_w))) {
    More(3, "a");
    KeepOnlyVerb();
  }
  // L8: "-oivat", "-aavat".
  if (RULE("L8", EndIn(5, " oivat öivät aavat äävät "_w) && NothingFound())) {
    Look(4, "ta");
    More(3, "da");
    if (FoundVerb()) return kEnd;
    KeepOnlyVerb();
  }
  // L9: "-pesivat" -- the past.
  if (RULE("L9", EndIn(7, " pesivat pesivät pasivat päsivät "_w))) {
    More(7, "vata");
    More(7, "veta");
    KeepOnlyVerb();
    if (Found()) Tense = 1;
  }
  // L10: "-sivat" -- the past.
  if (RULE("L10", EndIn(5, " sivat sivät "_w))) {
    More(3, "a");
    KeepOnlyVerb();
    if (Found()) Tense = 1;
  }
  // L11: "-livat".
  if (RULE("L11", EndIn(5, " livat livät "_w))) {
    More(3, "a");
    KeepOnlyVerb();
  }
  // L12: "-stivat" -- the past.
  if (RULE("L12", EndIn(6, " stivat stivät "_w))) {
    if (More(4, "aa")) Tense = 1;
  }
  // L13: "-sisivat" -- "would".
  if (RULE("L13", EndIn(7, " sisivat sisivät "_w))) {
    More(6, "ta");
    KeepOnlyVerb();
    if (Found()) PendingWord = "would";
  }
  // L14: "-vat" off.
  STEP("L14");
  More(3);
  KeepOnlyVerb();
  // L15: "-ta" for "-vat".
  STEP("L15");
  More(3, "ta");
  KeepOnlyVerb();
  // L16: the verb stems; at last any word found with "-a".
  STEP("L16");
  More(3, "da");
  MoreVerb(2, 3);
  More(3, "a");
  MoreVerb(1, 3);
  MoreVerb(3, 3);
  More(4, "la");
  More(4, "aa");
  KeepOnlyVerb();
  More(3, "a");
  // L17: a word found -- "also" after -kin.
  if (RULE("L17", SomethingFound())) {
    if (Right(StageWord, 3) == "kin") PendingWord = PendingWord + " also";
    return kEnd;
  }
  return kGoOn;
}

}  // namespace parlento::analysis::stage07
