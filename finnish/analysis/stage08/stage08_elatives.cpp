// Stage 8, blocks A and B: elatives in -sta/-stä (plurals, after another
// elative or a preposition, participles "from those which"); then passive
// pasts in -tiin, pasts in -si, plural partitives, illatives, superlative
// participles, the passive connegative after a negation ("is not") and
// present passives. Block B ends with nothing pending and the whole word.
#include "finnish/analysis/stage08/stage08.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage08"

namespace parlento::analysis::stage08 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// A2: "lapsista"-like "-iasta": "from"; "maista" -- "from", plural.
Outcome PluralElative() {
  if (Look(3)) {
    PendingWord = "from";
    return kEnd;
  }
  if (Look(4, "a")) {
    PendingWord = "from";
    PluralFlag = 1;
    return kEnd;
  }
  Look(3, "nen");
  if (More(4, "nen")) return kEnd;
  return kGoOn;
}

// A7: "sanotuista" -- "from" the said ones.
Outcome ParticipleElative() {
  Text kept;
  kept = CurrentWord;
  CurrentWord = Left(CurrentWord, Len(CurrentWord) - 5) + "tiin";
  if (Verb(6, 0)) {
    Tense = 2;
    PastForm();
    Tense = 0;
    WordClass = 5;
    PluralFlag = 1;
    PendingWord = "from";
    return kEnd;
  }
  CurrentWord = kept;
  return kGoOn;
}

// A9: the -a form; the partitive stems when no genitive comes before.
Outcome ElativeOfA() {
  Look(0, "a");
  if (TI > 1) {
    if (!Found() && (gen(TI - 1) == 0).is_true()) Noun(7, 0);
  }
  if (Found()) return kEnd;
  return kGoOn;
}

constexpr Row kRowsA[] = {
    // A0: only words in -sta.
    {RULE_ROW("A0"), .test = Last(3, " sta stä "_w), .group = 14},
    // A1: "suuresta talosta" after an adjective -- the word less two letters.
    {RULE_ROW("A1"), .codes = "05", .sure = [] { return TI > 1; },
     .inner = [] { return InList(Right(S(SI - 2), 3), " sta stä "_w); }, .tries = {L(2)}},
    // A2: "maista" -- "from".
    {RULE_ROW("A2"), .test = Last(5, " iasta iästä aista äistä "_w), .body = PluralElative},
    // A3: "tulleesta" after a pending word -- "from", participle.
    {RULE_ROW("A3"), .test = Last(5, " eesta eestä eista eistä "_w),
     .sure = [] { return TI > 1 && PreviousPendingWord != ""; }, .tries = {V(5, 4, "et")},
     .then = {Pending("from"), SetTense(3)}},
    // A4: "isän tehneistä" -- "from those which" + the participle.
    {RULE_ROW("A4"), .test = Last(5, " eista eistä "_w), .sure = [] { return TI > 1; },
     .inner = [] { return gen(TI - 1) > 0; }, .tries = {V(5, 4, "et")},
     .then = {Past(2), Prefix("from those which "), SetClass(81)}},
    // A5: after "from" or a verb -- "from".
    {RULE_ROW("A5"), .sure = [] { return PreviousPendingWord == "from" || PreviousWordClass > 2; },
     .tries = {L(3), N(6, 3)}, .then = {Pending("from")}},
    // A6: after another elative -- "from".
    {RULE_ROW("A6"), .sure = [] { return TI > 1; }, .inner = [] { return InList(Right(S(SI - 2), 3), " sta stä "_w); },
     .tries = {N(5, 3)}, .then = {Pending("from")}},
    // A7: "sanotuista" -- "from".
    {RULE_ROW("A7"), .test = Last(5, " uista uistä "_w), .body = ParticipleElative},
    // A8: "-eista" -- "from", plural.
    {RULE_ROW("A8"), .test = Last(5, " eista eistä "_w), .tries = {L(5, "i"), N(6, 3)},
     .then = {Plural(), Pending("from")}},
    // A9: the -a form.
    {RULE_ROW("A9"), .body = ElativeOfA},
    // A10: "-hoista" -- "from", plural.
    {RULE_ROW("A10"), .test = Last(6, " hoista höistä "_w), .tries = {L(5, "a")}, .then = {Pending("from"), Plural()}},
    // A11: "-uista" -- the -nen word, "from".
    {RULE_ROW("A11"), .test = Last(5, " uista yistä "_w), .tries = {L(3, "nen")}, .then = {Pending("from")}},
    // A12: "-eista" -- "from", plural.
    {RULE_ROW("A12"), .test = Last(5, " eista eistä "_w), .tries = {L(5, "ti")}, .then = {Pending("from"), Plural()}},
    // A13: the partitive stems.
    {RULE_ROW("A13"), .tries = {N(7, 0)}},
    // A14: "talosta" -- "from".
    {RULE_ROW("A14"), .tries = {L(3), N(5, 3), N(6, 3), Case()}, .then = {Pending("from")}},
};

const RuleTable kBlockA(PARLENTO_RULE_GROUP, kRowsA);

// B3: "-eita" -- plural, or the passive perfect.
Outcome PluralPartitive() {
  Look(3);
  More(3, "a");
  if (More(4, "i")) {
    PluralFlag = 1;
    return kEnd;
  }
  if (Look(6, "aa")) {
    Tense = 2;
    return kEnd;
  }
  if (Verb(5, 3, "et")) return kEnd;
  if (Look(4, "a")) {
    PluralFlag = 1;
    return kEnd;
  }
  return kGoOn;
}

// B6: "ei tehdä" kind "ei sanota" -- "is not said"; otherwise the stems.
Outcome PassiveConnegative() {
  Num offset;
  offset = 0;
  if (SI > 2) {
    if (LCaseIn(S(SI - 2), " ei en et emme eivät ettei ellei etteivät "_w)) offset = 2;
    if (LCaseIs(T(TI - 1), "no longer")) offset = 2;
  }
  if (SI > 4) {
    if (LCaseIn(S(SI - 4), " ei en et emme eivät eikä ettei ellei etteivät "_w)) offset = 4;
  }
  if (SI > 6) {
    if (LCaseIn(S(SI - 6), " ei en et emme eivät eikä ettei ellei etteivät "_w)) offset = 6;
  }
  if (offset > 0) {
    CurrentWord = CurrentWord + Right(CurrentWord, 1) + "n";
    Passive();
    if (WordClass == 3 && Found()) {
      PendingWord = "";
      if ((T(TI - offset) != "not" && T(TI - offset) != "no") || offset >= TI) return kEnd;
      T(TI - offset) = PluralVerbFlag == 0 ? "is not" : "are not";
      Tense = 2;
      WordClass = 3;
      return kEnd;
    }
    if (Found()) TakeBack();
  }
  PendingWord = "";
  Look(1, "taa");
  if (!Found()) Noun(4, 0);
  if (Found()) return kEnd;
  CurrentWord = StageWord;
  if (offset == 0 && PreviousWordClass != 3) {
    Look(2, "i");
    if (EndIn(3, " sta stä "_w) && !Found()) Noun(7, 0);
    if (Found()) return kEnd;
    if (Verb(1, 0)) return kEnd;
  }
  if (!EndIn(4, " teta tetä "_w) && (offset == 0).is_true()) {
    Noun(7, 0);
    if (!Found()) Noun(4, 0);
    if (Found()) return kEnd;
  }
  return kGoOn;
}

// B7: "sanotaan" -- the word itself, or "-ras": "to".
Outcome PresentPassive() {
  Look(0);
  if (More(4, "ras")) {
    PendingWord = "to";
    return kEnd;
  }
  return kGoOn;
}

// B8: "isän kuvailettua" -- "as", perfect, after a genitive.
Outcome LettuaParticiple() {
  if (!Look(5, "ata")) return kGoOn;
  if (TI > 2) {
    if (gen(TI - 2) > 0) {
      PendingWord = "as";
      Tense = 2;
    }
  }
  return kEnd;
}

void MakePast() { PastForm(); }

constexpr Row kRowsB[] = {
    // B1: "sanottiin" -- the passive past stems.
    {RULE_ROW("B1"), .test = Last(4, " tiin "), .tries = {V(6, 0), V(6, 3, "tiin")}},
    // B2: "luki" kind "-si": "juoksi" -- the past stems.
    {RULE_ROW("B2"), .test = Last(2, " si "), .sure = [] { return !EndsWith(CurrentWord, "ksi"); }, .tries = {V(2, 0)}},
    // B3: "kokeita" -- plural.
    {RULE_ROW("B3"), .test = Last(4, " eita eitä "_w), .body = PluralPartitive},
    // B4: "taloon" -- "to".
    {RULE_ROW("B4"), .test = Last(3, " een iin aan oon uun yyn ään öön "_w), .tries = {L(2)},
     .then = {Pending("to")}},
    // B5: "nopeimmista"-like "-uimmista" -- "most", plural.
    {RULE_ROW("B5"), .test = Last(8, " uimmista yimmistä "_w), .tries = {V(6, 8, "iin"), V(6, 8, "tiin")},
     .then = {SetTense(2), Do(MakePast), SetClass(5), Plural(), Pending("most")}},
    // B6: "ei sanota" -- "is not said".
    {RULE_ROW("B6"), .test = Last(2, " ta tä "_w), .sure = [] { return Tri(!EndIn(3, " lta ltä "_w)); },
     .body = PassiveConnegative},
    // B6a: nothing pending from here on.
    {RULE_ROW("B6a"), .accept = Anyway(), .then = {Pending("")}, .ends = false},
    // B7: "-taan" -- "to".
    {RULE_ROW("B7"), .test = Last(4, " taan tään dään daan laan lään "_w), .body = PresentPassive},
    // B8: "-lettua" -- "as".
    {RULE_ROW("B8"), .test = Last(6, " lettua lettyä "_w), .body = LettuaParticiple},
    // B8a: nothing pending, the whole word.
    {RULE_ROW("B8a"), .accept = Anyway(), .then = {Pending(""), RestoreWord()}, .ends = false},
};

const RuleTable kBlockB(PARLENTO_RULE_GROUP, kRowsB);

}  // namespace

Outcome RunBlockA() { return RunRows(kBlockA); }
Outcome RunBlockB() { return RunRows(kBlockB); }

}  // namespace parlento::analysis::stage08
